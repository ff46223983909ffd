// The window that sums up the card exchange of a log.
#pragma once

#include "shared/log/log_file.h"
#include "shared/ui/ui.h"

namespace kotra {

// Waits for a key, and then puts the screen back.
void ShowQslServiceData(Ui& ui, const LogFile& log);

}  // namespace kotra
