#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFile;

// The one order of tags and paths: case-insensitive, runs of digits by value
// (Tag9 before Tag10), ties broken case-sensitively so that two different
// strings never compare equal and every sort comes out the same.
int naturalCompare(const QString &a, const QString &b);
// Sorts in place, ascending by naturalCompare.
void naturalSort(QStringList &list);
// Natural order of IFile::path.
bool fileLessByPath(const QSharedPointer<IFile> &a, const QSharedPointer<IFile> &b);
