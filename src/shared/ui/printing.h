// The operator's side of a printout: its error messages, its Esc key and the question about the labels.
#pragma once

#include "shared/print/label_row.h"
#include "shared/print/printout.h"
#include "shared/ui/ui.h"

namespace kotra {

Printout StartPrintout(Ui& ui);

// Beeps and waits for Y, N or Esc; the caller has drawn the question.
Alignment AwaitAlignment(Ui& ui);

}  // namespace kotra
