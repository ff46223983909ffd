#include "shared/print/label_row.h"

#include "shared/text/text.h"

namespace kotra {

void PrintLabelLines(Printout& printout, std::span<const Label> labels, int columnGap) {
  constexpr int SheetWidth = 240;
  printout.SetWidth(SheetWidth);
  for (std::size_t line = 0; line < std::tuple_size_v<Label>; ++line) {
    for (const Label& label : labels.first(labels.size() - 1))
      printout.Print(label[line] + Blanks(columnGap));
    printout.PrintLine(labels.back()[line]);
  }
  printout.SetWidth(DefaultLineWidth);
}

bool RepeatUntilAligned(const Printout& printout, const std::function<Alignment()>& ask,
                        const std::function<void()>& printRow) {
  // A reprint that fails ends the asking. Kept on purpose: see the manual's list of deliberate behaviour.
  while (!printout.ErrorFlag()) {
    const Alignment answer = ask();
    if (answer != Alignment::PrintAgain) return answer == Alignment::Good;
    printRow();
  }
  return false;
}

}  // namespace kotra
