#pragma once

class File;
class Thread;

// Creates, once per process, the default File and Thread that writers
// compare records against to leave out unchanged members. Call it before
// the first library is saved; a second call creates nothing.
void bootstrapDataModel();

// The prototypes, null before bootstrapDataModel.
const File *filePrototype();
const Thread *threadPrototype();
