// Probable uniques: the QSOs of a log whose calls few other stations have worked on the same band.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_record.h"
#include "bank/contest_log.h"

namespace kotra::bank {

struct ProbableUnique {
  ContestQso Qso;
  CallCounts InBank{};
};

struct UniqueCheck {
  std::string FileName;
  int QsoCount = 0;
  std::vector<ProbableUnique> Uniques;
};

// In the order of the log: the QSOs whose call the bank holds at most `sensitivity` times on their band.
// `checking` is given each QSO before its call is looked up.
UniqueCheck FindProbablyUniques(const ContestLog& log, const BankRecords& bank, int sensitivity,
                                const std::function<void(const ContestQso&)>& checking);

void SortUniquesByCall(UniqueCheck& check);

// Fills `layout` with the file's name, its QSOs, the probable uniques and their percentage. Needs a QSO.
std::string SummaryOf(const UniqueCheck& check, std::string_view layout);

}  // namespace kotra::bank
