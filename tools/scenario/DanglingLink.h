#pragma once
// A path the user gave that leads through a symbolic link to nothing: the
// system says only "File exists" when a folder is made there, or "No such
// file" when it is read, where the person needs to hear of the link.
#include <filesystem>
#include <optional>
#include <string>

namespace simcmd {

// "points to /mnt/gone, which does not exist" when `path` is such a link, or
// "runs/ points to ..." when one of the folders on its way is; nothing when
// every link on the way leads somewhere (or there is none).
std::optional<std::string> DanglingLinkOn(const std::filesystem::path& path);

}  // namespace simcmd
