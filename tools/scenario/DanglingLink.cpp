/*
 * Walks the path one part at a time, looking at each prefix first as an entry in its own right and
 * then through any link, and words a message for the first link whose target is missing.
 */
#include "tools/scenario/DanglingLink.h"

#include <system_error>

#include "tools/scenario/Echo.h"

namespace simcmd {
namespace fs = std::filesystem;

std::optional<std::string> DanglingLinkOn(const fs::path& path) {
  fs::path onTheWay;
  for (auto part = path.begin(); part != path.end(); ++part) {
    onTheWay /= *part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(onTheWay, error);
    if (error || !fs::exists(status)) return std::nullopt;  // made from here on, or unreadable
    if (!fs::is_symlink(status) || fs::exists(fs::status(onTheWay, error))) continue;
    const fs::path target = fs::read_symlink(onTheWay, error);
    const auto next = std::next(part);
    // A trailing slash makes an empty final part, so in "runs/" the link "runs" still counts as
    // last and goes unnamed.
    const bool last = next == path.end() || (next->empty() && std::next(next) == path.end());
    return (last ? std::string() : Escaped(onTheWay.string()) + " ") + "points to " +
           Escaped(target.string()) + ", which does not exist";
  }
  return std::nullopt;
}

}  // namespace simcmd
