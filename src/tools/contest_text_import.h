// Contest text logs (*.TXT): a header line, then one QSO a line in fixed columns, without reports.
#pragma once

#include <string_view>
#include <vector>

#include "shared/log/bands.h"
#include "shared/log/qso_record.h"

namespace kotra::tools {

// A QSO for each line that is not blank. An unknown band is `currentBand`, which follows the QSOs.
std::vector<QsoRecord> ParseContestText(std::string_view content, const BandTable& bands, int& currentBand);

}  // namespace kotra::tools
