// Crashes itself in the way its argument names, with the program's crash
// reporting installed. Started again by the crash handler with
// "--report-crash", it writes its arguments to the file named by
// HLM_CRASH_MARKER and ends.

#include "framework/app/crashreporting.h"
#include "framework/app/gapplication.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

class CrashingApplication : public GApplication
{
public:
    CrashingApplication(int &argc, char **argv)
        : GApplication(argc, argv, "hemloomZidididaz", "HemloomTest", QStringLiteral("hlm"), true)
    {
    }
    void showFeedbackDialog() override {}
    void showPreferences() override {}
    void updateCheck() override {}
};

[[gnu::noinline]] void writeToNull()
{
    // The pointer is read back, so the compiler cannot see that it is null.
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

int recordReport(int argc, char **argv)
{
    const char *marker = std::getenv("HLM_CRASH_MARKER");
    if (FILE *file = marker ? std::fopen(marker, "w") : nullptr) {
        for (int i = 1; i < argc; ++i)
            std::fprintf(file, "%s\n", argv[i]);
        std::fclose(file);
    }
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--report-crash") == 0)
        return recordReport(argc, argv);
    if (argc != 2)
        return 2;
    const char *mode = argv[1];
    if (std::strcmp(mode, "about") == 0) {
        qputenv("vlm_trigger_crash", "true");
        CrashingApplication app(argc, argv);
        app.fileMenuActions().first()->trigger();
        return 0;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    installCrashReporting();
    if (std::strcmp(mode, "null-write") == 0)
        writeToNull();
    else if (std::strcmp(mode, "abort") == 0)
        std::abort();
    else if (std::strcmp(mode, "thread") == 0)
        std::thread(writeToNull).join();
    return 0;
}
