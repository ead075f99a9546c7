// Fetches a page over TLS from a loopback server with a QNetworkAccessManager,
// deletes the manager and ends, while the manager's thread is held at its own
// end until exit() has run OpenSSL's cleanup: the order that a busy machine
// gives now and then to a test that deletes a manager just before it ends.
// Prints "network thread ended after exit began" when that order was kept;
// exit code 1 when the fetch failed. Given "leak", code of ours in the
// manager's thread loses a copy of the server's certificate at the thread's
// end: a block of ours, and what OpenSSL allocated for it.

#include "tests/support/loopbackhttpserver.h"
#include "tests/support/programwaitms.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTest>
#include <QThread>

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

// Qt's hook for watching signals (the one behind QtTest's -vs), as QtCore
// exports it: the only way to run code in the manager's own thread.
struct QSignalSpyCallbackSet
{
    void (*signalBegin)(QObject *sender, int signal, void **arguments);
    void (*slotBegin)(QObject *receiver, int method, void **arguments);
    void (*signalEnd)(QObject *sender, int signal);
    void (*slotEnd)(QObject *receiver, int method);
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbacks);

namespace {

// Plain pthread objects: they are used at exit, after C++ statics may be gone.
pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
pthread_key_t heldEndKey;
bool exitBegan = false;
pid_t heldThread = 0;
// Plain bytes, as the thread's end may come after exit began.
char certificateToLose[8192];
std::size_t certificateSize = 0;
// Where the lost certificate's address passes: the optimiser cannot drop a
// store to it, and the next store forgets the certificate.
QSslCertificate *volatile lastCertificate = nullptr;

timespec secondsFromNow(int seconds)
{
    timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += seconds;
    return deadline;
}

// Runs at the end of the manager's thread, before OpenSSL's destructor of
// that end (its key is made later), and holds the thread until exit began.
void holdThreadEnd(void *)
{
    pthread_mutex_lock(&mutex);
    const timespec deadline = secondsFromNow(20);
    while (!exitBegan && pthread_cond_timedwait(&changed, &mutex, &deadline) != ETIMEDOUT) {
    }
    if (exitBegan)
        heldThread = gettid();
    pthread_cond_broadcast(&changed);
    pthread_mutex_unlock(&mutex);
}

// Registered before OpenSSL registers its cleanup, so it runs after it; lets
// the held thread go and waits until it is gone, before the leak check.
void releaseThreadAfterCleanup()
{
    pthread_mutex_lock(&mutex);
    exitBegan = true;
    pthread_cond_broadcast(&changed);
    const timespec deadline = secondsFromNow(20);
    while (heldThread == 0 && pthread_cond_timedwait(&changed, &mutex, &deadline) != ETIMEDOUT) {
    }
    const pid_t thread = heldThread;
    pthread_mutex_unlock(&mutex);
    if (thread == 0)
        return;
    const QByteArray task = "/proc/self/task/" + QByteArray::number(thread);
    for (int i = 0; i < 2000 && access(task.constData(), F_OK) == 0; ++i)
        usleep(10 * 1000);
    std::fputs("network thread ended after exit began\n", stderr);
}

Q_NEVER_INLINE void leakCertificateInNetworkThread()
{
    lastCertificate = new QSslCertificate(QByteArray::fromRawData(certificateToLose, qsizetype(certificateSize)));
    lastCertificate = nullptr;
}

// The manager's thread is a plain QThread (a pool's threads are of a class
// of their own) that announces its start and end in itself. At its end the
// thread has made OpenSSL's state of its own, for the fetch.
void markThreadsOwnSignal(QObject *sender, int, void **)
{
    if (sender->metaObject() == &QThread::staticMetaObject && sender == QThread::currentThread()
        && sender != QCoreApplication::instance()->thread()) {
        pthread_setspecific(heldEndKey, sender);
        if (certificateSize > 0 && static_cast<QThread *>(sender)->isFinished())
            leakCertificateInNetworkThread();
    }
}

} // namespace

int main(int argc, char **argv)
{
    pthread_key_create(&heldEndKey, holdThreadEnd);
    std::atexit(releaseThreadAfterCleanup);
    static QSignalSpyCallbackSet callbacks{markThreadsOwnSignal, nullptr, nullptr, nullptr};

    QCoreApplication application(argc, argv);
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    if (application.arguments().contains(QStringLiteral("leak"))) {
        const QByteArray pem = server.certificate().toPem();
        certificateSize = std::min(sizeof certificateToLose, std::size_t(pem.size()));
        std::memcpy(certificateToLose, pem.constData(), certificateSize);
    }
    qt_register_signal_spy_callbacks(&callbacks);
    {
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(QStringLiteral("/page")))));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, ProgramWaitMs) || reply->error() != QNetworkReply::NoError) {
            std::fprintf(stderr, "fetch failed: %s\n", qPrintable(reply->errorString()));
            return 1;
        }
    }
    qt_register_signal_spy_callbacks(nullptr);
    return 0;
}
