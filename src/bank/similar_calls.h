// The calls that a mis-copied call may really have been.
#pragma once

#include <vector>

#include "bank/bank_record.h"

namespace kotra::bank {

// True when `other` differs in one place, has the same characters in another order, or is `call` with fewer
// leading blanks. No call is similar to itself.
bool IsSimilarCall(const CallText& call, const CallText& other);

// The first `most` of them in the bank.
std::vector<CallText> SimilarCalls(const BankRecords& bank, const CallText& call, int most);

}  // namespace kotra::bank
