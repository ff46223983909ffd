/*
 * Answers what the log holds on a typed call. Most checks share one walk: the index narrows the
 * text to a range of candidates, a predicate picks the real matches, and their positions are
 * turned into record numbers where the log itself must be read. The search for similar keys goes
 * through the whole index instead, as a wrong character may stand anywhere in the key.
 */
#include "logger/call_checks.h"

#include <algorithm>

#include "shared/country/country_lookup.h"

namespace kotra::logger {
namespace {

// The positions of the first `most` entries that begin with `text` and whose call, trimmed, is `wanted`.
template <typename Predicate>
std::vector<int> PositionsOf(const CallIndex& index, std::string_view text, int most, Predicate wanted) {
  std::vector<int> positions;
  // Kept on purpose; the manual lists it as deliberate: "While automatic sorting is off".
  const IndexRange range = index.CandidatesFor(text);
  // Both ends of the range count, and `most` limits the matches, not the candidates looked at.
  for (int position = range.First; position <= range.Last && std::ssize(positions) < most; ++position) {
    if (wanted(TrimRight(index.Call(position)))) positions.push_back(position);
  }
  return positions;
}

// The added blank asks for entries where the call ends, so that "OH2AB" does not lead to "OH2ABC".
// The predicate still compares the whole call. The call must come without trailing blanks, since
// the logged one is trimmed.
std::vector<int> PositionsOfWholeCall(const CallIndex& index, std::string_view call, int most) {
  return PositionsOf(index, Concat(call, ' '), most,
                     [call](std::string_view logged) { return logged == call; });
}

// The call field must be at least as long as the key. Blanks count as well: "OH2AB " and "OH2AC "
// differ in one place and give 5.
int CountMatchingChars(std::string_view key, std::string_view callField) {
  int count = 0;
  for (std::size_t place = 0; place < key.size(); ++place) count += key[place] == callField[place] ? 1 : 0;
  return count;
}

}  // namespace

// As the records hold them, so that a band name shorter than its field still matches.
bool CheckDupe(const LogFile& log, const CallIndex& index, const QsoForm& form) {
  const QsoRecord typed = RecordOf(form);
  // The index's own count as the limit means that no match is left out. Records are read one by
  // one until the first dupe.
  return std::ranges::any_of(
      PositionsOfWholeCall(index, TrimRight(form.Call), index.Count()),
      [&](int position) { return IsDupeOf(log.Read(index.RecordNo(position)), typed); });
}

// Entries are not merged: a call that stands in three of them takes three of the `most` places.
std::vector<CallText> CallsBeginningWith(const CallIndex& index, std::string_view text, int most) {
  const auto begins = [text](std::string_view logged) { return logged.starts_with(text); };
  std::vector<CallText> calls;
  for (const int position : PositionsOf(index, text, most, begins)) calls.push_back(index.Call(position));
  return calls;
}

std::optional<int> FindWorkedBefore(const CallIndex& index, std::string_view call) {
  const std::vector<int> first = PositionsOfWholeCall(index, call, 1);
  if (first.empty()) return std::nullopt;
  return index.RecordNo(first.front());
}

std::string EarlierNote(const LogFile& log, const CallIndex& index, std::string_view call, int hit) {
  const std::string portable = Concat(call, '/');
  // The slash keeps other stations out: for "OH2AB" it lets in "OH2AB/P" but not "OH2ABC".
  const auto sameStation = [&](std::string_view logged) {
    return logged == call || logged.starts_with(portable);
  };
  NoteText note = log.Read(hit).Note;
  for (const int position : PositionsOf(index, call, index.Count(), sameStation)) {
    // Tested before each read, so the note of `hit` wins when it has one, and no record is read
    // once a note is found.
    if (!IsBlank(note)) break;
    note = log.Read(index.RecordNo(position)).Note;
  }
  return IsBlank(note) ? "" : std::string(note);
}

std::vector<int> RecordsOfCall(const CallIndex& index, std::string_view call, int most) {
  const auto belongs = [call](std::string_view logged) {
    return logged == call || StripMobileSuffix(logged) == call;
  };
  std::vector<int> records;
  for (const int position : PositionsOf(index, call, most, belongs))
    records.push_back(index.RecordNo(position));
  // The matches come in index order, and `most` has already cut them in that order before this
  // puts the record numbers in log order.
  std::sort(records.begin(), records.end());
  return records;
}

std::vector<std::string> SimilarKeys(const CallIndex& index, std::string_view callField, int most) {
  constexpr int LeastMatching = 5;
  std::vector<std::string> keys;
  for (int position = 1; position <= index.Count() && std::ssize(keys) < most; ++position) {
    const std::string_view key = index.CallKey(position);
    // Looks only at the last key kept, which is enough where equal keys are neighbours.
    const bool repeats = !keys.empty() && keys.back() == key;
    if (!repeats && CountMatchingChars(key, callField) >= LeastMatching) keys.emplace_back(key);
  }
  return keys;
}

}  // namespace kotra::logger
