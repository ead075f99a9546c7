// Linked into every program of the sanitized build: a program that unwinds
// allocations fast (cmake/SanitizerStacks.cmake) but met a library whose
// leaks the run's suppressions excuse only by frames a whole unwind sees
// writes a report of its own at exit, as a leak would, so that the run
// fails at once and names the program, instead of one run in hundreds
// showing a leak that matches no suppression and names no code.

#include <link.h>
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" const char *__asan_default_options();

namespace {

// The value of fast_unwind_on_malloc that `options` leaves, given the one
// before it (the last mention wins, as in the sanitizer's own parser).
bool fastUnwindAfter(const char *options, bool fast)
{
    static const char flag[] = "fast_unwind_on_malloc=";
    for (const char *at = options ? std::strstr(options, flag) : nullptr; at; at = std::strstr(at + 1, flag)) {
        if (at != options && at[-1] != ':' && at[-1] != ' ' && at[-1] != ',')
            continue;
        const char *value = at + sizeof flag - 1;
        fast = !(std::strncmp(value, "0", 1) == 0 || std::strncmp(value, "false", 5) == 0);
    }
    return fast;
}

// Read as the runtime reads them: the program's defaults, then ASan's, LSan's
// and UBSan's variables, each of which may set this common flag.
bool unwindsFast()
{
    bool fast = fastUnwindAfter(__asan_default_options(), true);
    for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        fast = fastUnwindAfter(std::getenv(variable), fast);
    return fast;
}

struct LoadedLibraries
{
    bool openSsl = false;
    bool dbus = false;
};

int noteLibrary(dl_phdr_info *info, size_t, void *data)
{
    auto *found = static_cast<LoadedLibraries *>(data);
    found->openSsl = found->openSsl || std::strstr(info->dlpi_name, "/libcrypto.so");
    found->dbus = found->dbus || std::strstr(info->dlpi_name, "/libdbus-1.so");
    return 0;
}

// At exit, before the leak check, which the runtime registered before any
// handler of the program's.
void reportFastUnwindThatMetTheirLibraries()
{
    if (!unwindsFast())
        return;
    LoadedLibraries found;
    dl_iterate_phdr(noteLibrary, &found);
    // libdbus is loaded with Qt D-Bus everywhere; it reaches a bus, and leaks,
    // only where one is named or an X display lets it look for one.
    const bool busReachable = found.dbus
        && (std::getenv("DBUS_SESSION_BUS_ADDRESS") || std::getenv("DBUS_SYSTEM_BUS_ADDRESS") || std::getenv("DISPLAY"));
    if (!found.openSsl && !busReachable)
        return;
    char program[512] = {};
    if (FILE *file = std::fopen("/proc/self/cmdline", "r")) {
        [[maybe_unused]] const size_t read = std::fread(program, 1, sizeof program - 1, file);
        std::fclose(file);
    }
    char text[1024];
    std::snprintf(text, sizeof text,
                  "ERROR: %s unwinds allocations fast but met %s, whose leaks at exit the run excuses only by "
                  "frames that a whole unwind sees: give it whole stacks (hlm_whole_stacks in "
                  "cmake/SanitizerStacks.cmake)",
                  program, found.openSsl ? "OpenSSL" : "D-Bus with a bus or an X display to reach");
    __sanitizer_report_error_summary(text);
}

__attribute__((constructor)) void checkAtExit()
{
    std::atexit(reportFastUnwindThatMetTheirLibraries);
}

} // namespace
