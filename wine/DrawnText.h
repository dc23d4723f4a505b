#pragma once
// The texts the plug-in drew in a frame, read back from its draw calls, and
// the few questions the end-to-end tests ask of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/CallLog.h"
#include "tests/support/DrawnText.h"

namespace e2e {

using DrawnText = simtest::DrawnText;

// Every text drawn in `frame`, in draw order.
std::vector<DrawnText> TextsDrawnIn(const sim::CallLog& log, int frame);

// The texts of `frame` drawn left-aligned in `font` (row labels: "body").
std::vector<DrawnText> LeftAligned(const std::vector<DrawnText>& texts, std::string_view font);
// The first text of `frame` whose text is exactly `text`.
std::optional<DrawnText> Find(const std::vector<DrawnText>& texts, std::string_view text);
// The row counter's text ("2 of 3") among the texts, or "" when none was drawn.
std::string RowCounter(const std::vector<DrawnText>& texts);

}  // namespace e2e
