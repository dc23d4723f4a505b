#pragma once
// A native backend for measuring the plug-in's own cost. While the host uses
// it, every native answers from a table of configured answers: no world
// handler runs, nothing is logged and nothing is allocated per call, so what a
// frame costs is what the plug-in spends. It also counts the calls, can record
// one frame's calls (hash and raw arguments) into a fixed buffer for replay,
// and times the script's passes: from the return of one scriptWait to the
// start of the next.
#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sim/NativeCatalog.h"

namespace sim {

class QuietBackend {
 public:
  static constexpr std::size_t kMaxArgs = 16;
  static constexpr std::size_t kMaxRecordedCalls = 4096;
  static constexpr std::size_t kTableSize = 512;  // a power of two, well above the natives used
  static constexpr std::size_t kMaxArgumentAnswers = 32;

  struct RecordedCall {
    std::uint64_t hash = 0;
    std::uint32_t argCount = 0;
    std::array<std::uint64_t, kMaxArgs> args{};
  };

  // The answer of a native from now on: its first three result slots (an int,
  // float or text reference in slot 0; a position in slots 0-2). Unset
  // natives answer 0.
  void Set(std::uint64_t hash, std::uint64_t slot0, std::uint64_t slot1 = 0,
           std::uint64_t slot2 = 0) {
    for (std::size_t probe = 0; probe < kTableSize; ++probe) {
      Entry& entry = table_[(SlotOf(hash) + probe) & (kTableSize - 1)];
      if (!entry.used || entry.hash == hash) {
        entry.used = true;
        entry.hash = hash;
        entry.result = {slot0, slot1, slot2};
        return;
      }
    }
    std::fprintf(stderr, "sim: the quiet backend's answer table is full\n");
    std::abort();
  }
  void SetInt(std::string_view fullName, std::int32_t value) {
    Set(NativeHashOf(fullName), static_cast<std::uint32_t>(value));
  }
  void SetFloat(std::string_view fullName, float value) {
    Set(NativeHashOf(fullName), std::bit_cast<std::uint32_t>(value));
  }
  void SetVector3(std::string_view fullName, float x, float y, float z) {
    Set(NativeHashOf(fullName), std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y),
        std::bit_cast<std::uint32_t>(z));
  }
  void SetRaw(std::string_view fullName, std::uint64_t value) {
    Set(NativeHashOf(fullName), value);
  }
  // An answer for the calls whose argument `index` is `value` (a control
  // hash, a prompt id), before the native's own answer; set again to change it.
  void SetIntWhen(std::string_view fullName, std::size_t index, std::uint64_t value,
                  std::int32_t answer) {
    SetIntWhen(NativeHashOf(fullName), index, value, answer);
  }
  // The same by the native's hash; looking up a name costs time (and memory).
  void SetIntWhen(std::uint64_t hash, std::size_t index, std::uint64_t value, std::int32_t answer) {
    for (std::size_t i = 0; i < argumentAnswerCount_; ++i) {
      ArgumentAnswer& known = argumentAnswers_[i];
      if (known.hash == hash && known.index == index && known.value == value) {
        known.answer = static_cast<std::uint32_t>(answer);
        return;
      }
    }
    if (argumentAnswerCount_ == kMaxArgumentAnswers) {
      std::fprintf(stderr, "sim: the quiet backend's argument answers are full\n");
      std::abort();
    }
    argumentAnswers_[argumentAnswerCount_++] = {hash, index, value,
                                                static_cast<std::uint32_t>(answer)};
  }

  // Answers one call; the result stays valid until the next call.
  std::uint64_t* Answer(std::uint64_t hash, const std::uint64_t* args, std::size_t argCount) {
    ++calls_;
    if (recording_) Record(hash, args, argCount);
    result_.fill(0);
    for (std::size_t i = 0; i < argumentAnswerCount_; ++i) {
      const ArgumentAnswer& known = argumentAnswers_[i];
      if (known.hash == hash && known.index < argCount && args[known.index] == known.value) {
        result_[0] = known.answer;
        return result_.data();
      }
    }
    if (const Entry* entry = Find(hash)) {
      result_[0] = entry->result[0];
      result_[1] = entry->result[1];
      result_[2] = entry->result[2];
    }
    return result_.data();
  }

  // Native calls answered since the last ResetCounts().
  std::uint64_t calls() const { return calls_; }
  void ResetCounts() { calls_ = 0; }

  // Recording: the calls answered while it is on, in order, up to the buffer's size.
  void StartRecording() {
    recording_ = true;
    recordedCount_ = 0;
    recordOverflow_ = false;
  }
  void StopRecording() { recording_ = false; }
  std::size_t recordedCount() const { return recordedCount_; }
  bool recordOverflowed() const { return recordOverflow_; }
  const RecordedCall& recorded(std::size_t i) const { return recorded_[i]; }

  // Pass timing, called by the host on the script's side of scriptWait.
  void PassEnded() { lastPass_ = std::chrono::steady_clock::now() - passBegan_; }
  void PassResumed() { passBegan_ = std::chrono::steady_clock::now(); }
  // How long the last complete pass took (the first pass includes start-up).
  std::chrono::nanoseconds lastPass() const { return lastPass_; }

 private:
  struct Entry {
    std::uint64_t hash = 0;
    bool used = false;
    std::array<std::uint64_t, 3> result{};
  };
  // Native hashes are well mixed already; fold the halves for the index.
  static std::size_t SlotOf(std::uint64_t hash) {
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & (kTableSize - 1);
  }
  const Entry* Find(std::uint64_t hash) const {
    for (std::size_t probe = 0; probe < kTableSize; ++probe) {
      const Entry& entry = table_[(SlotOf(hash) + probe) & (kTableSize - 1)];
      if (!entry.used) return nullptr;
      if (entry.hash == hash) return &entry;
    }
    return nullptr;
  }
  void Record(std::uint64_t hash, const std::uint64_t* args, std::size_t argCount) {
    if (recordedCount_ >= kMaxRecordedCalls || argCount > kMaxArgs) {
      recordOverflow_ = true;
      return;
    }
    RecordedCall& call = recorded_[recordedCount_++];
    call.hash = hash;
    call.argCount = static_cast<std::uint32_t>(argCount);
    for (std::size_t i = 0; i < argCount; ++i) call.args[i] = args[i];
  }

  struct ArgumentAnswer {
    std::uint64_t hash = 0;
    std::size_t index = 0;
    std::uint64_t value = 0;
    std::uint64_t answer = 0;
  };

  std::array<Entry, kTableSize> table_{};
  std::array<ArgumentAnswer, kMaxArgumentAnswers> argumentAnswers_{};
  std::size_t argumentAnswerCount_ = 0;
  std::array<std::uint64_t, 8> result_{};
  std::uint64_t calls_ = 0;

  bool recording_ = false;
  bool recordOverflow_ = false;
  std::size_t recordedCount_ = 0;
  std::array<RecordedCall, kMaxRecordedCalls> recorded_{};

  std::chrono::steady_clock::time_point passBegan_ = std::chrono::steady_clock::now();
  std::chrono::nanoseconds lastPass_{0};
};

}  // namespace sim
