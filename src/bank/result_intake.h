// The two uses of a result file: adding it to the bank, and checking it against the bank.
#pragma once

#include "bank/state.h"
#include "shared/ui/ui.h"

namespace kotra::bank {

// Both ask for the disk, and leave it to the caller to restore the screen.
void AddResFile(Ui& ui, BankFile& bank);
void AnalyzeResFile(Ui& ui, BankState& state);

}  // namespace kotra::bank
