/*
 * Takes cash and logs the frame and amount; an amount below 0 or above the balance changes
 * nothing.
 */
#include "sim/world/Money.h"

#include "sim/Host.h"

namespace sim {

void Money::Install(Host& host) {
  host.On("MONEY::_MONEY_DECREMENT_CASH_BALANCE", [this](NativeContext& call) {
    const std::int32_t cents = call.Int(0);
    if (cents < 0 || cents > cashCents) return;
    cashCents -= cents;
    taken_.push_back({call.frame(), cents});
    call.ReturnBool(true);
  });
}

}  // namespace sim
