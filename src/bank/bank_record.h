// The calls of a bank with their QSO counts: their 24 bytes, and searching and merging lists in call order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bank/band_counts.h"
#include "shared/log/qso_record.h"

namespace kotra::bank {

struct BankRecord {
  CallText Call;
  CallCounts BandCounts{};
};

using BankRecords = std::vector<BankRecord>;

// A cut-off last record is ignored.
BankRecords DecodeBank(std::string_view content);
std::string EncodeBank(const BankRecords& records);

// The six counts, five columns each. One too wide to keep a blank before it is shown in thousands, as "32k".
std::string CountColumns(const CallCounts& counts);

// The index of the first call that does not sort before `text`; the size of the list when all do.
int FirstCallFrom(const BankRecords& sorted, std::string_view text);
// All 0 for a call that the list does not hold.
CallCounts CountsOf(const BankRecords& sorted, const CallText& call);

// One record for each call, with the sum of its counts.
BankRecords CombineDuplicateCalls(const BankRecords& sorted);
// The calls of both lists in order, with the sum of the counts where both hold a call.
BankRecords MergeRecords(const BankRecords& held, const BankRecords& added);

}  // namespace kotra::bank
