/*
 * Keeps, for each program and folder, a list of the files written there with their sizes and
 * digests, and uses it to decide whether a file may be replaced. RefusalToReplace is asked before
 * writing; RecordOwnFile is called once the file is complete, and takes the folder's lock, reads
 * the mark, changes the entry and writes the mark back. An OwnMark is a copy in memory read once
 * by its constructor: Record and Forget change only that copy until Write is called. Links are not
 * followed when a file or the mark is checked, so a link never counts as a file of the program's
 * own.
 */
#include "tools/scenario/OwnFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "tools/scenario/DanglingLink.h"
#include "tools/scenario/Echo.h"
#include "tools/scenario/FolderLock.h"

namespace simcmd {
namespace fs = std::filesystem;

namespace {

// Sections: digests, the mark, one file.

// ---- Digests --------------------------------------------------------------

constexpr std::size_t kReadChunk = 1 << 20;
// 128 bits at four bits a hex digit make 32 digits.
constexpr std::size_t kDigestDigits = 32;

// Lets unique_ptr give the state back through the library's own function on every way out of
// DigestOf.
struct FreeState {
  void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

// The high half comes first, and each half is padded to 16 lowercase digits, so the text has one
// fixed length and equal digests are equal strings. IsDigest accepts just this form; change the
// two together, or marks already written stop being read.
std::string Hex(const XXH128_hash_t& hash) {
  char text[kDigestDigits + 1];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                static_cast<unsigned long long>(hash.low64));
  return text;
}

// ---- The mark -------------------------------------------------------------

// A name a mark may hold: a file right in the folder, no path, one line.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n\r") == name.npos &&
         name.find('\0') == name.npos;
}

bool IsDigest(std::string_view text) {
  return text.size() == kDigestDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::optional<std::uintmax_t> Size(std::string_view text) {
  // At most 19 digits are taken: 9999999999999999999 is still below 2 to the 64th, so stoull
  // cannot overflow and throw. The digit check also keeps out signs and leading blanks, which
  // stoull would accept.
  if (text.empty() || text.size() > 19 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoull(std::string(text));
}

}  // namespace

std::optional<std::string> DigestOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::unique_ptr<XXH3_state_t, FreeState> state(XXH3_createState());
  if (!in || !state || XXH3_128bits_reset(state.get()) != XXH_OK) return std::nullopt;
  std::vector<char> chunk(kReadChunk);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and sets the fail bit, yet its bytes still count, so
    // gcount is used and not the chunk size. A file of 1.5 MiB goes in as 1 MiB and then 512 KiB;
    // an empty one adds nothing and gets the digest of empty input.
    XXH3_128bits_update(state.get(), chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also ends the loop, so only the bad bit tells a read error from a finished
  // file. Without this check the digest of a part could pass for the whole.
  if (in.bad()) return std::nullopt;
  return Hex(XXH3_128bits_digest(state.get()));
}

std::string MarkName(std::string_view program) { return "." + std::string(program) + "-files"; }

// One line a file: "SIZE DIGEST NAME"; a line of any other form (a comment,
// an older mark's bare name) vouches for nothing.
OwnMark::OwnMark(fs::path folder, std::string_view program)
    : folder_(std::move(folder)), path_(folder_ / MarkName(program)), program_(program) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path_, error))) return;  // no mark, or none of ours
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t afterSize = line.find(' ');
    if (afterSize == line.npos) continue;
    const std::size_t afterDigest = line.find(' ', afterSize + 1);
    if (afterDigest == line.npos) continue;
    const std::string_view text = line;
    const auto size = Size(text.substr(0, afterSize));
    const std::string_view digest = text.substr(afterSize + 1, afterDigest - afterSize - 1);
    // The name is all that follows the second space, so a name with spaces in it, such as "my
    // log.txt", comes back whole.
    const std::string_view name = text.substr(afterDigest + 1);
    // The mark's own name is refused too, so a mark can never claim itself as one of the files it
    // lists.
    if (!size || !IsDigest(digest) || !IsPlainName(name) || name == path_.filename().string())
      continue;
    // Dropping an earlier entry first keeps one entry a name, and the last line for a name wins.
    Forget(std::string(name));
    entries_.push_back({*size, std::string(digest), std::string(name)});
  }
}

std::vector<std::string> OwnMark::names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

const OwnMark::Entry* OwnMark::Find(const std::string& name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

bool OwnMark::Lists(const std::string& name) const { return Find(name) != nullptr; }

bool OwnMark::IsOurs(const std::string& name) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) return false;
  std::error_code error;
  const fs::path file = folder_ / name;
  if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
  // The size is compared before the digest, so a file whose length changed is turned down without
  // being read through.
  if (fs::file_size(file, error) != entry->size || error) return false;
  // An unreadable file gives no digest, and an empty optional never equals a string, so such a
  // file is not ours.
  return DigestOf(file) == entry->digest;
}

