/*
 * Writes a minidump of the running process to a file descriptor after a crash, with system calls
 * and static buffers in place of the heap. One call made before any crash gathers the facts about
 * the machine. The later one parses /proc/self/maps into modules and the bounds of the stack,
 * converts the registers, computes where each piece will lie and then emits the pieces in that
 * order. The file is written front to back without seeking, so computed offsets and written bytes
 * must agree exactly. All steps share one static storage, so only one dump can be written at a
 * time.
 */
#include "platform/minidumpwriter.h"

#include <cerrno>
#include <initializer_list>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Platform {
namespace {

// Layout constants of the minidump format.
constexpr std::uint32_t DumpSignature = 0x504d444d; // "MDMP"
constexpr std::uint32_t DumpVersion = 0xa793;
constexpr std::uint32_t ThreadListStream = 3;
constexpr std::uint32_t ModuleListStream = 4;
constexpr std::uint32_t MemoryListStream = 5;
constexpr std::uint32_t ExceptionStream = 6;
constexpr std::uint32_t SystemInfoStream = 7;
constexpr std::uint32_t StreamCount = 5;
// Byte sizes of the fixed records. writeMinidump computes offsets from them but writes the records
// field by field, so a change to a record's fields must change its size here too. A thread record,
// for example, is four 4-byte fields and four 8-byte ones: 16 + 32 = 48.
constexpr std::uint32_t HeaderSize = 32;
constexpr std::uint32_t DirectoryEntrySize = 12;
constexpr std::uint32_t SystemInfoSize = 56;
constexpr std::uint32_t ThreadSize = 48;
constexpr std::uint32_t ExceptionStreamSize = 168;
constexpr std::uint32_t ContextSize = 1232;
constexpr std::uint32_t ModuleSize = 108;
constexpr std::uint32_t MemoryDescriptorSize = 16;
constexpr std::uint16_t ArchitectureAmd64 = 9;
// The platform value that minidump readers take for Linux.
constexpr std::uint32_t PlatformLinux = 0x8201;
// Control, integer, segment and floating-point registers of an AMD64 context.
constexpr std::uint32_t ContextFlagsAmd64 = 0x0010000f;

constexpr std::size_t MapsCapacity = 1 << 20;
constexpr int MaxModules = 1024;
constexpr std::size_t NameCapacity = 512 * 1024; // UTF-16 units of all module names
// The copy runs upwards from just below the stack pointer. As the stack grows downwards, the
// innermost frames are the ones kept when this limit cuts it.
constexpr std::uint64_t MaxStackBytes = 64 * 1024;
// The System V AMD64 ABI lets a function use the 128 bytes below its stack pointer without moving
// it, so live data can lie there.
constexpr std::uint64_t RedZone = 128;
constexpr std::size_t OutputCapacity = 64 * 1024;

// One mapped file, covering the addresses from `base` up to but not including `end`. Its name lies
// in the shared name buffer and has no terminator there.
struct Module
{
    std::uint64_t base;
    std::uint64_t end;
    std::uint32_t nameOffset; // in nameUnits
    std::uint32_t nameLength; // UTF-16 units
    bool executable;
};

// Everything the writer touches after a crash lives here, prepared before.
struct Storage
{
    char maps[MapsCapacity];
    Module modules[MaxModules];
    char16_t names[NameCapacity];
    unsigned char context[ContextSize];
    unsigned char output[OutputCapacity];
    char16_t systemText[256];
    std::uint32_t systemTextLength;
    std::uint32_t processors;
    std::uint32_t osMajor, osMinor, osBuild;
};

// Being static, it starts out zeroed and needs no allocation, which matters because malloc may not
// be called from a signal handler. If the preparing call never ran, the machine facts are zeros
// and the system text is empty.
Storage storage;

// Sequential writer over a small buffer; remembers the first failure.
class Output
{
public:
    explicit Output(int fd)
        : m_fd(fd)
    {
    }

    bool failed() const { return m_failed; }
    std::uint32_t position() const { return m_position; }

