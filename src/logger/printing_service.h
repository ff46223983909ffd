// The two menus behind F3 in the log pages. Each runs one job, and then puts the screen back.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// Listings, the callsign-sorted copy and the fine sort.
void PrintingServiceMenu(Ui& ui, LoggerState& state);
// Labels, QSL reports and the QSL data.
void QslServiceMenu(Ui& ui, LoggerState& state);

}  // namespace kotra::logger
