/*
 * Builds one text from the tables that also drive the lookups, so a row added to a table shows up
 * in the list without a change here. NameList goes through controls, keys, pad buttons, missions
 * and variants in turn and lays out each line with Row. The small templates take a function that
 * reads a row's name, which lets them serve both the key table and the pad table.
 */
#include "tools/scenario/NameList.h"

#include <cstdio>

#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"
#include "tools/scenario/InputNames.h"

namespace simcmd {
namespace {

std::string Row(std::string_view name, const std::string& rest) {
  char padded[40];
  // The name is a string_view and need not end in a null, so its length is passed along. Two
  // spaces, 31 columns and one space make 34 characters, which fit the buffer with the ending
  // null. A longer name pushes the rest to the right, and past 37 characters snprintf cuts it.
  std::snprintf(padded, sizeof padded, "  %-31.*s ", static_cast<int>(name.size()), name.data());
  return padded + rest + "\n";
}

// The names of the rows of `rows` named `name` that drive a control, joined.
template <typename Rows, typename Name>
std::string ControlsOf(const Rows& rows, std::string_view name, Name nameOf) {
  std::string controls;
  for (const auto& row : rows) {
    // The comparison is exact, case included, which is enough because the names passed in come
    // from the same table.
    if (nameOf(row) != name || row.control.empty()) continue;
    controls += (controls.empty() ? "" : ", ") + std::string(row.control);
  }
  return controls;
}

// Each name of `rows` once, in the table's order.
template <typename Rows, typename Name>
std::vector<std::string_view> Names(const Rows& rows, Name nameOf) {
  std::vector<std::string_view> names;
  for (const auto& row : rows) {
    // Only the name just before is compared, so rows of one key or button must stand next to each
    // other in the table. The three rows of Alt give one entry; were they apart, Alt would be
    // listed more than once.
    if (names.empty() || names.back() != nameOf(row)) names.push_back(nameOf(row));
  }
  return names;
}

// Every key or button of `rows` the game binds to `control`, "Backspace or Esc".
template <typename Rows, typename Name>
std::string BoundTo(const Rows& rows, std::string_view control, Name nameOf,
                    const std::string& none) {
  std::string names;
  for (const auto& row : rows) {
    if (row.control == control) names += (names.empty() ? "" : " or ") + std::string(nameOf(row));
  }
  return names.empty() ? none : names;
}

}  // namespace

std::string NameList() {
  const auto keyName = [](const KeyBinding& row) { return row.key; };
  const auto buttonName = [](const PadBinding& row) { return row.button; };
  std::string out = "Controls, by the game's name (press, hold):\n";
  for (std::string_view control : ControlNames()) {
    out +=
        Row(control, "key " + BoundTo(KeyBindings(), control, keyName, "none") + ", pad button " +
                         BoundTo(PadBindings(), control, buttonName, "none known"));
  }

  out += "\nKeys (press, hold; key KEY down|up), with the controls the game binds to them:\n";
  for (std::string_view key : Names(KeyBindings(), keyName)) {
    char code[16];
    // FindKey cannot return null here, because the key was taken from the table it searches. All
    // rows of a key repeat its code, so the first row is enough: Down prints as 0x28.
    std::snprintf(code, sizeof code, "0x%02X  ", FindKey(key)->virtualKey);
    const std::string controls = ControlsOf(KeyBindings(), key, keyName);
    out += Row(key,
               code + (controls.empty() ? "no control: the menu reads the key itself" : controls));
  }

  out += "\nPad buttons (press, hold), with the controls the game binds to them:\n";
  for (std::string_view button : Names(PadBindings(), buttonName)) {
    const std::string controls = ControlsOf(PadBindings(), button, buttonName);
    out += Row(button, controls.empty() ? "no control the plug-in reads is known to be bound to it"
                                        : controls);
  }
  out += "  (X is the key while the keyboard is in use, the pad button after 'device gamepad')\n";

  out += "\nStory missions (complete), with the edition each puts on the seller's page:\n";
  for (const NewspaperEdition& edition : kNewspaperEditions) {
    out += Row(edition.mission, "Blackwater Ledger No. " + std::to_string(edition.number));
  }

  out += "\nPoints of the game (game POINT kind|unkind, --kind POINT), unkind by default:\n";
  for (const seller::VariantInfo& variant : seller::GameVariants()) {
    out += Row(variant.name, std::string(variant.unkind) + "; kind: " + std::string(variant.kind));
  }
  // This row is written by hand after the loop, since "all" stands for the points together.
  out += Row("all", "every point at once");
  return out;
}

}  // namespace simcmd
