// One working day on the real executables and the shipped data, each program going on from the one before.
#include <gmock/gmock.h>

#include "foreign_files.h"
#include "rig/qsos.h"
#include "rig/terminal_session.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;

// One session runs from the log program through the country builder, the log tools and the QSL
// manager and back to the log; domstat, vaultix and kotlabel then get sessions of their own. The
// steps hand their results on through the files of one station folder, so their order matters.
class WorkingDay : public testing::Test {
 protected:
  WorkingDay() {
    station.AddShippedData();
    AddForeignFiles(station);
    // The operator's editor gives the prefix QB to Finland, provided that the terminal is in its normal mode.
    station.Write("editor.sh", "stty -a | grep -q ' icanon' && sed -i '/^Finland/s/;/,QB;/' \"$1\"\n");
  }

  // Throws, which ends the day, when the screen does not come.
  void Expect(std::string_view text) {
    if (!run->WaitFor(text))
      throw std::runtime_error(Concat("no \"", text, "\" on\n", run->Text(), run->ErrorOutput()));
  }

  // emplace destroys the session of an earlier step, if there is one, before it starts the new
  // program in the same folder.
  void Start(const std::string& program, std::string_view firstScreen,
             const std::vector<std::string>& words = {}) {
    run.emplace(station, Launch{program, words, {"VISUAL=/bin/sh editor.sh"}});
    Expect(firstScreen);
  }

  void ExpectEnd() {
    EXPECT_EQ(run->WaitForExit(), 0) << run->ErrorOutput();
    EXPECT_TRUE(run->TerminalIsRestored());
  }

  // Call this while `run` is alive, since its program has to hold the lock. The second call comes
  // after the switch to the log tools and shows that the lock outlasts the switch.
  void ExpectStationLocked() {
    TerminalSession second(station, {.Program = "domstat"});
    EXPECT_EQ(second.WaitForExit(), 1);
    EXPECT_EQ(second.ErrorOutput(), "domstat: another KOTRA program is running in this station folder\n");
  }

  // The calls are typed in small letters and stored in capitals. The screen gives the number of
  // the next QSO, so 3 means that two are in the log.
  void LogQsos() {
    Start("kotra", "Log Writing", {"day.log", "wb"});
    run->Press(Enter).Type("oh2bh\rdl1aa\r");
    Expect("QSO #       3");
    run->Press(Esc);
    Expect("Log Writing");
    EXPECT_THAT(CallsOf(station.Read("DAY.LOG")), ElementsAre("OH2BH", "DL1AA"));
    ExpectStationLocked();
  }

  // The editor script turns the first semicolon of the Finland line into ",QB;". That QB9X then
  // brings up Finland shows that the rebuilt index is in use.
  void AddPrefix() {
    run->Press(F1);
    Expect("I'm indexing");
    EXPECT_TRUE(run->Shows("M E N U"));  // the builder's window stands over the log program's screen
    Expect("Log Writing");
    run->Press(Enter).Type("qb9x").Press(F1);
    Expect("Finland");
    run->Type(" ").Press(CtrlQ);
    Expect("Log Writing");
  }

  void ImportAndCount() {
    run->Press({Up, Up, Enter});
    Expect("KOTRAMAN");
    // Still the inverse set, once that cell is painted.
    EXPECT_TRUE(run->WaitUntil([&] { return run->BackgroundAt(5, 62) == 0xAAAAAA; })) << run->Text();
    ExpectStationLocked();
    // The letter c picks the tool from the menu that F1 opens; in.res is the file name typed into
    // its prompt.
    run->Press({Enter, F1}).Type("cin.res").Press({Enter, Down, Down, Enter, Enter});
    Expect("QB9X");
    run->Press(F1).Type("r");
    Expect("Updated to DXCC");
    EXPECT_THAT(station.Read("DXCCMIX.TXT"), HasSubstr("OH     Finland                 QB9X         930815"));
    run->Type(" ").Press(F1).Type("h").Press(Esc);
    Expect("KOTRAMAN");
    EXPECT_THAT(CallsOf(station.Read("DAY.ABC")), ElementsAre("DL1AA", "OH2BH", "QB9X"));
  }

