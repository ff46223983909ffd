// The three lists on the screen, one at a time.
#pragma once

#include "domstat/state.h"
#include "shared/ui/ui.h"

namespace kotra::domstat {

// Returns on Esc.
void BrowseDomesticLists(Ui& ui, DomStatState& state);

}  // namespace kotra::domstat
