// The printout of the probable uniques: each one's line of the result file, under a summary.
#pragma once

#include "bank/uniques.h"
#include "shared/print/printout.h"

namespace kotra::bank {

// Stops at Esc and at the first fault.
void PrintUniques(Printout& printout, const UniqueCheck& check);

}  // namespace kotra::bank
