#pragma once

#include "tests/support/designsamples.h"
#include "tests/support/temporarytree.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

#include <cstdio>

// A design file of a benchmark and its digest.
struct BenchDesign
{
    QString path;
    QByteArray digest;
};

// Distinct small DST designs of 60 to 300 stitches (or of `stitches` each)
// under `folder` of the tree, spread over `folders` subfolders: a few stitch
// plans, each file told apart by its label, so every design has a digest
// (and a PNG) of its own.
inline QList<BenchDesign> generateDistinctDesigns(TemporaryTree &tree, const QString &folder, int count, int folders,
                                                  int stitches = 0)
{
    std::printf("generating %d distinct designs in %d folders...\n", count, folders);
    std::fflush(stdout);
    QList<QByteArray> plans;
    if (stitches > 0)
        plans.append(DesignSamples::sampleOf(QStringLiteral("dst"), stitches));
    for (int planned = 60; planned <= 300 && stitches <= 0; planned += 30)
        plans.append(DesignSamples::sampleOf(QStringLiteral("dst"), planned));
    const QByteArray label("LA:SEED DST");
    QList<BenchDesign> designs;
    designs.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = plans.at(i % plans.size());
        const int at = int(bytes.indexOf(label));
        if (at < 0)
            qFatal("the DST sample has no label to tell the designs apart");
        bytes.replace(at + 3, 8, QByteArray::number(i).rightJustified(8, '0'));
        const QString name = QStringLiteral("%1/folder-%2/design-%3.dst").arg(folder).arg(i % folders).arg(i);
        tree.file(name, bytes);
        designs.append({tree.path(name), QCryptographicHash::hash(bytes, QCryptographicHash::Md5)});
    }
    return designs;
}