    // Fills the buffer and flushes it only when full, so data of any length passes through in
    // chunks. After a failure the call returns at once, which lets callers write on and ask
    // failed() once at the end.
    void bytes(const void *data, std::size_t size)
    {
        const auto *from = static_cast<const unsigned char *>(data);
        while (size > 0) {
            if (m_used == OutputCapacity)
                flush();
            if (m_failed)
                return;
            const std::size_t chunk = size < OutputCapacity - m_used ? size : OutputCapacity - m_used;
            std::memcpy(storage.output + m_used, from, chunk);
            m_used += chunk;
            from += chunk;
            size -= chunk;
            m_position += std::uint32_t(chunk);
        }
    }
    void u8(std::uint8_t value) { bytes(&value, 1); }
    void u16(std::uint16_t value) { bytes(&value, 2); }
    void u32(std::uint32_t value) { bytes(&value, 4); }
    void u64(std::uint64_t value) { bytes(&value, 8); }
    void zeros(std::size_t count)
    {
        static const unsigned char nothing[64] = {};
        while (count > 0) {
            const std::size_t chunk = count < sizeof nothing ? count : sizeof nothing;
            bytes(nothing, chunk);
            count -= chunk;
        }
    }
    void location(std::uint32_t size, std::uint32_t rva)
    {
        u32(size);
        u32(rva);
    }
    // Process memory written straight from where it is; unreadable memory
    // becomes zeros.
    void memory(std::uint64_t address, std::uint64_t size)
    {
        // Buffered bytes must go out first, because the loop below writes past the buffer directly
        // to the descriptor.
        flush();
        const std::uint32_t startPosition = m_position;
        const auto *from = reinterpret_cast<const unsigned char *>(address);
        std::uint64_t done = 0;
        while (!m_failed && done < size) {
            // The kernel reads the memory itself, so an unreadable page comes back as the error
            // EFAULT, where a memcpy from it would raise a second fault.
            const ssize_t written = ::write(m_fd, from + done, size - done);
            if (written > 0) {
                done += std::uint64_t(written);
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else if (written < 0 && errno == EFAULT) {
                // Zeros fill the whole remaining length, keeping the file as long as the offsets
                // already written into it promise.
                zeros(size - done);
                flush();
                done = size;
            } else {
                m_failed = true;
            }
        }
        // The direct writes did not advance the position but the zero filling did, so it is set
        // from the start value in either case.
        m_position = startPosition + std::uint32_t(size);
    }
    void flush()
    {
        std::size_t done = 0;
        while (!m_failed && done < m_used) {
            const ssize_t written = ::write(m_fd, storage.output + done, m_used - done);
            // A short write continues from where it stopped and an interrupted one is repeated.
            // Any other result, a return of 0 included, is a failure.
            if (written > 0)
                done += std::size_t(written);
            else if (!(written < 0 && errno == EINTR))
                m_failed = true;
        }
        // The buffer is emptied after a failure too, so no write loop waits for space that never
        // comes.
        m_used = 0;
    }

private:
    int m_fd;
    std::size_t m_used = 0;
    std::uint32_t m_position = 0;
    bool m_failed = false;
};

// Converts to UTF-16 without a terminator and returns the number of units written. Text that does
// not fit is cut between characters.
std::uint32_t decodeUtf8(const char *text, std::size_t length, char16_t *out, std::size_t capacity)
{
    std::size_t units = 0;
    std::size_t i = 0;
    // Room for two units is required each time, since one character may need a surrogate pair.
    while (i < length && units + 2 <= capacity) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::uint32_t point = 0xfffd;
        std::size_t extra = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            point = lead & 0x1f;
            extra = 1;
        } else if ((lead & 0xf0) == 0xe0) {
            point = lead & 0x0f;
            extra = 2;
        } else if ((lead & 0xf8) == 0xf0) {
            point = lead & 0x07;
            extra = 3;
        }
        ++i;
        for (std::size_t k = 0; k < extra; ++k, ++i) {
            // A broken sequence gives one replacement character. The offending byte is not
            // consumed, so it is read again as the start of the next character.
            if (i >= length || (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
                point = 0xfffd;
                break;
            }
            point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
        }
        if (point >= 0x10000 && point <= 0x10ffff) {
            // U+1F600 shows the split: less 0x10000 it is 0xf600, whose upper bits 0x3d give
            // 0xd83d and whose lower ten bits 0x200 give 0xde00.
            point -= 0x10000;
            out[units++] = char16_t(0xd800 + (point >> 10));
            out[units++] = char16_t(0xdc00 + (point & 0x3ff));
        } else {
            out[units++] = char16_t(point > 0x10ffff ? 0xfffd : point);
        }
    }
    return std::uint32_t(units);
}

// Moves `p` past the digits it reads and stops at the first other character. Without digits the
// result is 0 and `p` stays put. Only lower-case letters count, the form the kernel uses in the
// maps file.
std::uint64_t parseHex(const char *&p, const char *end)
{
    std::uint64_t value = 0;
    while (p < end) {
        const char c = *p;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + std::uint64_t(digit);
        ++p;
    }
    return value;
}

void skipSpaces(const char *&p, const char *end)
{
    while (p < end && *p == ' ')
        ++p;
}

void skipField(const char *&p, const char *end)
{
    while (p < end && *p != ' ' && *p != '\n')
        ++p;
}

// Loops because the kernel hands the file out in pieces. The result is the number of bytes read: 0
// when the file does not open, and at most the buffer's size, beyond which the list is cut.
std::size_t readMaps()
{
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t size = 0;
    while (size < MapsCapacity) {
        const ssize_t got = ::read(fd, storage.maps + size, MapsCapacity - size);
        if (got > 0)
            size += std::size_t(got);
        else if (!(got < 0 && errno == EINTR))
            break;
    }
    ::close(fd);
    return size;
}

// Both stack bounds stay 0 when no readable mapping holds the stack pointer, and the dump then
// contains no stack bytes.
struct MapsSummary
{
    int moduleCount = 0;
    std::uint64_t stackStart = 0;
    std::uint64_t stackEnd = 0;
};

// Modules are the runs of mappings of one file that begin at file offset 0
// and hold code; the stack is the readable mapping around the stack pointer.
MapsSummary scanMaps(std::size_t size, std::uint64_t stackPointer)
{
    MapsSummary summary;
    std::uint32_t namesUsed = 0;
    Module *current = nullptr;
    // Points into the maps text, which stays in place during the scan, so paths are compared
    // without copying them.
    const char *currentPath = nullptr;
    std::size_t currentPathLength = 0;
    const char *p = storage.maps;
    const char *const end = storage.maps + size;
    while (p < end) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n')
            ++lineEnd;
        // A line reads "start-stop perms offset device inode path", for example "7f10a000-7f10c000
        // r-xp 00002000 08:01 1234 /usr/lib/x.so". The calls below consume it from left to right,
        // so their order is the order of the fields.
        const std::uint64_t start = parseHex(p, lineEnd);
        if (p < lineEnd && *p == '-')
            ++p;
        const std::uint64_t stop = parseHex(p, lineEnd);
        skipSpaces(p, lineEnd);
        const char *perms = p;
        skipField(p, lineEnd);
        const bool readable = p - perms >= 3 && perms[0] == 'r';
        const bool executable = p - perms >= 3 && perms[2] == 'x';
        skipSpaces(p, lineEnd);
        const std::uint64_t offset = parseHex(p, lineEnd);
        skipSpaces(p, lineEnd);
        skipField(p, lineEnd); // device
        skipSpaces(p, lineEnd);
        skipField(p, lineEnd); // inode
        skipSpaces(p, lineEnd);
        const char *path = p;
        const std::size_t pathLength = std::size_t(lineEnd - p);

        if (readable && stackPointer >= start && stackPointer < stop) {
            summary.stackStart = start;
            summary.stackEnd = stop;
        }
        // Continues the current module only for the identical path at a higher address. This is
        // tested before the offset, so a further mapping of the same file at offset 0 extends the
        // module and does not open a second one.
        const bool sameFile = current && pathLength == currentPathLength
            && std::memcmp(path, currentPath, pathLength) == 0 && start >= current->end;
        if (pathLength > 0 && path[0] == '/') {
            if (sameFile) {
                // The end jumps to this mapping's end, so gaps and anonymous mappings in between
                // become part of the module's range. An anonymous mapping alone does not move it.
                current->end = stop;
                current->executable = current->executable || executable;
            } else if (offset == 0 && summary.moduleCount < MaxModules) {
                current = &storage.modules[summary.moduleCount++];
                current->base = start;
                current->end = stop;
                current->executable = executable;
                current->nameOffset = namesUsed;
                // With the name buffer full, the module is still recorded, only with an empty
                // name.
                current->nameLength = namesUsed + 2 < NameCapacity
                    ? decodeUtf8(path, pathLength, storage.names + namesUsed, NameCapacity - namesUsed)
                    : 0;
                namesUsed += current->nameLength;
                currentPath = path;
                currentPathLength = pathLength;
            } else {
                current = nullptr;
            }
        } else if (!(pathLength == 0 && current)) {
            // Anonymous mappings (a module's zero-filled data) may follow a
            // module; anything else ends it.
            current = nullptr;
        }
        p = lineEnd < end ? lineEnd + 1 : end;
    }
    // Only modules with code are kept.
    int kept = 0;
    // Compacts the array in place. `kept` never runs ahead of `i`, so no entry is overwritten
    // before it was looked at. Names stay where they are, as each entry carries its own offset.
    for (int i = 0; i < summary.moduleCount; ++i) {
        if (storage.modules[i].executable)
            storage.modules[kept++] = storage.modules[i];
    }
    summary.moduleCount = kept;
    return summary;
}

