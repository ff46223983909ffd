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

// Prints the four lines, without the gap that follows a row.
void PrintLabelLines(Printout& printout, std::span<const Label> labels, int columnGap);

// Asks, and prints the first row again, until the operator finds that it sits right on the sheet. False when
// the print is to stop, or after a printer fault.
bool RepeatUntilAligned(const Printout& printout, const std::function<Alignment()>& ask,
                        const std::function<void()>& printRow);

}  // namespace kotra
