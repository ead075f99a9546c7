// Linked into the sanitized build's programs that can meet a library whose
// leaks the run excuses (scripts/lsan-suppressions.txt): OpenSSL, or D-Bus
// in a process that has a session bus or an X display. Those suppressions
// name frames inside the library, and the fast unwinder stops at the first
// frame of a library built without frame pointers, as Debian builds them
// (Qt too), so these programs unwind each allocation's stack whole. The
// environment's options come after these, so the run's must not name
// fast_unwind_on_malloc.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
