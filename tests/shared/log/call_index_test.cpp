/*
 * Tests the index that keeps a log's record numbers in the order of their calls. Entries are
 * appended at the end and wait there unsorted until SortNewestEntry or a full sort takes them in,
 * so several tests look at both the sorted part and the waiting tail. Most expectations are lists
 * of record numbers by position, both counted from 1.
 */
#include "shared/log/call_index.h"

#include <gmock/gmock.h>

#include "rig/qsos.h"
#include "rig/station.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;
using testing::ElementsAre;

class Index : public testing::Test {
 protected:
  const LogFile& Open(const std::string& content) {
    // The old log object goes before its file is overwritten. The reference returned by an earlier
    // Open is therefore no longer valid.
    log_.reset();
    station_.Write("MY.LOG", content);
    return log_.emplace(station_.Files, "MY.LOG");
  }

  // As QSOs that are stored one by one come to lie.
  static CallIndex Stored(std::initializer_list<std::string_view> calls) {
    CallIndex index;
    for (const std::string_view call : calls) {
      index.Append(CallText(call));
      index.SortNewestEntry();
    }
    return index;
  }

  static std::vector<int> Order(const CallIndex& index) {
    std::vector<int> order;
    for (int position = 1; position <= index.Count(); ++position) order.push_back(index.RecordNo(position));
    return order;
  }

 private:
  Station station_;
  std::optional<LogFile> log_;
};

TEST_F(Index, AFileIsUsedOnlyWhenItFitsTheLog) {
  const LogFile& log = Open(LogOfCalls({"QB1ABC/P", "QA1A", "QB1ABC"}));
  // An entry is a record number, low byte first, and six characters of the call, so QB1ABC/P and
  // QB1ABC look the same here and form one run.
  const std::string good = "\2\0QA1A  \3\0QB1ABC\1\0QB1ABC"s;
  EXPECT_EQ(CallIndex::Decode(good, log).value().Encode(), good);
  // In turn: an entry is missing, record 3 stands twice, a call differs from the log's, the calls
  // are out of order, and the numbers 4 and \xff\xff stand for records that a log of three does
  // not have.
  for (const std::string& stale :
       {"\2\0QA1A  \3\0QB1ABC"s, "\2\0QA1A  \3\0QB1ABC\3\0QB1ABC"s, "\2\0QA1B  \3\0QB1ABC\1\0QB1ABC"s,
        "\3\0QB1ABC\2\0QA1A  \1\0QB1ABC"s, "\2\0QA1A  \3\0QB1ABC\4\0QB1ABC"s,
        "\2\0QA1A  \3\0QB1ABC\xff\xffQB1ABC"s}) {
    EXPECT_FALSE(CallIndex::Decode(stale, log)) << testing::PrintToString(stale);
  }
}

TEST_F(Index, SearchesLookThroughAWholeRunButNotAtWaitingEntries) {
  CallIndex index = Stored({"QD1ABC/P", "QD1ABC", "QD1ABC/P", "QD1AB", "QE1A", "QD1ABC/MM123"});
  ASSERT_THAT(Order(index), ElementsAre(4, 1, 2, 3, 6, 5));
  index.Append(CallText("QA1A"));
  // Positions 2 to 5 are the run of QD1ABC, records 1, 2, 3 and 6. A full call is looked for
  // throughout it: "QD1ABC " gives 3, where record 2 lies, and "QD1ABC/Q ", which is not there,
  // gives 6, the place after the run. QA1A still waits at 7, so its search gives 1, and "Z " gives
  // 7, just past the six sorted entries.
  const std::pair<std::string_view, int> cases[] = {
      {"QD1AB", 1},     {"QD1AB ", 1}, {"QD1ABC ", 3}, {"QD1ABC/P ", 2}, {"QD1ABC/MM123 ", 5},
      {"QD1ABC/Q ", 6}, {"Q ", 1},     {"QA1A ", 1},   {"QE", 6},        {"Z ", 7}};
  for (const auto& [text, position] : cases) EXPECT_EQ(index.FindCallInIndex(text), position) << text;
  EXPECT_EQ(index.FirstNotBelow(""), 1);
  EXPECT_EQ(CallIndex().FindCallInIndex("Q"), std::nullopt);
}

TEST_F(Index, FollowsEditsAndDeletionsAndKeepsWaitingEntriesWaiting) {
  CallIndex index = Stored({"B", "C", "D"});
  index.Append(CallText("A"));
  index.Append(CallText("E"));
  // Record 1 is in the sorted part and moves behind C and D, while record 5 is waiting and keeps
  // its place although AA would sort first.
  index.ChangeCall(1, CallText("Z"));
  index.ChangeCall(5, CallText("AA"));
  EXPECT_THAT(Order(index), ElementsAre(2, 3, 1, 4, 5));
  // This takes a sorted entry, so both waiting ones remain; the next removal takes A from the
  // tail. Numbers above a removed record move down, so AA, stored as 5, ends as 3 and sorts to the
  // front.
  index.Remove(2);
  EXPECT_EQ(index.UnsortedTail(), 2);
  index.Remove(3);
  EXPECT_EQ(index.UnsortedTail(), 1);
  index.SortNewestEntry();
  EXPECT_THAT(Order(index), ElementsAre(3, 2, 1));
}

TEST_F(Index, TheFineSortOrdersEachRunFully) {
  const LogFile& log = Open(Log({{.Date = "490101"},
                                 {"QD1ABC/P"},
                                 {.Date = "000101"},
                                 {.Date = "500101", .Time = "1300"},
                                 {.Date = "500101"},
                                 {"QA1A"}}));
  CallIndex index(log);
  index.SortCallIndex();
  // The fine sort needs the log, since an entry holds neither a date nor the rest of a long call.
  // Years from 50 count as 19xx: records 5 and 4 of 1950 come before record 3 of 2000 and record 1
  // of 2049.
  index.TimesortCalls(log);
  EXPECT_THAT(Order(index), ElementsAre(6, 5, 4, 3, 1, 2));
}

}  // namespace
}  // namespace kotra
