#pragma once

class IFile;

// Notes, tags and the favourite flag live only in the library's records: a
// record that goes takes them along, and adding the file again does not bring
// them back.

bool carriesUserAnnotations(const IFile &file);
