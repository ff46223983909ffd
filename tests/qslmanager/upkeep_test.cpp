#include <sstream>

#include "fixture.h"

namespace kotra::qslmanager {
namespace {

const std::string BlankRecord(78, ' ');

// Each word is a QSO: "B1" has the call QQB and the code 1. The word "-" is what a deletion leaves.
std::string LogOf(const std::string& words) {
  std::string log;
  std::istringstream stream(words);
  for (std::string word; stream >> word;)
    log += word == "-" ? BlankRecord : Record({"QQ" + word.substr(0, word.size() - 1), word.back()});
  return log;
}

void ChangeCall(Session& run, const std::string& call) {
  run.Press({Key::F4, Key::CtrlC}).Type(call).Press(Key::Enter);
}

Session& Merge(Session& run, std::string_view name, bool checkDupes) {
  run.Press(Key::F3).Type("c").Type(name).Press(Key::Enter);
  return run.Press(Key::Down, checkDupes ? 1 : 0).Press(Key::Enter);
}

TEST(Upkeep, AChangedCallMovesToItsPlace) {
  const struct {
    int RecordNo;
    std::string Call;
    std::string After;
  } cases[] = {
      {2, "QQDD", "A1 C3 D4 DD2 E5 -"}, {5, "QQBB", "A1 B2 BB5 C3 D4 -"}, {3, "QQCC", "A1 B2 CC3 D4 E5 -"},
      {1, "QQZ", "B2 C3 D4 E5 Z1 -"},   {5, "QQ0", "05 A1 B2 C3 D4 -"},   {1, "QQCC", "B2 C3 CC1 D4 E5 -"},
      {4, "QQAA", "A1 AA4 B2 C3 E5 -"}, {3, "QQBB", "A1 B2 BB3 D4 E5 -"}, {1, "QQD", "B2 C3 D4 D1 E5 -"},
      {5, "QQB", "A1 B5 B2 C3 D4 -"},
  };
  for (const auto& [recordNo, call, after] : cases) {
    SCOPED_TRACE(after);
    Desk desk(LogOf("A1 B2 C3 D4 E5 -"));
    ChangeCall(desk.Run.Press(Key::Down, recordNo - 1), call);
    EXPECT_EQ(desk.Stored(), LogOf(after));
    EXPECT_EQ(desk.Run.TextAt(1, 43, 11), "     5 Qsos");
  }
}

TEST(Upkeep, OnlyYDeletesAndAnInsertUsesTheBlankRecordAgain) {
  Desk desk(LogOf("A1 B2 C3"));
  Session& run = desk.Run.Press({Key::Down, Key::Del});
  EXPECT_EQ(run.TextAt(10, 20, 20), "Delete Qso #  2    │");
  run.Press(Key::Enter);
  EXPECT_EQ(desk.Stored(), LogOf("A1 B2 C3"));
  EXPECT_TRUE(run.Press(Key::Del).Type("y").HasShown("Deleting..."));
  EXPECT_EQ(desk.Stored(), LogOf("A1 C3 -"));
  run.Press({Key::Enter, Key::Del}).Type("Y");
  EXPECT_EQ(desk.Stored(), LogOf("A1 - -"));
  EXPECT_EQ(desk.CursorRecord(), 1);
  run.Press(Key::Ins).Type("qqz").Press(Key::Enter);
  EXPECT_EQ(desk.Stored().substr(78), LogOf("A1 -"));
}

TEST(Upkeep, LongWorkShowsAWindow) {
  Desk desk(NumberedLog(600));
  ChangeCall(desk.Run, "QA00400X");
  EXPECT_FALSE(desk.Run.HasShown("Swapping...."));
  ChangeCall(desk.Run, "QA00590X");
  EXPECT_TRUE(desk.Run.HasShown("Swapping...."));
  EXPECT_TRUE(desk.Run.Press(Key::Ins).Type("qa0").Press(Key::Enter).HasShown("Inserting.."));
  EXPECT_EQ(desk.Stored(), SortedByCall(desk.Stored()));
}

TEST(Timesort, OrdersEachCallAcrossTheCenturyAndLeavesTheCallsAlone) {
  const auto qso = [](const char* call, const char* date, const char* time = "1200") {
    return Record({.Call = call, .Date = date, .Time = time});
  };
  Desk desk(qso("QZ1", "990101") + qso("QA1", "000101") + qso("QA1", "970101") + qso("QA1", "490101") +
            qso("QA1", "500101") + qso("QA1A", "930101", "0900") + qso("QA1A", "930101", "0859") +
            BlankRecord);
  EXPECT_TRUE(desk.Run.Press(Key::F3).Type("d").HasShown("Swapping..."));
  EXPECT_EQ(desk.Stored(), qso("QZ1", "990101") + qso("QA1", "500101") + qso("QA1", "970101") +
                               qso("QA1", "000101") + qso("QA1", "490101") + qso("QA1A", "930101", "0859") +
                               qso("QA1A", "930101", "0900") + BlankRecord);
}

TEST(Merge, KeepsTheOrderAndFlagsDupesOnRequest) {
  const std::string onCw = Record({.Call = "QQB", .Code = '3', .Mode = "CW"});
  const std::string on40 = Record({.Call = "QQB", .Code = '3', .Band = "  7 MHz"});
  const struct {
    std::string Old;
    std::string Added;
    bool CheckDupes;
    std::string Merged;
  } cases[] = {
      {LogOf("A1 C1 E1 -"), LogOf("B2 D2 F2 G2 - -"), false, LogOf("A1 B2 C1 D2 E1 F2 G2")},
      {LogOf("C1 D1"), LogOf("A2 A2"), true, LogOf("A2 A2 C1 D1")},
      {LogOf("B0 B1 C1"), LogOf("B2 B3"), false, LogOf("B0 B1 B2 B3 C1")},
      {LogOf("B0 B1 C1"), LogOf("B2") + onCw + on40, true, LogOf("B4") + onCw + on40 + LogOf("B0 B1 C1")},
      {LogOf("A1") + onCw + LogOf("B1"), LogOf("B2 C2"), true, LogOf("A1 B4") + onCw + LogOf("B1 C2")},
      {LogOf("A1 Z1 C1"), LogOf("D2 B2"), true, LogOf("A1 D2 B2 Z1 C1")},
  };
  for (int i = 0; const auto& [old, added, checkDupes, merged] : cases) {
    SCOPED_TRACE(i++);
    Desk desk(old);
    desk.Home.Write("NEW.ABC", added);
    auto expected = desk.Home.Contents();
    expected["MY.ABC"] = merged;
    EXPECT_TRUE(Merge(desk.Run, "new", checkDupes).HasShown("Reading..."));
    EXPECT_EQ(desk.Home.Contents(), expected);
    EXPECT_EQ(std::stoi(desk.Run.TextAt(1, 43, 6)), merged.size() / 78);
  }
}

TEST(Merge, LosesNothingOfLogsThatTakeManyReads) {
  const std::string old = SortedByCall(RealisticLog(4000));
  const std::string added = SortedByCall(RealisticLog(1500));
  Desk desk(old);
  desk.Home.Write("NEW.ABC", added);
  Merge(desk.Run, "new", false);
  EXPECT_TRUE(desk.Stored() == SortedByCall(old + added));
}

TEST(Merge, LeavesTheLogAloneWithoutOtherQsos) {
  Desk desk(LogOf("A1 -"));
  desk.Home.Write("NEW.ABC", LogOf("B2"));
  std::filesystem::create_symlink("MY.ABC", desk.Home.Folder / "LINK.ABC");
  auto expected = desk.Home.Contents();
  Session& run = desk.Run;
  const std::string pages = run.Text();
  for (const std::string_view name : {"", "my.abc", "link"})
    EXPECT_EQ(run.Press(Key::F3).Type("C").Type(name).Press(Key::Enter).Text(), pages) << name;
  EXPECT_EQ(run.Press(Key::F3).Type("cnew").Press(Key::Enter).TextAt(7, 24, 11), "to New QSOs");
  EXPECT_EQ(run.Press(Key::Esc).Text(), pages);
  EXPECT_EQ(Merge(run, "none", true).Text(), pages);
  expected["NONE.ABC"] = "";
  EXPECT_EQ(desk.Home.Contents(), expected);
}

TEST(Merge, AFailureLeavesTheOldLogUnderItsNameAndInUse) {
  for (const FileOperation failing : {FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
    Desk desk(LogOf("A1 C1"));
    desk.Home.Write("NEW.ABC", LogOf("B2"));
    const auto before = desk.Home.Contents();
    desk.Home.Files.SetFaultHook([&](FileOperation operation, const std::filesystem::path&) {
      return operation == failing && desk.Home.Has("~0tempxr.y$q") ? ENOSPC : 0;
    });
    EXPECT_EQ(Merge(desk.Run, "new", false).TextAt(13, 29, 21), "   Device I/O Error !");
    EXPECT_EQ(desk.Home.Contents(), before);
    desk.Run.Wait(3s).Press({Key::Right, Key::Alt3});
    EXPECT_EQ(desk.Stored(), LogOf("A1 C3"));
  }
}

}  // namespace
}  // namespace kotra::qslmanager
