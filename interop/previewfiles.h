// How the previews folder names its files: the folder "previews" in the
// program's data folder holds one PNG per design, named by the lower-case
// hexadecimal MD5 of the design file's bytes and ".png". The program and its
// render helper write there; the extension only reads.
#pragma once

#include <string>
#include <string_view>

namespace Interop {

inline constexpr std::string_view previewsFolderName = "previews";
inline constexpr std::string_view previewFileSuffix = ".png";

// True for exactly 32 lower-case hexadecimal digits.
bool isPreviewDigest(std::string_view hexDigest);

// The digest and ".png"; empty when `hexDigest` is not a preview digest, so
// that no name outside the pattern (or outside the folder) can be formed.
std::string previewFileName(std::string_view hexDigest);

// `dataFolder` + "/previews/" (one separator, whether or not the data folder
// ends with one).
std::string previewsFolderPath(std::string_view dataFolder);

// The preview file of a digest in the data folder; empty as previewFileName.
std::string previewFilePath(std::string_view dataFolder, std::string_view hexDigest);

} // namespace Interop
