#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/FileText.h"

namespace testsupport {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(const std::string& prefix)
    : root_(fs::temp_directory_path() /
            (prefix + "-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
      work_(root_ / "work") {
  fs::remove_all(root_);
  fs::create_directories(work_);
}

ProgramFolder::~ProgramFolder() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

pid_t ProgramFolder::Start(const std::string& program, const std::vector<std::string>& args,
                           const std::function<void()>& inChild) const {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work_.c_str()) != 0) _exit(126);
    const int out = open((root_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    if (inChild) inChild();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

ProgramOutcome ProgramFolder::Wait(pid_t pid) const {
  ProgramOutcome outcome;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  outcome.maxResidentKb = usage.ru_maxrss;
  outcome.out = ReadFile(root_ / "stdout");
  outcome.err = ReadFile(root_ / "stderr");
  return outcome;
}

std::map<std::string, std::string> ProgramFolder::Tree() const {
  std::map<std::string, std::string> tree;
  for (const auto& entry :
       fs::recursive_directory_iterator(work_, fs::directory_options::skip_permission_denied)) {
    const std::string name = fs::relative(entry.path(), work_).string();
    tree[name] = entry.is_directory()      ? "(folder)"
                 : entry.is_regular_file() ? ReadFile(entry.path())
                                           : "(neither file nor folder)";
  }
  return tree;
}

}  // namespace testsupport
