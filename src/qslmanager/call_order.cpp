#include "qslmanager/call_order.h"

#include <algorithm>
#include <compare>
#include <span>
#include <vector>

#include "platform/file_names.h"
#include "shared/log/companion_names.h"

namespace kotra::qslmanager {
namespace {

// The record number that the edited QSO has once the records between have closed its gap.
int PlaceBeside(const NumberedQso& neighbour, const NumberedQso& edited) {
  const bool comesFromBehind = edited.RecordNo > neighbour.RecordNo;
  const bool comesFromBefore = edited.RecordNo < neighbour.RecordNo;
  if (comesFromBehind && edited.Qso.Call > neighbour.Qso.Call) return neighbour.RecordNo + 1;
  if (comesFromBefore && edited.Qso.Call < neighbour.Qso.Call) return neighbour.RecordNo - 1;
  return neighbour.RecordNo;
}

struct Bisection {
  int Low = 1;        // where the search ended: past every record whose call compared below
  NumberedQso Probe;  // the last record read
};

// Halves the records of a log in call order by `compare`, which tells how a record's call stands to the one
// sought, and stops at a record whose call compares equal. Where the order has flaws, the result depends on
// the records read, so both searches read the same ones.
template <typename Compare>
Bisection Bisect(const LogFile& log, const Compare& compare) {
  Bisection search;
  for (int high = log.QsoCount(); search.Low <= high;) {
    search.Probe.RecordNo = search.Low + (high - search.Low) / 2;
    search.Probe.Qso = log.Read(search.Probe.RecordNo);
    const std::strong_ordering order = compare(search.Probe.Qso.Call);
    if (order == 0) break;
    if (order < 0) {
      search.Low = search.Probe.RecordNo + 1;
    } else {
      high = search.Probe.RecordNo - 1;
    }
  }
  return search;
}

// Hands `visit` each run of QSOs with one call.
void ForEachCall(const LogFile& log, const std::function<void(std::span<QsoRecord>)>& visit) {
  std::vector<QsoRecord> run;
  for (LogReader reader(log); !reader.AtEnd(); run.clear()) {
    do {
      run.push_back(reader.Qso());
      reader.Advance();
    } while (!reader.AtEnd() && reader.Qso().Call == run.front().Call);
    visit(run);
  }
}

// Runs are short, and the order that this exchange leaves among QSOs of one minute shows in stored files.
void SortByTime(std::span<QsoRecord> run) {
  if (std::ranges::is_sorted(run, {}, TimeOrderOf)) return;
  for (auto earliest = run.begin(); earliest != run.end(); ++earliest) {
    for (auto other = earliest + 1; other != run.end(); ++other) {
      if (TimeOrderOf(*other) < TimeOrderOf(*earliest)) std::iter_swap(earliest, other);
    }
  }
}

QsoRecord FlaggedIfDupe(QsoRecord qso, std::span<const QsoRecord> oldQsos) {
  if (std::ranges::any_of(oldQsos, [&qso](const QsoRecord& old) { return IsDupeOf(qso, old); }))
    qso.Qsl = QslCode::FlagOff;
  return qso;
}

void WriteMerged(LogWriter& writer, const LogFile& log, const LogFile& added, bool checkDupes) {
  LogReader next(added);
  const auto nextComesBefore = [&](const CallText& call) {
    return !next.AtEnd() && (checkDupes ? next.Qso().Call <= call : next.Qso().Call < call);
  };
  ForEachCall(log, [&](std::span<const QsoRecord> oldQsos) {
    for (; nextComesBefore(oldQsos.front().Call); next.Advance())
      writer.Add(checkDupes ? FlaggedIfDupe(next.Qso(), oldQsos) : next.Qso());
    for (const QsoRecord& qso : oldQsos) writer.Add(qso);
  });
  for (; !next.AtEnd(); next.Advance()) writer.Add(next.Qso());
}

}  // namespace

int FirstNotBelow(const LogFile& log, std::string_view text) {
  // No call counts as equal, so the search goes on left of an equal one and ends at the first of them.
  const auto belowOrNot = [text](const CallText& call) {
    return call.View() < text ? std::strong_ordering::less : std::strong_ordering::greater;
  };
  return Bisect(log, belowOrNot).Low;
}

NumberedQso FindNeighbour(const LogFile& log, const CallText& call) {
  return Bisect(log, [&call](const CallText& probed) { return probed <=> call; }).Probe;
}

void RepositionRecord(LogFile& log, const NumberedQso& edited, const NumberedQso& neighbour) {
  const int from = edited.RecordNo;
  const int to = PlaceBeside(neighbour, edited);
  if (to == from) {
    log.Write(from, edited.Qso);
    return;
  }
  // Of the two ranges around the QSO, the one for the other direction is empty.
  log.Rewrite([&](LogWriter& writer) {
    writer.Keep(1, std::min(from, to) - 1);
    writer.Keep(from + 1, to);
    writer.Add(edited.Qso);
    writer.Keep(to, from - 1);
    writer.Keep(std::max(from, to) + 1, log.QsoCount());
  });
}

void TimesortCalls(LogFile& log) {
  log.Rewrite([&log](LogWriter& writer) {
    ForEachCall(log, [&writer](std::span<QsoRecord> run) {
      SortByTime(run);
      for (const QsoRecord& qso : run) writer.Add(qso);
    });
  });
}

void MergeAbcLog(LogFile& log, const LogFile& added, bool checkDupes) {
  log.RewriteWhole([&](LogWriter& writer) { WriteMerged(writer, log, added, checkDupes); },
                   MergeTemporaryName);
}

}  // namespace kotra::qslmanager
