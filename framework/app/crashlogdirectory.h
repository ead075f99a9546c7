#pragma once

#include <QString>

// The folder the crash handler writes its dumps to and the crash-dump
// collector lists: "<application name in lower case>-crashlogs" inside the
// user's own temporary folder, because the common one is open to every user.
// Computed on every call; empty when the user's temporary folder cannot be
// made private.
QString crashLogDirectory();
