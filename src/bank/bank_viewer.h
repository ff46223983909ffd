// The bank viewer: the calls of the bank with their counts, a page at a time.
#pragma once

#include "bank/state.h"
#include "shared/ui/ui.h"

namespace kotra::bank {

// Returns on Esc. The caller restores the screen.
void ViewBank(Ui& ui, BankState& state);

}  // namespace kotra::bank
