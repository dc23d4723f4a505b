/*
 * Runs a program in a child process and collects how it ended, what it printed and what it left in
 * its folder. Start forks and records the pid with its command line; WaitUntil may then poll the
 * running program, and Wait reaps it and reads the output files. The destructor kills and reaps
 * whatever is still recorded before deleting the folder.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "tests/support/FileText.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Whether the process `pid`, a child of ours, ends within `limit`: its pidfd
// becomes readable when it does, so this waits for the end itself.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
  const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return true;  // not ours to watch: wait4 says what became of it
  pollfd ended{.fd = process, .events = POLLIN, .revents = 0};
  int ready = 0;
  do {
    // A signal that interrupts poll restarts it with the full limit.
    ready = poll(&ended, 1, static_cast<int>(limit.count()));
  } while (ready < 0 && errno == EINTR);
  close(process);
  return ready != 0;
}

}  // namespace

// Must be built while a test runs, because the folder's name takes in the current test's name.
ProgramFolder::ProgramFolder(const std::string& prefix)
    : root_(fs::temp_directory_path() /
            (prefix + "-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
      work_(root_ / "work") {
  fs::remove_all(root_);
  fs::create_directories(work_);
}

ProgramFolder::~ProgramFolder() {
  for (const auto& [pid, command] : commands_) {
    kill(pid, SIGKILL);
    // Reaping makes sure the program is gone before its folder is removed.
    waitpid(pid, nullptr, 0);
  }
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

pid_t ProgramFolder::Start(const std::string& program, const std::vector<std::string>& args,
                           const std::function<void()>& inChild) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work_.c_str()) != 0) _exit(126);
    // Every Start truncates the same two files, so Wait for one program before starting the next
    // if its output matters.
    const int out = open((root_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    // Runs after the redirection, so anything it prints lands in the captured files.
    if (inChild) inChild();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output inherited
    // from the test process.
    _exit(127);
  }
  std::string command = program;
  for (const std::string& arg : args) command += " " + arg;
  commands_[pid] = command;
  return pid;
}

ProgramOutcome ProgramFolder::Wait(pid_t pid) {
  if (!EndsWithin(pid, kProgramHangLimit)) {
    ADD_FAILURE() << commands_[pid] << ": still running after " << kProgramHangLimit.count()
                  << " minutes, taken to hang; killed";
    kill(pid, SIGKILL);
  }
  // Once reaped, the pid may be reused, so the destructor must no longer find it here.
  commands_.erase(pid);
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

bool ProgramFolder::WaitUntil(pid_t pid, const std::function<bool()>& ready,
                              const std::string& what) {
  const auto giveUp = std::chrono::steady_clock::now() + kProgramHangLimit;
  while (!ready()) {
    // With WNOHANG, waitid also returns 0 while the program still runs; the zeroed si_pid tells
    // the two cases apart.
    siginfo_t ended{};
    // Asks without taking the end from Wait.
    if (waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid)
      return false;
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << commands_[pid] << ": not " << what << " after " << kProgramHangLimit.count()
                    << " minutes, taken to hang";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::map<std::string, std::string> ProgramFolder::Tree() const {
  std::map<std::string, std::string> tree;
  for (const auto& entry :
       fs::recursive_directory_iterator(work_, fs::directory_options::skip_permission_denied)) {
    const std::string name = fs::relative(entry.path(), work_).string();
    // These queries follow symbolic links, so a link to a file shows its target's contents.
    tree[name] = entry.is_directory()      ? "(folder)"
                 : entry.is_regular_file() ? ReadFile(entry.path())
                                           : "(neither file nor folder)";
  }
  return tree;
}

}  // namespace testsupport
