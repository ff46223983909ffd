/*
 * Picks, orders and formats the QSOs that go into derived files, without touching screen or disk
 * output. Sorting works on small keys that point at the QSOs, and the records themselves are
 * copied once, at the end.
 */
#include "tools/derived_logs.h"

#include <cstdint>

#include "shared/text/shell_sort.h"
#include "shared/text/text.h"

namespace kotra::tools {
namespace {

struct TimeSortKey {
  std::int64_t Key = 0;
  // Points into the vector given to InTimeOrder, which must not change before the copies are made.
  const QsoRecord* Qso = nullptr;
};

// YYMMDDHHMM as far as it is digits, blanks left out, behind a 1 from the year 2000 on.
std::int64_t TimeNumber(const QsoRecord& qso) {
  constexpr std::int64_t Century = 10'000'000'000;
  std::int64_t number = 0;
  for (const char character : Concat(qso.Date, qso.Time)) {
    if (character == ' ') continue;
    if (character < '0' || character > '9') break;
    number = number * 10 + (character - '0');
  }
  // 991231 at 2359 gives 9,912,312,359, and 000101 at 0005 gives 10,001,010,005, so the new
  // century sorts behind the old one.
  return IsAfter1999(qso.Date) ? Century + number : number;
}

}  // namespace

std::vector<QsoRecord> SelectQsos(const LogFile& log, const std::function<bool(const QsoRecord&)>& wanted) {
  std::vector<QsoRecord> selected;
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) {
    if (wanted(reader.Qso())) selected.push_back(reader.Qso());
  }
  return selected;
}

std::vector<QsoRecord> InTimeOrder(const std::vector<QsoRecord>& qsos) {
  std::vector<TimeSortKey> keys;
  for (const QsoRecord& qso : qsos) {
    if (!IsBlank(qso.Call)) keys.push_back({TimeNumber(qso), &qso});
  }
  // A shell sort is not stable, so QSOs with the same date and time may change their order.
  ShellSort(keys, &TimeSortKey::Key);

  std::vector<QsoRecord> sorted;
  sorted.reserve(keys.size());
  for (const TimeSortKey& key : keys) sorted.push_back(*key.Qso);
  return sorted;
}

std::string AsciiExportLine(const QsoRecord& qso) {
  std::string line = Concat(qso.Date, ' ', qso.Time, ' ', qso.Call, ' ', qso.RstSent, ' ', qso.RstRcvd, ' ',
                            qso.Band, ' ', qso.Mode, ' ', Trim(qso.Note));
  // A blank note would otherwise leave the separator behind the mode at the end of the line.
  line.resize(TrimmedLength(line));
  return line;
}

}  // namespace kotra::tools
