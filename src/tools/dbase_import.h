// dBASE logs (*.DBF): a header of 386 or 387 bytes, then records of 82 bytes.
#pragma once

#include <string_view>
#include <vector>

#include "shared/log/bands.h"
#include "shared/log/qso_record.h"

namespace kotra::tools {

// The records behind the first; a cut-off last one gives a fraction.
double DbaseRecordsAfterFirst(std::string_view content);

// A QSO for each whole record, even without a call. An unknown band is `currentBand`, which follows the QSOs.
std::vector<QsoRecord> ParseDbase(std::string_view content, const BandTable& bands, int& currentBand);

}  // namespace kotra::tools
