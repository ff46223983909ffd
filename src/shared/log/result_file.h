// Contest result files (*.RES): one QSO a line, in one of three column layouts that the first line reveals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/log/qso_record.h"

namespace kotra {

struct ResultLine {
  int LineNo = 0;  // from 1, blank lines counted
  std::string Text;
  QsoRecord Qso;         // date, time, call, reports and mode; band, note and code are left blank
  double BandValue = 0;  // metres from 160 to 10, megahertz above; not rounded
};

// Empty and all-blank lines are left out.
std::vector<ResultLine> ParseResultFile(std::string_view content);

}  // namespace kotra
