// The simulated player's cash: the decrement the purchase calls takes what
// the player has, and no more.
#include "host/NativeCall.h"
#include "sim/NativeCatalog.h"
#include "tests/support/SimTest.h"

namespace {

class CashTest : public simtest::SimTest {};

TEST_F(CashTest, TheCashNeverGoesBelowZero) {
  world().money.cashCents = 30;
  NativeCall(sim::NativeHashOf("MONEY::_MONEY_DECREMENT_CASH_BALANCE"), 25);
  NativeCall(sim::NativeHashOf("MONEY::_MONEY_DECREMENT_CASH_BALANCE"), 25);
  EXPECT_EQ(world().money.cashCents, 5);
  ASSERT_EQ(log().Named("MONEY::_MONEY_DECREMENT_CASH_BALANCE").size(), 2u);
  EXPECT_EQ(log().Named("MONEY::_MONEY_DECREMENT_CASH_BALANCE")[1]->result, 0u) << "refused";
}

}  // namespace
