// The simulated player's cash: the decrement the purchase calls takes what
// the player has, and no more.
#include "host/NativeCall.h"
#include "sim/NativeCatalog.h"
#include "tests/support/SimTest.h"

namespace {

// Calls the cash native against a preset balance and checks both the balance left and the native's
// logged result.
class CashTest : public simtest::SimTest {};

TEST_F(CashTest, TheCashNeverGoesBelowZero) {
  struct Case {
    const char* name;
    std::int32_t cashCents;
    std::int32_t takenCents;
    std::int32_t leftCents;
    bool taken;
  };
  // A refused decrement takes nothing at all: 5 minus 25 stays 5 with result 0, while 25 minus 25
  // reaches 0 with result 1.
  const Case cases[] = {
      {"less than the player has", 30, 25, 5, true},
      {"all the player has", 25, 25, 0, true},
      {"more than the player has", 5, 25, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().money.cashCents = c.cashCents;
    NativeCall(sim::NativeHashOf("MONEY::_MONEY_DECREMENT_CASH_BALANCE"), c.takenCents);
    EXPECT_EQ(world().money.cashCents, c.leftCents);
    ASSERT_FALSE(log().Named("MONEY::_MONEY_DECREMENT_CASH_BALANCE").empty());
    // The log grows across the cases, so the last call is this case's.
    EXPECT_EQ(log().Named("MONEY::_MONEY_DECREMENT_CASH_BALANCE").back()->result,
              c.taken ? 1u : 0u);
  }
}

}  // namespace
