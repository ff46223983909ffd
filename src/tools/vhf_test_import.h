// VHF/UHF test logs (*.TES): records of 80 bytes, of which the first is a header. They have no year.
#pragma once

#include <string_view>
#include <vector>

#include "shared/log/qso_record.h"

namespace kotra::tools {

// A QSO in `year` for each whole record that has a call.
std::vector<QsoRecord> ParseVhfTest(std::string_view content, int year);

}  // namespace kotra::tools
