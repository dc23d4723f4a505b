/*
 * Sends keyboard messages to the host from threads of their own. RunOnOtherThread blocks until its
 * one delivery is done, while a KeyboardStorm sends alongside the caller and is waited for when
 * destroyed.
 */
#include "wine/KeyboardThread.h"

#include "sim/Host.h"

namespace e2e {
namespace {
DWORD WINAPI RunDelivery(LPVOID deliver) {
  (*static_cast<const std::function<void()>*>(deliver))();
  return 0;
}
}  // namespace

DWORD RunOnOtherThread(const std::function<void()>& deliver) {
  DWORD threadId = 0;
  // The thread gets a pointer to the caller's function, not a copy; it stays valid because the
  // wait below outlasts the thread. The cast only satisfies LPVOID, and RunDelivery restores the
  // const.
  HANDLE thread = CreateThread(nullptr, 0, RunDelivery,
                               const_cast<std::function<void()>*>(&deliver), 0, &threadId);
  if (thread == nullptr) return 0;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return threadId;
}

DWORD SendKeyFromOtherThread(unsigned long key, bool isUpNow) {
  return RunOnOtherThread([key, isUpNow] { sim::Host::Get().SendKeyboardMessage(key, isUpNow); });
}

KeyboardStorm::KeyboardStorm(unsigned long key, long count) : key_(key), count_(count) {
  // Started last, since Run reads key_ and count_ at once.
  thread_ = CreateThread(nullptr, 0, &KeyboardStorm::Run, this, 0, &threadId_);
}

KeyboardStorm::~KeyboardStorm() {
  if (thread_ == nullptr) return;
  // Run uses this object until it returns, so the object must not go before the thread ends.
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
}

bool KeyboardStorm::finished() const {
  // A timeout of 0 asks without waiting. A thread that never started counts as finished, so a loop
  // waiting for it still ends.
  return thread_ == nullptr || WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0;
}

DWORD WINAPI KeyboardStorm::Run(LPVOID self) {
  auto* storm = static_cast<KeyboardStorm*>(self);
  for (long i = 0; i < storm->count_; ++i) {
    // Even messages press and odd ones release, so an even count leaves the key up.
    sim::Host::Get().SendKeyboardMessage(storm->key_, i % 2 == 1);
    // Let the script's frames interleave with the messages.
    if (i % 16 == 15) Sleep(0);
  }
  return 0;
}

}  // namespace e2e
