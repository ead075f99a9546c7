#pragma once

#include "tests/support/temporarytree.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// The shape of a generated folder tree: top folders "folder-N", each with
// subfolders "sub-M"; every folder holds small files "design-K.<suffix>",
// the suffixes taken in turn.
struct TreeShape
{
    int topFolders;
    int subfoldersEach;
    int filesPerFolder;
    QStringList suffixes;

    int folders() const { return topFolders + topFolders * subfoldersEach; }
    int files() const { return folders() * filesPerFolder; }
};

// Fills the tree with files of 16 bytes in the given shape, saying so first.
inline void generateTree(TemporaryTree &tree, const TreeShape &shape)
{
    std::printf("generating %d files in %d folders...\n", shape.files(), shape.folders());
    std::fflush(stdout);
    const auto fillFolder = [&](const QString &folder) {
        for (int i = 0; i < shape.filesPerFolder; ++i) {
            const QString &suffix = shape.suffixes.at(i % shape.suffixes.size());
            tree.file(QStringLiteral("%1/design-%2.%3").arg(folder).arg(i).arg(suffix), 16);
        }
    };
    for (int top = 0; top < shape.topFolders; ++top) {
        const QString topFolder = QStringLiteral("folder-%1").arg(top);
        fillFolder(topFolder);
        for (int sub = 0; sub < shape.subfoldersEach; ++sub)
            fillFolder(QStringLiteral("%1/sub-%2").arg(topFolder).arg(sub));
    }
}