  void PrintCards() {
    run->Press({Up, Up, Enter});
    Expect("Type Your ABC-logfilename");
    run->Type("day").Press({Enter, Down, Enter, F3}).Type("b");
    Expect("Well Pointed ?");
    run->Type("y");
    // A printout takes the keys that come while it runs.
    ASSERT_TRUE(run->WaitUntil([&] { return !run->Shows("Well Pointed ?"); }));
    run->Press(F5);
    Expect("Germany");
    run->Type(" ").Press(Esc);
    Expect("QSL MANAGER");
    // In the order of calls these are DL1AA, OH2BH and QB9X. Printing turns their codes 0, 0 and 2
    // into 1, 1 and 3, but in this sorted copy alone: DAY.LOG still holds 002 at its end.
    EXPECT_EQ(CodesOf(station.Read("DAY.ABC")), "113");
    EXPECT_THAT(station.TakePrinted(),
                HasSubstr("15-Aug-93   UTC 1200        \r\nBand  14 MHz Rst 599 2x CW  \r\n"));
  }

  void GoBackToTheLog() {
    run->Press({Up, Up, Enter});
    Expect("Type Your Logfilename");
    run->Type("day").Press({Enter, Down, Down, Enter});
    Expect("Log Writing");
    run->Press(Enter);
    Expect("QSO #       4");
    run->Press({CtrlQ, F10, Space});
    ExpectEnd();
    EXPECT_EQ(CodesOf(station.Read("DAY.LOG")), "002");
  }

  void ListDomesticStations() {
    Start("domstat", "Vuosiluku ?", {"DAY.LOG"});
    // A record begins with the year in two digits. Taking it from the log keeps the step
    // independent of the date on which the test runs.
    run->Type(station.Read("DAY.LOG").substr(0, 2) + "  ").Press(Enter);
    Expect("MIXED    1");
    run->Press(F1);
    // The form feed and line end close the list, so Esc is not sent before the printout is
    // complete.
    ASSERT_TRUE(run->WaitUntil([&] { return station.Read("PRINTER.PRN").ends_with("\f\r\n"); }));
    run->Press(Esc);
    ExpectEnd();
    EXPECT_THAT(station.TakePrinted(), HasSubstr("OH2BH"));
  }

  void FeedTheBank() {
    Start("vaultix", "Type Your VaultixName");
    run->Press({Enter, F2, Enter, F3, Enter});
    Expect("1 Propably Uniques");
    run->Press({Esc, F10, Space});
    ExpectEnd();
    EXPECT_EQ(station.Read("BANK.BNK").substr(0, 12), "QB9X        ");
  }

  void CopyLabels() {
    Start("kotlabel", "Labelcode");
    run->Press({Down, Enter}).Type("73").Press({F1, Enter, CtrlC}).Type("2").Press({Enter, Enter});
    // Waiting for just any text works because ListDomesticStations has already taken its own
    // printout away.
    ASSERT_TRUE(run->WaitUntil([&] { return !station.Read("PRINTER.PRN").empty(); }));
    run->Press({F10, Space});
    ExpectEnd();
    // The two copies stand side by side on one line: the first 73 in a field of 36 columns, the
    // second in one of 28, 64 in all.
    EXPECT_THAT(station.TakePrinted(), testing::StartsWith(Fit("73", 36) + Fit("73", 28) + "\r\n"));
  }

  // Declared before `run`, so that the session is destroyed first and its folder after it.
  Station station;
  std::optional<TerminalSession> run;
};

TEST_F(WorkingDay, GoesThroughAllSevenPrograms) {
  LogQsos();
  AddPrefix();
  ImportAndCount();
  PrintCards();
  GoBackToTheLog();
  ListDomesticStations();
  FeedTheBank();
  CopyLabels();
}

}  // namespace
}  // namespace kotra
