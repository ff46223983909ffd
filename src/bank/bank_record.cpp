/*
 * Converts the bank's bytes to records and back, and searches, combines and merges lists of them.
 * The search and both list operations make one ordered pass or a binary search, so they rely on
 * their input being sorted by call and do not check it.
 */
#include "bank/bank_record.h"

#include <algorithm>

#include "shared/text/fields.h"
#include "shared/text/format.h"

namespace kotra::bank {
namespace {

// The six 16-bit counts take 12 of these bytes, which leaves 12 for the call.
constexpr std::size_t BankRecordSize = 24;

void AddCounts(BankRecord& record, const BankRecord& other) {
  for (int band = 0; band < BandCount; ++band) AddToCount(record.BandCounts[band], other.BandCounts[band]);
}

}  // namespace

BankRecords DecodeBank(std::string_view content) {
  return DecodeRecords(content, BankRecordSize, [](FieldReader& fields) {
    BankRecord record{fields.Text<CallText::Width>()};
    for (std::int16_t& count : record.BandCounts) count = fields.Int16();
    return record;
  });
}

std::string EncodeBank(const BankRecords& records) {
  std::string bytes;
  bytes.reserve(records.size() * BankRecordSize);
  for (const BankRecord& record : records) {
    bytes.append(record.Call);
    for (const std::int16_t count : record.BandCounts) AppendInt16(bytes, count);
  }
  return bytes;
}

std::string CountColumns(const CallCounts& counts) {
  std::string columns;
  for (const std::int16_t count : counts) {
    // 9999 gives " 9999" and is kept; 12345 fills all five columns, so it becomes "  12k", with
    // the rest of the division dropped.
    const std::string exact = Format("#####", count);
    // A wider one would touch its neighbour; in thousands it keeps a blank before it and stays under its
    // heading. The operator sees this; the manual lists it as deliberate: "A bank count of 10,000 or more".
    columns += exact.front() == ' ' ? exact : Format(" ###k", count / 1000);
  }
  return columns;
}

// A binary search: in a list of AA1A, DL1A and K1A, the text "D" gives 1, and "Z" gives 3, which
// is not a valid index.
int FirstCallFrom(const BankRecords& sorted, std::string_view text) {
  const auto first = std::partition_point(
      sorted.begin(), sorted.end(), [text](const BankRecord& record) { return record.Call.View() < text; });
  return static_cast<int>(first - sorted.begin());
}

CallCounts CountsOf(const BankRecords& sorted, const CallText& call) {
  const int index = FirstCallFrom(sorted, call);
  // The size is tested first, because the search may return the index past the end. A call that is
  // only the next one in order fails the second test and gives zeros.
  return index < std::ssize(sorted) && sorted[index].Call == call ? sorted[index].BandCounts : CallCounts{};
}

// Comparing with the last record kept is enough, because sorting puts equal calls side by side.
BankRecords CombineDuplicateCalls(const BankRecords& sorted) {
  BankRecords combined;
  for (const BankRecord& record : sorted) {
    if (!combined.empty() && combined.back().Call == record.Call) {
      AddCounts(combined.back(), record);
    } else {
      combined.push_back(record);
    }
  }
  return combined;
}

// Held A 2, C 1 and added B 1, C 3 give A 2, B 1, C 4. Each call may occur only once in the added
// list; a repeated one would stay as two records.
BankRecords MergeRecords(const BankRecords& held, const BankRecords& added) {
  BankRecords merged;
  merged.reserve(held.size() + added.size());
  auto next = held.begin();
  for (const BankRecord& record : added) {
    while (next != held.end() && next->Call < record.Call) merged.push_back(*next++);
    merged.push_back(record);
    if (next != held.end() && next->Call == record.Call) AddCounts(merged.back(), *next++);
  }
  merged.insert(merged.end(), next, held.end());
  return merged;
}

}  // namespace kotra::bank