void put16(unsigned char *at, std::uint16_t value)
{
    std::memcpy(at, &value, 2);
}
void put32(unsigned char *at, std::uint32_t value)
{
    std::memcpy(at, &value, 4);
}
void put64(unsigned char *at, std::uint64_t value)
{
    std::memcpy(at, &value, 8);
}

// The AMD64 register context of the crashed thread.
void fillContext(const ucontext_t *context)
{
    // The hexadecimal offsets are those of the Windows AMD64 CONTEXT structure. Whatever is not
    // filled in below stays zero, which is also the outcome for the registers when there is no
    // context.
    unsigned char *c = storage.context;
    std::memset(c, 0, ContextSize);
    put32(c + 0x30, ContextFlagsAmd64);
#if defined(__x86_64__)
    if (!context)
        return;
    const greg_t *r = context->uc_mcontext.gregs;
    // Linux packs the segment registers into one 64-bit value, 16 bits each: cs lowest, then gs,
    // then fs.
    const std::uint64_t csgsfs = std::uint64_t(r[REG_CSGSFS]);
    put16(c + 0x38, std::uint16_t(csgsfs & 0xffff)); // cs
    put16(c + 0x40, std::uint16_t((csgsfs >> 16) & 0xffff)); // gs
    put16(c + 0x3e, std::uint16_t((csgsfs >> 32) & 0xffff)); // fs
    put32(c + 0x44, std::uint32_t(r[REG_EFL]));
    // The target order is the processor's own register numbering, with rcx and rdx before rbx.
    // Entry 4, rsp, thus lands at 0x78 + 32 = 0x98. Sorting this list by name would swap registers
    // in the dump.
    const int order[16] = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI,
                           REG_R8,  REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15};
    for (int i = 0; i < 16; ++i)
        put64(c + 0x78 + 8 * i, std::uint64_t(r[order[i]]));
    put64(c + 0xf8, std::uint64_t(r[REG_RIP]));
    if (context->uc_mcontext.fpregs) {
        // The saved floating-point state has the same 512-byte layout.
        std::memcpy(c + 0x100, context->uc_mcontext.fpregs, 512);
        put32(c + 0x34, context->uc_mcontext.fpregs->mxcsr);
    }
