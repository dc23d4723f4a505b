// The native-call protocol: how arguments travel and how results are read.
#include "host/NativeCall.h"

#include <bit>

#include "tests/support/SimTest.h"

namespace {

// A hash the game does not have: the simulator logs it raw and answers 0
// unless the test installs an answer.
constexpr std::uint64_t kTestNative = 0x1122334455667788;

// Adds nothing to SimTest but a suite name. GoogleTest builds a new fixture object for each test,
// and the checks on log().size() and All()[0] rely on the log being empty when a test starts.
class NativeCallTest : public simtest::SimTest {};

TEST_F(NativeCallTest, IntegersTravelInTheLowHalfWithTheHighHalfZero) {
  // The signed -1 and the unsigned 0xFFFFFFFF must fill their slots alike. Sign extension to 64
  // bits would turn -1 into 0xFFFFFFFFFFFFFFFF and fail the first check.
  NativeCall(kTestNative, -1, 7, 0xFFFFFFFFu, true, false);
  ASSERT_EQ(log().size(), 1u);
  const sim::LoggedCall& call = log().All()[0];
  ASSERT_EQ(call.args.size(), 5u);
  EXPECT_EQ(call.args[0].raw, 0x00000000FFFFFFFFull);
  EXPECT_EQ(call.args[1].raw, 7u);
  EXPECT_EQ(call.args[2].raw, 0x00000000FFFFFFFFull);
  EXPECT_EQ(call.args[3].raw, 1u);
  EXPECT_EQ(call.args[4].raw, 0u);
}

TEST_F(NativeCallTest, FloatsTravelAsTheirBitPattern) {
  NativeCall(kTestNative, 37.0f, -1.0f);
  const sim::LoggedCall& call = log().All()[0];
  EXPECT_EQ(call.args[0].raw, std::bit_cast<std::uint32_t>(37.0f));
  // -1.0f has the sign bit set and a biased exponent of 127, which gives 0xBF800000. Converting
  // the value to an integer instead would send 0xFFFFFFFF.
  EXPECT_EQ(call.args[1].raw, 0xBF800000u);
}

TEST_F(NativeCallTest, TextsAndRecordsTravelAsTheirAddress) {
  const char* text = "Buy Paper";
  std::uint64_t record[4] = {450, 0, 0, 0};
  NativeCall(kTestNative, text, record, TextRef{0x1234567890ABCDEFull});
  const sim::LoggedCall& call = log().All()[0];
  // Only the pointer goes into the slot, so text and record have to stay alive for as long as the
  // callee reads them.
  EXPECT_EQ(call.args[0].raw, reinterpret_cast<std::uintptr_t>(text));
  EXPECT_EQ(call.args[1].raw, reinterpret_cast<std::uintptr_t>(record));
  EXPECT_EQ(call.args[2].raw, 0x1234567890ABCDEFull) << "a text reference travels whole";
}

TEST_F(NativeCallTest, ANativeWithoutHandlerAnswersZeroAndIsLogged) {
  EXPECT_EQ(NativeCall<int>(kTestNative, 5), 0);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log().All()[0].hash, kTestNative);
  // A native the simulator does not know has no description, so the entry is identified by its
  // hash alone.
  EXPECT_EQ(log().All()[0].info, nullptr);
}

TEST_F(NativeCallTest, ResultsAreReadByType) {
  // The low half 0xFFFFFFFE is -2 as a signed and 4294967294 as an unsigned 32-bit number. The
  // non-zero high half shows whether a read takes 32 bits or all 64.
  host.OnHash(kTestNative, [](sim::NativeContext& call) { call.ReturnRaw(0xAAAAAAAAFFFFFFFEull); });
  EXPECT_EQ(NativeCall<std::int32_t>(kTestNative), -2) << "32-bit int from the low half";
  EXPECT_EQ(NativeCall<std::uint32_t>(kTestNative), 0xFFFFFFFEu);
  EXPECT_TRUE(NativeCall<bool>(kTestNative));
  EXPECT_EQ(NativeCall<TextRef>(kTestNative).value, 0xAAAAAAAAFFFFFFFEull)
      << "text reference whole";
  EXPECT_EQ(NativeCall<std::uint64_t>(kTestNative), 0xAAAAAAAAFFFFFFFEull);

  // Installing a second handler for the same hash replaces the integer answer above.
  host.OnHash(kTestNative, [](sim::NativeContext& call) { call.ReturnFloat(6.5f); });
  EXPECT_EQ(NativeCall<float>(kTestNative), 6.5f);
}

TEST_F(NativeCallTest, APositionIsCopiedFromThreeSlots) {
  host.OnHash(kTestNative,
              [](sim::NativeContext& call) { call.ReturnVector3(-4129.051f, -4326.522f, 1.234f); });
  const Vector3 position = NativeCall<Vector3>(kTestNative);
  EXPECT_EQ(position.x, -4129.051f);
  EXPECT_EQ(position.y, -4326.522f);
  EXPECT_EQ(position.z, 1.234f);
}

// No handler is installed here, so the simulator's default answer of 0 is what gets read.
TEST_F(NativeCallTest, ZeroAnswerReadsAsFalse) { EXPECT_FALSE(NativeCall<bool>(kTestNative)); }

}  // namespace
