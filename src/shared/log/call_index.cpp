/*
 * Keeps one entry for each QSO of a log, its record number and whole call, and finds calls by
 * binary search over their first six characters. The first `sorted_` entries are in key order;
 * Append adds behind them, and the searches do not see such an entry until SortCallIndex or
 * SortNewestEntry has run. Within equal keys the order is free until TimesortCalls settles it.
 * Remove and ChangeCall keep the sorted part in order, so no new sort is needed after them.
 */
#include "shared/log/call_index.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "shared/text/fields.h"
#include "shared/text/shell_sort.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr int KeyWidth = 6;
constexpr std::size_t CallIndexRecordSize = 8;

struct CallIndexRecord {
  int RecordNo = 0;
  FixedText<KeyWidth> CallKey;
};

std::string_view KeyOf(const CallText& call) { return call.View().substr(0, KeyWidth); }

// The key as a number that orders as the text does, and compares much faster.
std::uint64_t KeyValue(const CallText& call) {
  const auto byte = [&call](int place) -> std::uint64_t {
    // Without the cast a character above 127 could turn negative and spoil the bytes beside it.
    return static_cast<unsigned char>(call.View()[place]);
  };
  return byte(0) << 40 | byte(1) << 32 | byte(2) << 24 | byte(3) << 16 | byte(4) << 8 | byte(5);
}

}  // namespace

CallIndex::CallIndex(const LogFile& log) {
  entries_.reserve(log.QsoCount());
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) Append(reader.Qso().Call);
}

std::optional<CallIndex> CallIndex::Decode(std::string_view content, const LogFile& log) {
  const auto records = DecodeRecords(content, CallIndexRecordSize, [](FieldReader& fields) {
    return CallIndexRecord{fields.Int16(), fields.Text<KeyWidth>()};
  });
  if (std::ssize(records) != log.QsoCount()) return std::nullopt;

  // The file holds only six characters of a call, so the whole calls come from the log.
  const CallIndex inRecordOrder(log);
  std::vector<bool> seen(records.size());
  CallIndex index;
  index.entries_.reserve(records.size());
  for (const CallIndexRecord& record : records) {
    // As the counts are equal, refusing a repeated number also proves that none is missing.
    if (record.RecordNo < 1 || record.RecordNo > log.QsoCount() || seen[record.RecordNo - 1])
      return std::nullopt;
    seen[record.RecordNo - 1] = true;
    const Entry& entry = inRecordOrder.entries_[record.RecordNo - 1];
    const bool ascending =
        index.entries_.empty() || KeyValue(index.entries_.back().Call) <= KeyValue(entry.Call);
    if (record.CallKey != KeyOf(entry.Call) || !ascending) return std::nullopt;
    index.entries_.push_back(entry);
  }
  index.sorted_ = index.Count();
  return index;
}

std::string CallIndex::Encode() const {
  std::string content;
  content.reserve(entries_.size() * CallIndexRecordSize);
  for (const Entry& entry : entries_) {
    AppendInt16(content, entry.RecordNo);
    content += KeyOf(entry.Call);
  }
  return content;
}

std::string_view CallIndex::CallKey(int position) const { return KeyOf(Call(position)); }

void CallIndex::Append(const CallText& call) { entries_.push_back({Count() + 1, call}); }

void CallIndex::Remove(int recordNo) {
  const auto removed = EntryOf(recordNo);
  if (removed - entries_.begin() < sorted_) --sorted_;
  entries_.erase(removed);
  for (Entry& entry : entries_) {
    // Later QSOs move up in the log: after record 3 goes, 4 becomes 3 and 5 becomes 4.
    if (entry.RecordNo > recordNo) --entry.RecordNo;
  }
}

void CallIndex::ChangeCall(int recordNo, const CallText& call) {
  const auto entry = EntryOf(recordNo);
  // An entry in the unsorted tail has no order to keep, and an equal key leaves the order by key
  // as it is.
  if (entry - entries_.begin() >= sorted_ || KeyOf(entry->Call) == KeyOf(call)) {
    entry->Call = call;
    return;
  }
  entries_.erase(entry);
  // InsertSorted searches the first `sorted_` entries, so the count must fall before it runs.
  --sorted_;
  InsertSorted({recordNo, call});
}

