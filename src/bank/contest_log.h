// What the bank takes from a contest result file: the call and the band of each QSO.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_record.h"

namespace kotra::bank {

struct ContestQso {
  CallText Call;
  int Band = 0;  // an index of BandMeters
  int LineNo = 0;
  std::string Line;
};

struct ContestLog {
  std::string FileName;
  bool HasLines = false;
  std::vector<ContestQso> Qsos;  // in the order of the file
};

// Lines without a call, and those of any other band than the six, give no QSO.
ContestLog ParseContestLog(std::string_view fileName, std::string_view content);

// A record for each QSO, with a count of 1 on its band, in call order.
BankRecords SortWorkByCall(const ContestLog& log);

}  // namespace kotra::bank