#endif
}

// Gives 0 without a context. No mapping is expected to hold that address, so the stack is then
// left out.
std::uint64_t stackPointerOf(const ucontext_t *context)
{
#if defined(__x86_64__)
    if (context)
        return std::uint64_t(context->uc_mcontext.gregs[REG_RSP]);
#endif
    return 0;
}

std::uint64_t instructionPointerOf(const ucontext_t *context)
{
#if defined(__x86_64__)
    if (context)
        return std::uint64_t(context->uc_mcontext.gregs[REG_RIP]);
#endif
    return 0;
}

std::uint32_t parseNumber(const char *&p)
{
    std::uint32_t value = 0;
    while (*p >= '0' && *p <= '9')
        value = value * 10 + std::uint32_t(*p++ - '0');
    return value;
}

} // namespace

// Has to run before a crash can happen, since it does the work that need not wait until then.
// Calling it again replaces the stored facts.
void prepareMinidumpWriter()
{
    const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    storage.processors = processors > 0 ? std::uint32_t(processors) : 1;
    utsname name{};
    if (::uname(&name) == 0) {
        // A release of "6.5.0-14-generic" is read as 6, 5 and 0. parseNumber stops at the dash,
        // and a missing part becomes 0.
        const char *p = name.release;
        storage.osMajor = parseNumber(p);
        if (*p == '.')
            ++p;
        storage.osMinor = parseNumber(p);
        if (*p == '.')
            ++p;
        storage.osBuild = parseNumber(p);
        char text[sizeof storage.systemText / sizeof(char16_t)] = {};
        std::size_t used = 0;
        const std::initializer_list<const char *> parts{name.sysname, " ", name.release, " ", name.version, " ",
                                                        name.machine};
        for (const char *part : parts) {
            // One place is held back in `text`, so a long description is cut at 255 bytes.
            for (const char *q = part; *q && used + 1 < sizeof text; ++q)
                text[used++] = *q;
        }
        storage.systemTextLength =
            decodeUtf8(text, used, storage.systemText, sizeof storage.systemText / sizeof(char16_t));
    }
}

