#pragma once
// Keyboard messages as the game's host forwards them: from a thread of its
// own, not the one the script's fiber runs on.
#include <functional>

#include "Win32.h"

namespace e2e {

// Runs `deliver` on a new thread made with CreateThread and waits for it to
// finish. Returns the id of the thread that ran it (0 if none could be made).
DWORD RunOnOtherThread(const std::function<void()>& deliver);

// Sends one keyboard message through the host from another thread.
DWORD SendKeyFromOtherThread(unsigned long key, bool isUpNow);

// A thread that sends `count` messages for `key`, press and release in turn,
// while the script runs frames on the host's thread.
class KeyboardStorm {
 public:
  KeyboardStorm(unsigned long key, long count);
  ~KeyboardStorm();  // waits for the thread
  KeyboardStorm(const KeyboardStorm&) = delete;
  KeyboardStorm& operator=(const KeyboardStorm&) = delete;

  bool started() const { return thread_ != nullptr; }
  // True once every message has been sent.
  bool finished() const;
  DWORD threadId() const { return threadId_; }

 private:
  static DWORD WINAPI Run(LPVOID self);
  unsigned long key_;
  long count_;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
};

}  // namespace e2e
