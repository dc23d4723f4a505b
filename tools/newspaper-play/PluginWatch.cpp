/*
 * Poll follows the module's file stamp through three stages: a stamp that is new, one that has
 * stayed unchanged long enough, and a private copy that is probed. A build that passes is left as
 * the candidate, and the caller answers with Took or Refused. Took makes it the running copy,
 * while Refused remembers its stamp so that the same build is not tried again. Begin has to
 * succeed before running() is used, since it makes the first copy.
 */
#include "tools/newspaper-play/PluginWatch.h"

#include <dlfcn.h>
#include <elf.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace play {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  // stat follows links, so pointing a link at another file changes the stamp too.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{
      status.st_dev, status.st_ino, status.st_size,
      static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

std::unique_ptr<PrivateCopy> PrivateCopy::Of(const std::string& module, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string name = (fs::temp_directory_path(error) / "newspaper-play-module-XXXXXX").string();
  const int file = ::mkstemp(name.data());
  if (file < 0) {
    why = "cannot make a private copy of the plug-in: " + std::string(std::strerror(errno));
    return nullptr;
  }
  ::close(file);
  // Owning the file before copying into it means a failed copy removes it again on return.
  auto copy = std::make_unique<PrivateCopy>(name);
  // mkstemp has already created the file, so the copy must be allowed to overwrite it.
  fs::copy_file(module, name, fs::copy_options::overwrite_existing, error);
  if (error) {
    why = "cannot copy the plug-in " + module + ": " + error.message();
    return nullptr;
  }
  return copy;
}

// Unlinking takes away only the name: a module still mapped from the file keeps working until it
// is closed.
PrivateCopy::~PrivateCopy() { ::unlink(path_.c_str()); }

namespace {

// A module cut short maps pages past the end of its file, and the first
// touch of one ends the program: its ELF headers say how long it must be.
std::string Incomplete(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_phentsize != sizeof(Elf64_Phdr)) {
    return "is not a 64-bit module (no ELF header)";
  }
  std::error_code error;
  const auto size = static_cast<std::uint64_t>(std::filesystem::file_size(path, error));
  std::uint64_t needed =
      std::max<std::uint64_t>(header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize,
                              header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize);
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  if (size >= needed &&
      in.read(reinterpret_cast<char*>(segments.data()),
              static_cast<std::streamsize>(segments.size() * sizeof(Elf64_Phdr)))) {
    for (const Elf64_Phdr& segment : segments) {
      // A segment at offset 8192 with 1280 bytes in the file needs a file of at least 9472 bytes.
      // Memory beyond p_filesz is zero-filled and needs none.
      if (segment.p_type == PT_LOAD) needed = std::max(needed, segment.p_offset + segment.p_filesz);
    }
  }
  // A failed file_size returns the largest value, which would pass the size comparison, so the
  // error is tested as well.
  if (error || size < needed) {
    return "is not complete: " + std::to_string(size) + " bytes of the " + std::to_string(needed) +
           " its headers name";
  }
  return "";
}

}  // namespace

// The loader runs the module's static set-up and, on closing, its clean-up;
// neither calls the game. The entry point, which registers the script with
// the host, is not called.
std::string ProbeModule(const std::string& path) {
  if (std::string problem = Incomplete(path); !problem.empty()) return path + " " + problem;
  // RTLD_NOW resolves the module's symbols here, so a missing function is reported by the probe
  // and not in the middle of play.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    return why != nullptr ? why : "the loader refused it";
  }
  const bool hasEntry = ::dlsym(handle, "DllMain") != nullptr;
  ::dlclose(handle);
  return hasEntry ? "" : "the module has no DllMain";
}

bool PluginWatch::Begin(std::string& why) {
  // The stamp is taken before the copy: a build written in between differs from it, and Poll then
  // sees it as new.
  const auto stamp = StampOf(module_);
  if (!stamp) {
    why = "cannot load the plug-in " + module_ + ": no such file";
    return false;
  }
  running_ = PrivateCopy::Of(module_, why);
  runningStamp_ = *stamp;
  return running_ != nullptr;
}

PluginWatch::Seen PluginWatch::Poll(Clock::time_point now) {
  if (now - lastPoll_ < kPollEvery) return Seen::Nothing;
  lastPoll_ = now;
  const auto stamp = StampOf(module_);
  // Gone for a moment while the build replaces it, or the build we have.
  if (!stamp || *stamp == runningStamp_ || stamp == refused_) {
    settling_.reset();
    return Seen::Nothing;
  }
  // Any change of stamp starts the wait again. A build first seen at 0 ms and unchanged at the
  // later polls is taken at 200 ms at the earliest.
  if (stamp != settling_) {
    settling_ = stamp;
    settlingSince_ = now;
    return Seen::Nothing;
  }
  if (now - settlingSince_ < kSettledFor) return Seen::Nothing;
  settling_.reset();
  candidate_ = PrivateCopy::Of(module_, why_);
  // Written to again while it was copied: it has not settled after all.
  if (candidate_ == nullptr || StampOf(module_) != stamp) {
    candidate_.reset();
    return Seen::Nothing;
  }
  // Set before the probe, because Refused stores this stamp as the one to skip.
  candidateStamp_ = *stamp;
  if (std::string problem = ProbeModule(candidate_->path()); !problem.empty()) {
    Refused(problem);
    return Seen::Broken;
  }
  return Seen::Rebuilt;
}

void PluginWatch::Took() {
  // The assignment destroys the previous copy and removes its file, so this is called once the
  // candidate has started.
  running_ = std::move(candidate_);
  runningStamp_ = candidateStamp_;
  refused_.reset();
}

std::string PluginWatch::Named(std::string text) const {
  for (const auto* copy : {&running_, &candidate_}) {
    if (*copy == nullptr) continue;
    const std::string& path = (*copy)->path();
    for (std::size_t at; (at = text.find(path)) != std::string::npos;)
      text.replace(at, path.size(), module_);
  }
  return text;
}

void PluginWatch::Refused(std::string why) {
  // Named looks up the candidate's path, so it has to run before the candidate is reset.
  why_ = Named(std::move(why));
  refused_ = candidateStamp_;
  candidate_.reset();
}

}  // namespace play
