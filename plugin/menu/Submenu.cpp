/*
 * Builds the rows of a page, each add operation filling in what is special to its kind before
 * AppendRow numbers the row and hands it to the page, which owns it from then on while the caller
 * gets a borrowed pointer.
 */
#include "menu/Submenu.h"

#include <utility>

namespace {

// The steps every add operation shares: the row's place is the page's row
// count, its label and description are copied, and the page takes it.
template <typename Row>
Row* AppendRow(std::vector<std::unique_ptr<Option>>& rows, std::unique_ptr<Row> row,
               const std::string& text, const std::string& footer) {
  // Read before the push, so the first row gets 0 and rowIndex equals the position in rows, which
  // drawing relies on to find the slot.
  row->rowIndex = static_cast<std::int32_t>(rows.size());
  row->text = text;
  row->footer = footer;
  // Taken before the move empties row; it stays good when the vector grows, since only the owning
  // pointers move.
  Row* added = row.get();
  rows.push_back(std::move(row));
  return added;
}

}  // namespace

Submenu::~Submenu() {
  // The vector itself promises no order of destruction for its elements.
  for (auto& row : rows) row.reset();
}

RegularOption* Submenu::AddRegularOption(const std::string& text, const std::string& footer,
                                         Action action) {
  auto row = std::make_unique<RegularOption>();
  row->action = std::move(action);
  return AppendRow(rows, std::move(row), text, footer);
}

BoolOption* Submenu::AddBoolOption(const std::string& text, const std::string& footer, bool* flag,
                                   Action action) {
  auto row = std::make_unique<BoolOption>();
  row->action = std::move(action);
  row->boundFlag = flag;
  return AppendRow(rows, std::move(row), text, footer);
}

VectorOption* Submenu::AddVectorOption(const std::string& text, const std::string& footer,
                                       std::vector<std::string> values, Action action) {
  auto row = std::make_unique<VectorOption>();
  row->action = std::move(action);
  // Must precede SetValueIndex, which ignores an index outside values and would leave currentValue
  // empty.
  row->values = std::move(values);
  row->SetValueIndex(0);  // the first value; with no values it stays at 0 and empty
  return AppendRow(rows, std::move(row), text, footer);
}

VectorOption* Submenu::AddNumericVectorOption(const std::string& text, const std::string& footer,
                                              std::int32_t count, const std::string& prefix,
                                              const std::string& suffix, Action action) {
  std::vector<std::string> values;
  // A negative count would turn into a huge size here; the loop then adds nothing, giving a picker
  // without values.
  if (count > 0) values.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    values.push_back(prefix + std::to_string(i) + suffix);
  }
  return AddVectorOption(text, footer, std::move(values), std::move(action));
}

SubmenuOption* Submenu::AddSubmenuOption(const std::string& text, const std::string& footer,
                                         std::int32_t targetId) {
  auto row = std::make_unique<SubmenuOption>();
  row->targetId = targetId;
  return AppendRow(rows, std::move(row), text, footer);
}
