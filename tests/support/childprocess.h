#pragma once

#include <QByteArray>

#include <functional>

// Runs a function in a forked child process and reports how it ended, with
// what it wrote to standard error. For behaviour that ends the process.
struct ChildResult
{
    bool exitedNormally = false;
    int exitCode = -1;
    int signal = 0;
    QByteArray standardError;
};

ChildResult runInChild(const std::function<void()> &body);
