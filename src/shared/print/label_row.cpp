#include "shared/print/label_row.h"

#include "shared/text/text.h"

namespace kotra {

bool PrintLabelLines(Printout& printout, std::span<const Label> labels, int columnGap, int testedLines) {
  constexpr int SheetWidth = 240;
  printout.SetWidth(SheetWidth);
  bool isWhole = true;
  for (int line = 0; line < std::ssize(Label{}) && isWhole; ++line) {
    std::string text;
    for (const Label& label : labels.first(labels.size() - 1)) text += label[line] + Blanks(columnGap);
    printout.PrintLine(text + labels.back()[line]);
    isWhole = line >= testedLines || !printout.ErrorFlag();
  }
  printout.SetWidth(DefaultLineWidth);
  return isWhole;
}

bool RepeatUntilAligned(const std::function<Alignment()>& ask, const std::function<bool()>& printRow) {
  while (true) {
    const Alignment answer = ask();
    if (answer != Alignment::PrintAgain) return answer == Alignment::Good;
    // A failed reprint ends the asking; the manual lists it as deliberate: "reprint of the first row fails".
    if (!printRow()) return false;
  }
}

}  // namespace kotra
