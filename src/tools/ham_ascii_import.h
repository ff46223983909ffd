// HAM ASCII contest logs (*.ASC): one QSO an item, with the number of the contest day in place of a date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/log/qso_record.h"

namespace kotra::tools {

// The day after `date`, both as YYMMDD. A date that the calendar lacks is counted on as it stands.
std::string NextContestDate(std::string_view date);

// A QSO for each item that has a call. An unknown band is that of the item before.
std::vector<QsoRecord> ParseHamAscii(std::string_view content, std::string_view firstDate);

}  // namespace kotra::tools
