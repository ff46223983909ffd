// The pages of the log, from which all work on its QSOs starts.
#pragma once

#include "qslmanager/state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// In the QSL service, Enter and F3 open the QSL window and menu. There the callsign prompt and the window
// also follow each other by themselves, so that a pile of cards takes one call and one letter each: the QSL
// chain.
enum class PagesMode { Normal, QslService };

// Returns on Esc. The caller restores the screen.
void LogPages(Ui& ui, ManagerState& state, PagesMode mode);

}  // namespace kotra::qslmanager
