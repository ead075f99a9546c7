/*
 * Builds the path of a design's preview from the data folder and the digest. A refused digest
 * turns into an empty name, which previewFilePath passes on instead of returning the bare folder.
 */
#include "interop/previewfiles.h"

#include <algorithm>

namespace Interop {

bool isPreviewDigest(std::string_view hexDigest)
{
    return hexDigest.size() == 32 && std::all_of(hexDigest.begin(), hexDigest.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string previewFileName(std::string_view hexDigest)
{
    if (!isPreviewDigest(hexDigest))
        return {};
    return std::string(hexDigest) + std::string(previewFileSuffix);
}

std::string previewsFolderPath(std::string_view dataFolder)
{
    std::string path(dataFolder);
    // The empty test comes first because back() on an empty string is undefined.
    if (path.empty() || path.back() != '/')
        path += '/';
    path += previewsFolderName;
    path += '/';
    return path;
}

std::string previewFilePath(std::string_view dataFolder, std::string_view hexDigest)
{
    const std::string name = previewFileName(hexDigest);
    return name.empty() ? std::string() : previewsFolderPath(dataFolder) + name;
}

} // namespace Interop
