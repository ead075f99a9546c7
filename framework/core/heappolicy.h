#pragma once

// Keeps the memory that large blocks free in the process's heap, for the
// next ones. The C library otherwise maps each block over 128 KiB afresh and
// hands it back when it is freed, and a growing heap is trimmed back as soon
// as its top is free: reading design after design then faults in the same
// pages again for every one (large designs read three times slower).
// Blocks up to 32 MiB come from the heap, and up to 64 MiB of free heap is
// kept. Call once, early, before other threads start.
void keepFreedMemoryForReuse();
