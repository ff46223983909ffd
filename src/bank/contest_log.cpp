/*
 * Reduces the text of a result file to the QSOs a bank can count, then turns these into sorted
 * records ready for combining.
 */
#include "bank/contest_log.h"

#include <algorithm>
#include <utility>

#include "shared/log/result_file.h"
#include "shared/text/number.h"
#include "shared/text/shell_sort.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra::bank {

ContestLog ParseContestLog(std::string_view fileName, std::string_view content) {
  // Taken from the raw text, so it is true even for a file whose lines give no QSO.
  ContestLog log{.FileName = std::string(fileName), .HasLines = !SplitLines(content).empty()};
  // Kept on purpose; the manual lists it as deliberate: "takes a result file of any length".
  for (ResultLine& line : ParseResultFile(content)) {
    // The band value is rounded before the lookup, and the place found in BandMeters becomes the
    // band index.
    const auto band = std::ranges::find(BandMeters, RoundHalfEven(line.BandValue));
    if (band == BandMeters.end() || IsBlank(line.Qso.Call)) continue;
    log.Qsos.push_back(
        {line.Qso.Call, static_cast<int>(band - BandMeters.begin()), line.LineNo, std::move(line.Text)});
  }
  return log;
}

// A call worked three times gives three neighbouring records, which CombineDuplicateCalls then
// adds up.
BankRecords SortWorkByCall(const ContestLog& log) {
  BankRecords records;
  for (const ContestQso& qso : log.Qsos) {
    BankRecord record{qso.Call};
    record.BandCounts[qso.Band] = 1;
    records.push_back(record);
  }
  ShellSort(records, &BankRecord::Call);
  return records;
}

}  // namespace kotra::bank
