// One row of four-line labels, side by side across the sheet.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "shared/print/printout.h"

namespace kotra {

constexpr int LabelWidth = 28;

using Label = std::array<std::string, 4>;

// The operator's answer after a look at the first row.
enum class Alignment { Good, PrintAgain, Stop };

// Prints the four lines, without the gap that follows a row. A fault in one of the first `testedLines` lines
// ends the row there, with ErrorFlag still set; one in a later line is reported and the row goes on. False
// when the row ended early.
bool PrintLabelLines(Printout& printout, std::span<const Label> labels, int columnGap, int testedLines);

// Asks, and prints the first row again, until the operator finds that it sits right on the sheet. False when
// the print is to stop, or when `printRow` reports a printer fault.
bool RepeatUntilAligned(const std::function<Alignment()>& ask, const std::function<bool()>& printRow);

}  // namespace kotra
