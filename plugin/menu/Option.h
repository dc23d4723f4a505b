#pragma once
// The rows of a menu page. Every row carries a label, a description and an
// optional action, and kind flags: the flags, not the run-time class, decide
// how input and drawing treat a row, which then view it as its class to reach
// the members of its kind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Option {
 public:
  virtual ~Option() = default;

  std::function<void()> action;  // may be empty
  std::string text;              // the row's label
  std::string footer;            // drawn at the bottom while the row is selected; may be empty
  bool isRegular = false;
  bool isBool = false;
  bool isVector = false;
  bool isSubmenu = false;
  bool isUnselectable = false;  // a caption: stepped over, drawn centred, no footer
  std::int32_t rowIndex = 0;    // position within the page, from 0
};

// Each row class sets its own kind flag, so a row is always of the kind it says.

// A plain action.
class RegularOption : public Option {
 public:
  RegularOption() { isRegular = true; }
};

// An on/off switch shown as a tick box; select flips the bound flag. The row
// neither owns nor copies the flag, which must outlive it.
class BoolOption : public Option {
 public:
  BoolOption() { isBool = true; }

  bool* boundFlag = nullptr;
};

// A value picker stepping through `values`. `currentValue` is always a copy
// of values[valueIndex], or empty while there are no values: the picker moves
// only through SetValueIndex, which keeps the two together.
class VectorOption : public Option {
 public:
  VectorOption() { isVector = true; }

  // Moves to entry `index` of `values` and copies it into `currentValue`. An
  // index outside `values` changes neither.
  void SetValueIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return;
    valueIndex = index;
    currentValue = values[static_cast<std::size_t>(index)];
  }

  std::vector<std::string> values;
  std::int32_t valueIndex = 0;
  std::string currentValue;
};

// A link: select opens the page `targetId`.
class SubmenuOption : public Option {
 public:
  SubmenuOption() { isSubmenu = true; }

  std::int32_t targetId = 0;
};
