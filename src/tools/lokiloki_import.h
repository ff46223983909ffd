// LokiLoki logs: one QSO a line in fixed columns, with the frequency in megahertz.
#pragma once

#include <string_view>
#include <vector>

#include "shared/log/qso_record.h"

namespace kotra::tools {

// A QSO for each line that has a call.
std::vector<QsoRecord> ParseLokiLoki(std::string_view content);

}  // namespace kotra::tools