// Returns false once a write has failed; what was written before stays in the file. The descriptor
// remains open and belongs to the caller.
bool writeMinidump(int fd, const CrashContext &crash)
{
    const std::uint64_t stackPointer = stackPointerOf(crash.context);
    // The maps must be read into the storage before they are scanned; the nested call ensures
    // this. An unreadable maps file gives size 0 and so a dump without modules and stack.
    const MapsSummary maps = scanMaps(readMaps(), stackPointer);
    fillContext(crash.context);

    std::uint64_t stackStart = 0;
    std::uint64_t stackSize = 0;
    if (maps.stackEnd > maps.stackStart) {
        // With the stack pointer at 0x2000 in a mapping from 0 to 0x21000, the copy starts at
        // 0x1f80. Of the 127104 bytes up to the end, the first 65536 are taken.
        stackStart = stackPointer - RedZone > maps.stackStart ? stackPointer - RedZone : maps.stackStart;
        stackSize = maps.stackEnd - stackStart < MaxStackBytes ? maps.stackEnd - stackStart : MaxStackBytes;
    }

    // Offsets of everything, in file order.
    const std::uint32_t directoryRva = HeaderSize;
    // Each offset is the previous one plus the previous size. The directory at 32 holds 5 entries
    // of 12 bytes, so the system information starts at 92 and its text at 148.
    const std::uint32_t systemInfoRva = directoryRva + StreamCount * DirectoryEntrySize;
    const std::uint32_t systemTextRva = systemInfoRva + SystemInfoSize;
    const std::uint32_t systemTextSize = 4 + 2 * storage.systemTextLength + 2;
    // Rounded up to a multiple of 8. A text of 100 units takes 4 + 200 + 2 = 206 bytes from 148 to
    // 354, and the thread list starts at 360. Each such gap is filled with zeros when the file is
    // written.
    const std::uint32_t threadListRva = (systemTextRva + systemTextSize + 7) & ~7u;
    const std::uint32_t threadListSize = 4 + ThreadSize;
    const std::uint32_t exceptionRva = (threadListRva + threadListSize + 7) & ~7u;
    const std::uint32_t contextRva = exceptionRva + ExceptionStreamSize;
    const std::uint32_t memoryListRva = contextRva + ContextSize;
    const std::uint32_t memoryListSize = 4 + MemoryDescriptorSize;
    const std::uint32_t moduleListRva = memoryListRva + memoryListSize;
    const std::uint32_t moduleListSize = 4 + std::uint32_t(maps.moduleCount) * ModuleSize;
    std::uint32_t namesRva = moduleListRva + moduleListSize;
    std::uint32_t namesSize = 0;
    for (int i = 0; i < maps.moduleCount; ++i)
        namesSize += 4 + 2 * storage.modules[i].nameLength + 2;
    const std::uint32_t stackRva = (namesRva + namesSize + 15) & ~15u;

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);

    Output out(fd);
    // Header.
    out.u32(DumpSignature);
    out.u32(DumpVersion);
    out.u32(StreamCount);
    out.u32(directoryRva);
    out.u32(0); // checksum
    out.u32(std::uint32_t(now.tv_sec));
    out.u64(0); // flags: a normal dump
    // Stream directory.
    out.u32(SystemInfoStream);
    // The directory gives size before offset, and so does every other location in the file.
    out.location(SystemInfoSize, systemInfoRva);
    out.u32(ThreadListStream);
    out.location(threadListSize, threadListRva);
    out.u32(ExceptionStream);
    out.location(ExceptionStreamSize, exceptionRva);
    out.u32(MemoryListStream);
    out.location(memoryListSize, memoryListRva);
    out.u32(ModuleListStream);
    out.location(moduleListSize, moduleListRva);
    // System information.
    out.u16(ArchitectureAmd64);
    out.u16(0); // level
    out.u16(0); // revision
    // The field is a single byte, so larger counts are capped.
    out.u8(std::uint8_t(storage.processors > 255 ? 255 : storage.processors));
    out.u8(1); // a workstation
    out.u32(storage.osMajor);
    out.u32(storage.osMinor);
    out.u32(storage.osBuild);
    out.u32(PlatformLinux);
    out.u32(systemTextRva);
    out.u16(0); // suite mask
    out.u16(0);
    out.zeros(24); // processor information
    // The system's description as a length-prefixed UTF-16 string.
    out.u32(2 * storage.systemTextLength);
    out.bytes(storage.systemText, 2 * storage.systemTextLength);
    out.u16(0);
    // Pads to the computed offset. The difference is unsigned: were more bytes written than
    // computed, it would wrap round to a huge count.
    out.zeros(threadListRva - out.position());
    // Thread list: the crashing thread.
    out.u32(1);
    out.u32(std::uint32_t(crash.threadId));
    out.u32(0); // suspend count
    out.u32(0); // priority class
    out.u32(0); // priority
    out.u64(0); // thread environment block
    out.u64(stackStart);
    // Thread and memory list point to the same stack bytes, and thread and exception to the same
    // context, so each is stored once.
    out.location(std::uint32_t(stackSize), stackRva);
    out.location(ContextSize, contextRva);
    out.zeros(exceptionRva - out.position());
    // Exception: the signal as code, its si_code as flags.
    out.u32(std::uint32_t(crash.threadId));
    out.u32(0);
    out.u32(std::uint32_t(crash.signal));
    out.u32(std::uint32_t(crash.code));
    out.u64(0); // no nested record
    // A fault address of 0 counts as not given, and the address of the crashing instruction takes
    // its place.
    out.u64(crash.faultAddress ? crash.faultAddress : instructionPointerOf(crash.context));
    out.u32(0); // parameters
    out.u32(0);
    out.zeros(15 * 8);
    out.location(ContextSize, contextRva);
    // Context.
    out.bytes(storage.context, ContextSize);
    // Memory list: the stack.
    out.u32(1);
    out.u64(stackStart);
    out.location(std::uint32_t(stackSize), stackRva);
    // Module list.
    out.u32(std::uint32_t(maps.moduleCount));
    // Runs ahead over the names that the next loop writes. Both loops must visit the modules in
    // the same order and agree on a name's size: a 4-byte length, its units and a 2-byte
    // terminator.
    std::uint32_t nameRva = namesRva;
    for (int i = 0; i < maps.moduleCount; ++i) {
        const Module &module = storage.modules[i];
        out.u64(module.base);
        out.u32(std::uint32_t(module.end - module.base));
        out.u32(0); // checksum
        out.u32(0); // time stamp
        out.u32(nameRva);
        out.zeros(13 * 4); // version information
        out.location(0, 0); // debug record
        out.location(0, 0); // misc record
        out.u64(0);
        out.u64(0);
        nameRva += 4 + 2 * module.nameLength + 2;
    }
    for (int i = 0; i < maps.moduleCount; ++i) {
        const Module &module = storage.modules[i];
        // The length is in bytes and leaves out the terminator.
        out.u32(2 * module.nameLength);
        out.bytes(storage.names + module.nameOffset, 2 * module.nameLength);
        out.u16(0);
    }
    out.zeros(stackRva - out.position());
    // The stack comes last. Its offset was rounded up to a multiple of 16, and nothing after it
    // depends on its length.
    out.memory(stackStart, stackSize);
    out.flush();
    return !out.failed();
}

} // namespace Platform
