// Changing the QSL codes of many QSOs in one step.
#pragma once

#include <functional>

#include "shared/log/log_file.h"

namespace kotra::tools {

// Gives `code` to each QSO that `selects` by its record number and its present code: to all of them, or after
// a failure to none. A log in which nothing changes is not written.
void SetQslCodes(LogFile& log, QslCode code, const std::function<bool(int, QslCode)>& selects);

}  // namespace kotra::tools
