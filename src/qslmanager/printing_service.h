// The menu of listings, which also offers the merge and the time sort.
#pragma once

#include "shared/log/log_file.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// Takes one key. The caller restores the screen.
void PrintingServiceMenu(Ui& ui, LogFile& log);

}  // namespace kotra::qslmanager
