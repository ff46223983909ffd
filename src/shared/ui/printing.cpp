/*
 * Connects a printout to the operator: errors go to the error trap, Esc is checked through a
 * callback, and one key answers the alignment question.
 */
#include "shared/ui/printing.h"

#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"

namespace kotra {

Printout StartPrintout(Ui& ui) {
  ShowScreen(ui);  // a slow printer leaves this screen standing
  // Both callbacks keep a reference to `ui`, so it must outlive the printout.
  return {ui.Pc, [&ui](const Error& error) { ErrorTrap(ui, error); }, [&ui] { return EscPressed(ui); }};
}

Alignment AwaitAlignment(Ui& ui) {
  Beep(ui);
  while (true) {
    const Key key = WaitKey(ui);
    if (key == Key::Esc) return Alignment::Stop;
    if (LetterOf(key) == 'Y') return Alignment::Good;
    if (LetterOf(key) == 'N') return Alignment::PrintAgain;
  }
}

}  // namespace kotra
