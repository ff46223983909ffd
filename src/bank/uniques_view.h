// The list of probable uniques, from which SuperCheck and the printout are started.
#pragma once

#include "bank/state.h"
#include "bank/uniques.h"
#include "shared/ui/ui.h"

namespace kotra::bank {

// Needs at least one probable unique. Returns on Esc; the caller restores the screen.
void ViewUniques(Ui& ui, BankState& state, UniqueCheck check);

}  // namespace kotra::bank
