// Printing the copies, in the layout that the label code names.
#pragma once

#include "labelcopier/label_job.h"
#include "shared/ui/ui.h"

namespace kotra::labelcopier {

// Prints whole rows, at least one, until the wanted number is reached; Esc and a printer fault stop it. A
// code that the table lacks keeps the layout of the print before.
void PrintCopies(Ui& ui, LabelJob& job);

}  // namespace kotra::labelcopier
