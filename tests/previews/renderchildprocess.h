#pragma once

#include "tests/support/childprocess.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <string>
#include <unistd.h>
#include <vector>

// Runs the test child program (renderchild.cpp) with the arguments, on the
// settings file `iniPath`, with extra environment variables set. Everything
// the child needs is prepared before forking, so the forked process only
// executes it.
inline ChildResult runRenderChild(const QString &iniPath, const QStringList &arguments,
                                  const QMap<QByteArray, QByteArray> &environment = {})
{
    std::vector<std::string> args{RENDER_CHILD_PATH};
    for (const QString &argument : arguments)
        args.push_back(QFile::encodeName(argument).toStdString());
    QMap<QByteArray, QByteArray> env = environment;
    env.insert("VLM_TEST_SETTINGS_INI", QFile::encodeName(iniPath));
    std::vector<std::string> envEntries;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        if (!env.contains(text.left(text.indexOf('='))))
            envEntries.emplace_back(*entry);
    }
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        envEntries.push_back((it.key() + '=' + it.value()).toStdString());

    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (std::string &entry : envEntries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    return runInChild([&] {
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    });
}
