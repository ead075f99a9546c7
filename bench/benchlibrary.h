#pragma once

#include "library/file.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"

#include <QSizeF>

#include <memory>

// The library the grid benchmarks browse: designCount designs in folders of
// 500 below "/bench", their sizes varied a little, with the library's models
// showing "/bench".
struct BenchLibrary
{
    explicit BenchLibrary(int designCount)
        : project(new Project)
    {
        project->setSmartFolders({QStringLiteral("/bench")}, QStringLiteral("add directory"));
        files.reserve(designCount);
        for (int i = 0; i < designCount; ++i) {
            auto file = QSharedPointer<File>::create(project.data());
            file->setPath(QStringLiteral("/bench/folder %1/design number %2.pes").arg(i / 500).arg(i));
            file->setDesignSize(QSizeF(100 + i % 50, 80));
            files.append(file);
        }
        project->setFiles(files);
        models = createProjectModels(project);
        models->filterModel()->setDirectory(QStringLiteral("/bench"));
    }

    QSharedPointer<Project> project;
    QList<QSharedPointer<IFile>> files;
    std::unique_ptr<ProjectModels> models;
};
