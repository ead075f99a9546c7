#pragma once

#include "framework/core/error.h"
#include "framework/properties/gundostack.h"
#include "library/project.h"
#include "library/threadpool.h"

#include <QSharedPointer>
#include <QString>

// Helpers of the library-file tests. Header-only: only tests that link the
// library model use them.

// A library holding every kind of value the library file stores: folders,
// tags, records with and without thread colours, text that needs quoting.
// Every pool thread is used by a record, so saving drops none.
inline QSharedPointer<Project> makeSampleLibrary()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({"/designs", "/media/usb stick/Stick"}, "add directory");
    project->setAllTags({"flowers", "Tag10", "tag9", "with \"quotes\""});
    ThreadPool *pool = project->threadPool();
    const int red = pool->findOrAddThread(QColor(255, 0, 0), "Red", "Madeira")->id();
    const int leaf = pool->findOrAddThread(QColor(0x12, 0x80, 0x30), "Leaf \"green\"", "")->id();
    const int unnamed = pool->findOrAddThread(QColor(), QString(), QString())->id();

    QSharedPointer<File> rose(new File(project.data()));
    rose->setPath("/designs/rose 2.pes");
    rose->setFileSize(123456789012ull);
    rose->setModificationDate(1700000000);
    rose->setContentHash(QByteArray::fromHex("0123456789abcdef0123456789abcdef"));
    rose->setName(QString::fromUtf8("Rosé"));
    rose->setDesignSize(QSizeF(100.5, 80.25));
    rose->setStitchCount(12345);
    rose->setThreadIds({red, leaf, red});
    rose->setNotes("two\nlines, \"quoted\" and \\ backslash");
    rose->setTags({"flowers", "tag9"});
    rose->setFavorite(true);

    QSharedPointer<File> plain(new File(project.data()));
    plain->setPath("/designs/rose 10.dst");

    QSharedPointer<File> stick(new File(project.data()));
    stick->setPath("/media/usb stick/Stick/leaf.jef");
    stick->setThreadIds({unnamed});

    project->setFiles({plain, stick, rose});
    project->missingFoldersProperty()->assignValue({"/media/usb stick/Stick"});
    project->undoStack()->clear();
    return project;
}

// The text of the Error that loading the file raises, empty on success.
inline QString loadError(Project &project, const QString &path)
{
    try {
        project.load(path);
    } catch (const Error &error) {
        return error.text();
    }
    return QString();
}

// Whether the project holds nothing a library file could have filled.
inline bool isEmptyLibrary(Project &project)
{
    return project.smartFolders().isEmpty() && project.files().isEmpty() && project.threadPool()->count() == 0
           && project.allTags().isEmpty() && project.missingFolders().isEmpty() && project.undoStack()->count() == 0;
}
