/*
 * Passes text to the printer and turns each printer error into a report and a raised flag, so that
 * callers go on or stop by testing the flag.
 */
#include "shared/print/printout.h"

#include <utility>

#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {

Printout::Printout(const Platform& platform, std::function<void(const Error&)> reportFault,
                   std::function<bool()> escPressed)
    : printer_(platform), reportFault_(std::move(reportFault)), escPressed_(std::move(escPressed)) {}

void Printout::Print(std::string_view text) {
  try {
    printer_.Write(text);
  } catch (const Error& error) {
    errorFlag_ = true;
    reportFault_(error);
  }
}

void Printout::PrintLine(std::string_view text) { Print(Concat(text, LineEnd)); }

void Printout::PrintEmptyLines(int count) {
  for (int i = 0; i < count; ++i) PrintLine();
}

bool Printout::CancelOnEsc() {
  if (!EscPressed()) return false;
  // A fault while the cancel byte is sent raises the flag too, but the answer is still true.
  PrintLine("\x18");
  return true;
}

}  // namespace kotra
