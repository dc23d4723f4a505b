// The quiet backend answers every native from its configured answers alone:
// the world's handlers stay silent and nothing is logged.
#include "sim/QuietBackend.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "ScriptHook.h"
#include "sim/Host.h"
#include "sim/NameHash.h"
#include "tests/support/SimTest.h"

namespace {

// Gives each test its own quiet backend, hands it to the host, and makes native calls by hand
// through nativeInit, nativePush64 and nativeCall, so the raw answer can be compared with what was
// configured. Answers and recordings are held by the backend, while the log that must stay empty
// is the host's.
class QuietBackendTest : public simtest::SimTest {
 protected:
  QuietBackendTest() : backend(std::make_unique<sim::QuietBackend>()) {
    host.UseQuietBackend(backend.get());
  }
  // The host was given only a raw pointer. This body runs before the backend member is destroyed,
  // so the host never keeps a pointer to a dead backend.
  ~QuietBackendTest() override { host.UseQuietBackend(nullptr); }

  // The arguments are pushed in list order after nativeInit has begun the call. The result points
  // at 64-bit slots, and the tests read them before calling again.
  static const unsigned long long* Call(std::uint64_t hash,
                                        std::initializer_list<std::uint64_t> args) {
    nativeInit(hash);
    for (std::uint64_t arg : args) nativePush64(arg);
    return nativeCall();
  }

  std::unique_ptr<sim::QuietBackend> backend;
};

const std::uint64_t kGetHashKey = sim::NativeHashOf("MISC::GET_HASH_KEY");
const std::uint64_t kEntityCoords = sim::NativeHashOf("ENTITY::GET_ENTITY_COORDS");
const std::uint64_t kControlJustPressed = sim::NativeHashOf("PAD::IS_CONTROL_JUST_PRESSED");

TEST_F(QuietBackendTest, AnswersWhatIsConfiguredAndZeroOtherwise) {
  backend->SetVector3("ENTITY::GET_ENTITY_COORDS", 1.5f, -2.0f, 3.25f);
  const unsigned long long* position = Call(kEntityCoords, {1, 1, 0});
  // Each component lies in the low 32 bits of its own slot, so the slot is narrowed and its bits
  // reinterpreted: 1.5 is held as 0x3FC00000, which a numeric conversion would turn into
  // 1069547520.
  EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(position[0])), 1.5f);
  EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(position[1])), -2.0f);
  EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(position[2])), 3.25f);
  // The world would hash the name; the quiet game answers only what it was told.
  EXPECT_EQ(Call(kGetHashKey, {reinterpret_cast<std::uintptr_t>("INPUT_ENTER")})[0], 0u);
}

TEST_F(QuietBackendTest, AnArgumentAnswerWinsOnlyForItsArgument) {
  const std::uint32_t down = sim::NameHash("INPUT_GAME_MENU_DOWN");
  const std::uint32_t up = sim::NameHash("INPUT_GAME_MENU_UP");
  // The first 1 is the argument's position counted from zero, where Call puts the control after
  // the leading 0; the last 1 is the answer.
  backend->SetIntWhen("PAD::IS_CONTROL_JUST_PRESSED", 1, down, 1);
  EXPECT_EQ(Call(kControlJustPressed, {0, down})[0], 1u);
  EXPECT_EQ(Call(kControlJustPressed, {0, up})[0], 0u);
  // A second answer for the same argument replaces the first.
  backend->SetIntWhen("PAD::IS_CONTROL_JUST_PRESSED", 1, down, 0);
  EXPECT_EQ(Call(kControlJustPressed, {0, down})[0], 0u);
}

TEST_F(QuietBackendTest, LogsNothingAndRecordsTheCallsInOrder) {
  backend->StartRecording();
  Call(kGetHashKey, {7});
  Call(kControlJustPressed, {2, 0x43DBF61F});
  backend->StopRecording();
  // Made after recording stopped, this call still raises calls() to 3 but leaves recordedCount()
  // at 2.
  Call(kGetHashKey, {8});

  EXPECT_EQ(log().size(), 0u);
  EXPECT_EQ(backend->calls(), 3u);
  ASSERT_EQ(backend->recordedCount(), 2u);
  EXPECT_EQ(backend->recorded(0).hash, kGetHashKey);
  EXPECT_EQ(backend->recorded(0).argCount, 1u);
  EXPECT_EQ(backend->recorded(0).args[0], 7u);
  EXPECT_EQ(backend->recorded(1).hash, kControlJustPressed);
  EXPECT_EQ(backend->recorded(1).args[1], 0x43DBF61Fu);
}

TEST_F(QuietBackendTest, WithoutItTheWorldAnswersAndLogsAgain) {
  host.UseQuietBackend(nullptr);
  EXPECT_EQ(Call(kGetHashKey, {reinterpret_cast<std::uintptr_t>("INPUT_GAME_MENU_ACCEPT")})[0],
            0x43DBF61Fu);
  EXPECT_EQ(log().size(), 1u);
}

}  // namespace
