#pragma once

#include <QString>

// Element names of the library file, one constant per name, shared by the
// records, the project and the reader's upgrade of older files; and what
// the reader and the writer of the text form must agree on.
namespace LibraryKeys {

inline const QString RootName = QStringLiteral("hemloom_zidididaz");
// The text form's schema: the one written, the newest read.
constexpr int TextSchema = 1;
// Paths are stored absolute: relative to the root.
inline const QString BaseDirectory = QStringLiteral("/");

inline const QString SmartFolders = QStringLiteral("smart_folders");
inline const QString Files = QStringLiteral("files");
inline const QString ThreadPool = QStringLiteral("thread_pool");
inline const QString AllTags = QStringLiteral("all_tags");
inline const QString FileItem = QStringLiteral("file");
inline const QString ThreadItem = QStringLiteral("thread");

inline const QString AbsoluteFilePath = QStringLiteral("absolute_file_path");
inline const QString FileSize = QStringLiteral("file_size");
inline const QString ModificationDate = QStringLiteral("modification_date");
inline const QString ContentHash = QStringLiteral("content_hash");
inline const QString Name = QStringLiteral("name");
inline const QString DesignSize = QStringLiteral("design_size");
inline const QString StitchCount = QStringLiteral("stitch_count");
inline const QString Threads = QStringLiteral("threads");
inline const QString Notes = QStringLiteral("notes");
inline const QString Tags = QStringLiteral("tags");
inline const QString IsFavorite = QStringLiteral("is_favorite");

inline const QString Color = QStringLiteral("color");
inline const QString ColorName = QStringLiteral("color_name");
inline const QString Chart = QStringLiteral("chart");
inline const QString Id = QStringLiteral("id");

} // namespace LibraryKeys
