// One list on paper, with the totals of all three.
#pragma once

#include "domstat/state.h"
#include "shared/print/printout.h"

namespace kotra::domstat {

// Prints `state.CurrentList`; of an empty list only the heading.
void PrintDomesticList(Printout& printout, const DomStatState& state);

}  // namespace kotra::domstat
