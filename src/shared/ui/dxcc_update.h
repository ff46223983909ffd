// Building the DXCC statistic from the open log, with its progress and its summary.
#pragma once

#include "shared/log/bands.h"
#include "shared/log/log_file.h"
#include "shared/ui/ui.h"

namespace kotra {

// Does nothing when the log is one of the files that it would write. Puts the screen back.
void BuildDxccStatistic(Ui& ui, const BandTable& bands, const LogFile& log);

}  // namespace kotra
