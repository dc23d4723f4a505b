#pragma once
// The player's cash, in cents. The cash decrement takes the amount when the
// player has that much, and answers whether it did; cash never goes below 0.
#include <cstdint>
#include <vector>

namespace sim {

class Host;

struct CashTaken {
  int frame = 0;
  std::int32_t cents = 0;
};

class Money {
 public:
  void Install(Host& host);

  std::int32_t cashCents = 10000;  // $100.00
  const std::vector<CashTaken>& taken() const { return taken_; }

 private:
  std::vector<CashTaken> taken_;
};

}  // namespace sim
