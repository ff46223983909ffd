/*
 * Looks up the call of each QSO in the bank and keeps the QSOs with few entries there; the result
 * can then be sorted by call and summed up in one line.
 */
#include "bank/uniques.h"

#include "shared/text/format.h"
#include "shared/text/shell_sort.h"

namespace kotra::bank {

UniqueCheck FindProbablyUniques(const ContestLog& log, const BankRecords& bank, int sensitivity,
                                const std::function<void(const ContestQso&)>& checking) {
  UniqueCheck check{.FileName = log.FileName, .QsoCount = static_cast<int>(log.Qsos.size())};
  for (const ContestQso& qso : log.Qsos) {
    checking(qso);
    const CallCounts inBank = CountsOf(bank, qso.Call);
    // With a sensitivity of 2, a call held twice on this band is kept and one held three times is
    // not.
    if (inBank[qso.Band] <= sensitivity) check.Uniques.push_back({qso, inBank});
  }
  return check;
}

void SortUniquesByCall(UniqueCheck& check) {
  ShellSort(check.Uniques, [](const ProbableUnique& unique) { return unique.Qso.Call; });
}

std::string SummaryOf(const UniqueCheck& check, std::string_view layout) {
  const auto uniqueCount = static_cast<double>(check.Uniques.size());
  return Format(layout, check.FileName, check.QsoCount, uniqueCount, 100 * uniqueCount / check.QsoCount);
}

}  // namespace kotra::bank
