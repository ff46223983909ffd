// The call index: the QSOs of a log in the order of their calls' first six characters, the key.
//
// Positions count from 1. The sorted part comes first; entries appended since the last sort wait behind it,
// and no search sees them. Calls that share a key lie mixed in one run until TimesortCalls orders them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/log/log_file.h"

namespace kotra {

// Positions `First` to `Last`; empty when `Last` is the lower.
struct IndexRange {
  int First = 1;
  int Last = 0;
};

class CallIndex {
 public:
  CallIndex() = default;
  // In record order, with every entry waiting.
  explicit CallIndex(const LogFile& log);

  // From an *.IND file, but only when that fits the log: each record once, with its own key, keys ascending.
  static std::optional<CallIndex> Decode(std::string_view content, const LogFile& log);
  // The *.IND file: for each entry its 16-bit record number and its key.
  std::string Encode() const;

  int Count() const { return static_cast<int>(entries_.size()); }
  int UnsortedTail() const { return Count() - sorted_; }
  int RecordNo(int position) const { return entries_.at(position - 1).RecordNo; }
  const CallText& Call(int position) const { return entries_.at(position - 1).Call; }
  std::string_view CallKey(int position) const;

  // These follow a change of the log. An appended entry waits; a changed one moves to its place unless it
  // waits.
  void Append(const CallText& call);
  void Remove(int recordNo);
  void ChangeCall(int recordNo, const CallText& call);

  void SortCallIndex();
  // Moves the last entry behind all entries whose key is not greater. Sorts everything if more are waiting.
  void SortNewestEntry();
  // Orders each run of the sorted part by whole call, then by date and time.
  void TimesortCalls(const LogFile& log);

  // The sorted entries whose key agrees with as much of `text` as a key holds. Every call that begins with
  // `text` is among them.
  IndexRange CandidatesFor(std::string_view text) const;
  // The first sorted entry whose call is not below `text`; one past the sorted part when there is none.
  int FirstNotBelow(std::string_view text) const;
  // The first sorted entry whose call begins with `text`, or else where `text` would stand; nothing when the
  // sorted part is empty. A blank at the end of `text` asks for a whole call.
  std::optional<int> FindCallInIndex(std::string_view text) const;

 private:
  struct Entry {
    int RecordNo = 0;
    CallText Call;
  };

  std::vector<Entry>::iterator EntryOf(int recordNo);
  void InsertSorted(const Entry& entry);

  std::vector<Entry> entries_;
  int sorted_ = 0;
};

}  // namespace kotra
