// A program of the sanitized build that unwinds allocations fast (it is not
// named with hlm_whole_stacks). Given "leak", a slot of ours that the event
// loop calls loses a block; given "tls", it loads Qt's TLS backend and with
// it OpenSSL. Prints "ended" at its end.

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Where the lost block's address passes: the optimiser cannot drop a store
// to it, and the next store forgets the block.
void *volatile lastBlock = nullptr;

Q_NEVER_INLINE void leakInTimerSlot()
{
    lastBlock = std::memset(std::malloc(25700), 0x5a, 25700);
    lastBlock = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.contains(QStringLiteral("tls")) && !QSslSocket::supportsSsl()) {
        std::fputs("no TLS backend\n", stderr);
        return 1;
    }
    QTimer::singleShot(0, &application, [&] {
        if (arguments.contains(QStringLiteral("leak")))
            leakInTimerSlot();
        application.quit();
    });
    application.exec();
    std::fputs("ended\n", stderr);
    return 0;
}