bool OwnMark::Record(const std::string& name) { return Record(name, folder_ / name); }

bool OwnMark::Record(const std::string& name, const fs::path& file) {
  std::error_code error;
  if (!IsPlainName(name) || !fs::is_regular_file(fs::symlink_status(file, error))) return false;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return false;
  const auto digest = DigestOf(file);
  if (!digest) return false;
  // The old entry goes only after the new size and digest are both in hand; a file that cannot be
  // read leaves the earlier entry as it was.
  Forget(name);
  entries_.push_back({size, *digest, name});
  return true;
}

void OwnMark::Forget(const std::string& name) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
}

bool OwnMark::Write() const {
  // Written beside it under a name no one else has, then put in its place.
  std::string written = path_.string() + ".new-XXXXXX";
  // mkstemp fills in the six X characters in place, so from here on the string holds the real
  // name. Being in the mark's own folder, the new file can take its place by a plain rename.
  const int descriptor = ::mkstemp(written.data());
  if (descriptor < 0) return false;
  std::string text = "# Written by " + program_ +
                     ": the files it wrote into this folder, each with its size and\n"
                     "# XXH3-128 digest. It replaces or removes one of them only while it is "
                     "still\n"
                     "# byte for byte as written here, and never a file this list does not name.\n";
  for (const Entry& entry : entries_)
    text += std::to_string(entry.size) + ' ' + entry.digest + ' ' + entry.name + '\n';
  // mkstemp creates the file for its owner alone; this lets other users read the mark.
  bool whole = ::fchmod(descriptor, 0644) == 0;
  for (std::size_t done = 0; whole && done < text.size();) {
    // One write may take fewer bytes than asked, so the loop goes on from where the last one
    // stopped. A result of zero or less ends it and marks the text as incomplete.
    const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
    whole = wrote > 0;
    if (whole) done += static_cast<std::size_t>(wrote);
  }
  // close stands on the left so that it runs even after a failed write; the other way round, the
  // descriptor would leak. Its result counts because some write errors show up only on closing.
  whole = ::close(descriptor) == 0 && whole;
  std::error_code error;
  if (whole) fs::rename(written, path_, error);
  if (!whole || error) fs::remove(written, error);
  return whole && !error;
}

// ---- One file -------------------------------------------------------------

namespace {

fs::path FolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  // A bare name such as "calls.txt" has no parent path, and "." then stands for the current
  // folder.
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::optional<std::string> RefusalToReplace(const fs::path& path, std::string_view program) {
  const std::string shown = Escaped(path.string());
  // Asked before the general checks: a dangling link is itself something that exists and is no
  // regular file, so it would otherwise get the less exact message below.
  if (const auto dangling = DanglingLinkOn(path))
    return shown + ": " + *dangling + "; give another path, or --force to write there";
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (!fs::exists(status)) return std::nullopt;
  const std::string how = "; give another path, or --force to replace it";
  if (!fs::is_regular_file(status))
    return shown + ": is there and is no file " + std::string(program) + " wrote" + how;
  const OwnMark mark(FolderOf(path), program);
  const std::string name = path.filename().string();
  // Lists and IsOurs are asked separately only to tell a file the mark does not name from one
  // edited since; both are refused.
  if (!mark.Lists(name))
    return shown + ": is there and was not written by " + std::string(program) + how;
  if (!mark.IsOurs(name))
    return shown + ": was changed since " + std::string(program) + " wrote it" + how;
  return std::nullopt;
}

bool RecordOwnFile(const fs::path& path, std::string_view program, std::string& error) {
  const fs::path folder = FolderOf(path);
  // The lock is taken before the mark is read and held until the function returns. Read first, the
  // mark could lack an entry that another holder of the lock adds meanwhile, and writing it back
  // would lose that entry.
  const FolderLock lock(folder, FolderLock::Wait::Briefly);
  OwnMark mark(folder, program);
  if (!lock.held()) {
    error = "cannot lock " + folder.string() + " to write " + mark.path().string() + ": " +
            (lock.busy() ? std::string("another program holds it") : lock.error());
    return false;
  }
  // The file is read back from disk here, so it must be written out and closed before the call, or
  // the digest would describe only a part of it.
  if (!mark.Record(path.filename().string())) {
    error = "cannot read " + path.string() + " back to note it as written";
    return false;
  }
  if (!mark.Write()) {
    error = "cannot write " + mark.path().string();
    return false;
  }
  return true;
}

}  // namespace simcmd
