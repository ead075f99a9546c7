#pragma once

#include <QString>
#include <QStringList>

// The text of an open command, "[verb("argument")]": the path that an open
// verb with a quoted argument names, with "/" separators; empty for every
// other command (other verbs, unquoted arguments, malformed text).
QString pathOfOpenCommand(const QString &command);

// Only existing files whose suffix (without the dot, any case) is one of
// these may be opened on a command from outside.
bool isOpenableFile(const QString &path, const QStringList &suffixes);
