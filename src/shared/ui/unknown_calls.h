// The search for QSOs whose call belongs to no country.
#pragma once

#include "shared/log/log_file.h"
#include "shared/ui/ui.h"

namespace kotra {

// Lists them a page at a time, and then puts the screen back.
void SearchUnknownCalls(Ui& ui, const LogFile& log);

}  // namespace kotra