void CallIndex::SortCallIndex() {
  ShellSort(entries_, [](const Entry& entry) { return KeyValue(entry.Call); });
  sorted_ = Count();
}

void CallIndex::SortNewestEntry() {
  if (UnsortedTail() > 1) {
    SortCallIndex();
  } else if (UnsortedTail() == 1) {
    const Entry newest = entries_.back();
    entries_.pop_back();
    InsertSorted(newest);
  }
}

void CallIndex::TimesortCalls(const LogFile& log) {
  std::vector<TimeOrderKey> times;
  times.reserve(log.QsoCount());
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) times.push_back(TimeOrderOf(reader.Qso()));
  // The record number comes last, so that no two entries are equal and std::sort, which is not
  // stable, has one possible result.
  const auto comesFirst = [&times](const Entry& a, const Entry& b) {
    return std::tie(a.Call, times[a.RecordNo - 1], a.RecordNo) <
           std::tie(b.Call, times[b.RecordNo - 1], b.RecordNo);
  };

  const auto end = entries_.begin() + sorted_;
  for (auto run = entries_.begin(); run != end;) {
    const std::uint64_t key = KeyValue(run->Call);
    const auto runEnd =
        std::find_if(run, end, [key](const Entry& entry) { return KeyValue(entry.Call) != key; });
    // Sorts inside one run of equal keys, so the order by key that the searches need stays intact.
    std::sort(run, runEnd, comesFirst);
    run = runEnd;
  }
}

IndexRange CallIndex::CandidatesFor(std::string_view text) const {
  const std::string_view wanted = text.substr(0, KeyWidth);
  const auto beginning = [&wanted](const Entry& entry) { return entry.Call.View().substr(0, wanted.size()); };
  const auto end = entries_.begin() + sorted_;
  const auto first = std::partition_point(entries_.begin(), end,
                                          [&](const Entry& entry) { return beginning(entry) < wanted; });
  const auto past =
      std::partition_point(first, end, [&](const Entry& entry) { return beginning(entry) == wanted; });
  // Positions count from 1. With four calls that begin with DJ, DL, DL and F, the text "DL" gives
  // 2 to 3, and "E" gives 4 to 3, an empty range whose First is where it would stand.
  return {static_cast<int>(first - entries_.begin()) + 1, static_cast<int>(past - entries_.begin())};
}

int CallIndex::FirstNotBelow(std::string_view text) const {
  const IndexRange range = CandidatesFor(text);
  int position = range.First;
  while (position <= range.Last && Call(position).View() < TrimRight(text)) ++position;
  return position;
}

std::optional<int> CallIndex::FindCallInIndex(std::string_view text) const {
  if (sorted_ == 0) return std::nullopt;
  const IndexRange range = CandidatesFor(text);
  for (int position = range.First; position <= range.Last; ++position) {
    // The added blank lets a text match that is one blank longer than the call.
    if (Concat(Call(position), ' ').starts_with(text)) return position;
  }
  // May be one past the last sorted entry, when the text lies behind them all.
  return FirstNotBelow(text);
}

std::vector<CallIndex::Entry>::iterator CallIndex::EntryOf(int recordNo) {
  const auto entry = std::ranges::find(entries_, recordNo, &Entry::RecordNo);
  if (entry == entries_.end()) throw Error(ErrorNumber::IndexOutOfRange, "call index", "no such record");
  return entry;
}

void CallIndex::InsertSorted(const Entry& entry) {
  // With <= the new entry goes behind those that have an equal key.
  const auto place =
      std::partition_point(entries_.begin(), entries_.begin() + sorted_,
                           [&](const Entry& other) { return KeyValue(other.Call) <= KeyValue(entry.Call); });
  entries_.insert(place, entry);
  ++sorted_;
}

}  // namespace kotra
