// The resource sets of this folder are compiled in by qt_add_resources; this
// file only gives the library a translation unit of its own.
