/*
 * Finds the bank calls that one call may be a miscopy of, by comparing it with each record in turn
 * until enough are found.
 */
#include "bank/similar_calls.h"

#include "shared/text/text.h"

namespace kotra::bank {
namespace {

// Reads `other` at every index of `call`, so it must be at least as long.
int DifferingPlaces(std::string_view call, std::string_view other) {
  int places = 0;
  for (std::size_t i = 0; i < call.size(); ++i) places += call[i] != other[i] ? 1 : 0;
  return places;
}

int CodeSum(std::string_view call) {
  int sum = 0;
  for (const char character : call) sum += static_cast<unsigned char>(character);
  return sum;
}

// Looser than a true permutation: a doubled character may stand for two others whose codes have the same sum.
bool LooksRearranged(std::string_view call, std::string_view other) {
  // "BBB" passes against "ABC", as both sums are 198 and B occurs in it; the other way round
  // fails, because A does not occur in "BBB".
  return CodeSum(call) == CodeSum(other) && call.find_first_not_of(other) == std::string_view::npos;
}

}  // namespace

bool IsSimilarCall(const CallText& call, const CallText& other) {
  const int differing = DifferingPlaces(call, other);
  if (differing == 0) return false;
  return differing == 1 || LooksRearranged(call, other) || Contains(other, TrimLeft(call));
}

std::vector<CallText> SimilarCalls(const BankRecords& bank, const CallText& call, int most) {
  std::vector<CallText> calls;
  for (const BankRecord& record : bank) {
    // Tested before the comparison, so a limit of 0 gives an empty list.
    if (std::ssize(calls) == most) break;
    if (IsSimilarCall(call, record.Call)) calls.push_back(record.Call);
  }
  return calls;
}

}  // namespace kotra::bank
