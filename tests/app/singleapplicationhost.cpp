// The program's application object started with later instances allowed,
// which the program itself never does: prints what this instance learns of
// the running one, then sends each argument to it as a file to open.
// HLM_HOST_USER_DATA, when set, is the user data that takes part in the
// instance's name. It waits for the running instance's answers as long as
// the tests wait for any process: that instance may run on busy cores.
#include "app/instanceprotocol.h"
#include "app/singleapplication.h"
#include "framework/app/preinitializeapplication.h"
#include "tests/support/programwaitms.h"

#include <QFile>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char **argv)
{
    preInitializeApplication();
    SingleApplication application(argc, argv, true, 25, ProgramWaitMs, qEnvironmentVariable("HLM_HOST_USER_DATA"));
    QTextStream out(stdout);
    out << "self=" << ::getpid() << '\n'
        << "primary=" << application.isPrimaryInstance() << '\n'
        << "instance=" << application.instanceNumber() << '\n'
        << "primaryProcess=" << application.primaryProcessId() << '\n'
        << "primaryUser=" << application.primaryUserName() << '\n'
        << "currentUser=" << application.currentUserName() << '\n'
        << "userData=" << application.userDataList().join(u',') << '\n';
    for (int i = 1; i < argc; ++i) {
        const QByteArray message = InstanceProtocol::encodeFileList({QFile::decodeName(argv[i])});
        out << "sent=" << application.sendToPrimary(message, ProgramWaitMs) << '\n';
    }
    return 0;
}
