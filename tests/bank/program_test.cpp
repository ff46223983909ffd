/*
 * Checks the program around the viewer: choosing a bank by name, the main screen with its
 * statistics, sensitivity and buttons, deleting a bank, and one run of the whole in a terminal.
 * The other tests call BankMain in a Session and read screen and files straight after each key,
 * while the terminal run has to wait for each text it expects. Opening a bank creates the files it
 * lacks, so file comparisons must reckon with an empty bank or configuration. A changed
 * sensitivity is written on leaving with F10, not at the key press.
 */
#include <gmock/gmock.h>

#include "fixture.h"
#include "rig/terminal_session.h"

namespace kotra::bank {
namespace {

using namespace rig;
using namespace std::literals;
using Files = std::map<std::string, std::string>;

TEST(BankPrompt, OpensTheNamedBankAndItsConfiguration) {
  // The name loses its leading blank, is raised to capitals and gets .BNK if it has no dot. With
  // "test." the dot means no extension, so the bank is the file TEST, though the screen still
  // shows the dot.
  const struct {
    std::string Typed, Shown, Bank, Config;
  } cases[] = {{"", "BANK.BNK", "BANK.BNK", "BANK.CFG"},
               {" test", "TEST.BNK", "TEST.BNK", "TEST.CFG"},
               {"test.dat", "TEST.DAT", "TEST.DAT", "TEST.CFG"},
               {"test.", "TEST.   ", "TEST", "TEST.CFG"}};
  for (const auto& [typed, shown, bank, config] : cases) {
    Station station;
    Session run(station, BankMain);
    EXPECT_EQ(run.TextAt(19, 30, 21), "Type Your VaultixName");
    EXPECT_EQ(run.Type(typed).Press(Key::Enter).TextAt(6, 6, 8), shown);
    // Comparing the whole map also shows that no other file was made.
    EXPECT_EQ(station.Contents(), (Files{{bank, ""}, {config, ""}}));
  }
}

TEST(BankPrompt, ABadNameAsksAgainAndEscEnds) {
  Station station;
  station.Write("OLD.BNK", "");
  station.Write("OLD.CFG", Config(1, 2, {}, 3));
  const Files before = station.Contents();
  Session run(station, BankMain);
  EXPECT_EQ(run.TextAt(1, 1, 23), "OLD.BNK                ");
  // A configuration's own name and a wildcard are both refused.
  for (const char* name : {"old.cfg", "a*b"}) {
    EXPECT_EQ(run.Type(name).Press(Key::Enter).TextAt(13, 28, 25), "│   Bad Filename !!!    │");
    EXPECT_TRUE(run.Wait(3s).Shows("Type Your VaultixName"));
  }
  EXPECT_TRUE(run.Press(Key::Esc).Ended());
  EXPECT_EQ(run.Failure(), "");
  EXPECT_EQ(station.Contents(), before);
}

TEST(MainScreen, ShowsTheStatisticsBesideTheButtons) {
  Station station;
  // Two records take 48 bytes; the seven after them are no whole record and leave Calls at 2.
  station.Write("BANK.BNK", Held("QA1A", {}) + Held("QB1B", {}) + "cut off");
  station.Write("BANK.CFG", Config(12, 123456, {1, 22, 333, 4444, 55555, 70000}, 3));
  Session run(station, BankMain);
  run.Press(Key::Enter);
  const std::vector<std::string> expected = {
      "┌───────────────────────┐     ┌──────────────────────────────────────┐",
      "│ BANK.BNK              │     │ [ F1 ]    View BankFile              │",
      "│                       │     └──────────────────────────────────────┘",
      "│                       │     ┌──────────────────────────────────────┐",
      "│ Logs       12  pcs    │     │ [ F2 ]    Add New *.RES File         │",
      "│ Qsos  123,456  pcs    │     └──────────────────────────────────────┘",
      "│ Calls       2  pcs    │     ┌──────────────────────────────────────┐",
      "│                       │     │ [ F3 ]    Analyzing *.RES File       │",
      "│                       │     └──────────────────────────────────────┘",
      "│ 160         1  pcs    │     ┌──────────────────────────────────────┐",
      "│  80        22  pcs    │     │ [ F4 ]    Delete Qsos in BankFile    │",
      "│  40       333  pcs    │     └──────────────────────────────────────┘",
      "│  20     4,444  pcs    │                                             ",
      "│  15    55,555  pcs    │      [+]    [-]  Sensitivity                ",
      "│  10    70,000  pcs    │                                             ",
      "│                       │     ┌──────────────────────────────────────┐",
      "│ Sensitivity 3  times  │     │ [ F10 ]   Exit                       │",
      "└───────────────────────┘     └──────────────────────────────────────┘"};
  for (int i = 0; i < std::ssize(expected); ++i) EXPECT_EQ(run.TextAt(5 + i, 4, 70), expected[i]);
  EXPECT_THAT(run.Row(25), testing::HasSubstr("Version #  1.00"));
  // One cell stands for each area: the bank's name, the last digit of the Logs count and the
  // bracket that opens [ F1 ].
  EXPECT_EQ(run.ColoursAt(6, 6), MakeAttribute(11, 1));
  EXPECT_EQ(run.ColoursAt(9, 18), MakeAttribute(14, 1));
  EXPECT_EQ(run.ColoursAt(6, 36), MakeAttribute(15, 0));
  EXPECT_EQ(run.Cursor().Shape, CursorShape::Hidden);
}

TEST(MainScreen, SensitivityStaysWithinOneToFiveAndIsStoredAtTheEnd) {
  Station station;
  // A stored 9 is out of range and is shown as 5. The reserved bytes are not zero, so losing them
  // when the file is rewritten would be noticed.
  const std::string stored = Config(7, 70000, {1, 2, 3, 4, 5, 6}, 9, 0x01020304);
  station.Write("BANK.CFG", stored);
  Session run(station, BankMain);
  EXPECT_EQ(run.Press(Key::Enter).TextAt(21, 17, 2), " 5");
  // At 5 the plus does nothing and the minus gives 4; on the next line five minus signs stop at 1
  // and the plus gives 2.
  EXPECT_EQ(run.Type("+-").TextAt(21, 17, 2), " 4");
  EXPECT_EQ(run.Type("-----+").TextAt(21, 17, 2), " 2");
  // The file still holds the 9 here, as the program has not ended yet.
  EXPECT_EQ(station.Read("BANK.CFG"), stored);

  run.Press(Key::F10);
  EXPECT_EQ(station.Read("BANK.CFG"), Config(7, 70000, {1, 2, 3, 4, 5, 6}, 2, 0x01020304));
}

TEST(MainScreen, ClicksActInsideTheirAreasOnly) {
  // The cells are corners of the button frames and the facing ends of [+] and [-], where an area
  // one cell too small would miss the click.
  const struct {
    int Row, Column;
    std::string Shown;
  } cases[] = {{7, 34, "Callsigns"},     {8, 73, "Insert Floppy"}, {13, 73, "Insert Floppy"},
               {14, 34, "VaultixName"},  {22, 73, "73 de VESKAR"}, {18, 37, "Sensitivity 4"},
               {18, 42, "Sensitivity 2"}};
  for (const auto& [row, column, shown] : cases) {
    Station station;
    station.Write("BANK.CFG", Config(0, 0, {}, 3));
    Session run(station, BankMain);
    const std::string mainScreen = run.Press(Key::Enter).Text();
    // The first four clicks lie one cell outside F1 or [+]. The fifth hits the case's own cell,
    // but with the right button.
    run.ClickAt(6, 33).ClickAt(6, 74).ClickAt(17, 36).ClickAt(18, 38).ClickAt(row, column,
                                                                              MouseButton::Right);
    EXPECT_EQ(run.Press({Key::Esc, Key::F5}).Text(), mainScreen);
    EXPECT_EQ(run.TakeBeeps(), 0);
    EXPECT_TRUE(run.ClickAt(row, column).Shows(shown)) << shown;
  }
}

TEST(MainScreen, F4DeletesTheBankAndThePanelNamesTheNextOne) {
  Station station;
  station.Write("FIRSTBANK.BNK", Held("QA1A", {1}));
  station.Write("NEXT.BNK", Held("QA1A", {1}) + Held("QB1B", {1}));
  station.Write("NEXT.CFG", Config(2, 2, {2}, 4));
  // Read before the program starts, so that deleting one bank is seen to leave the other's bytes
  // alone.
  const Files next = {{"NEXT.BNK", station.Read("NEXT.BNK")}, {"NEXT.CFG", station.Read("NEXT.CFG")}};
  Session run(station, BankMain);
  run.Type("firstbank").Press({Key::Enter, Key::F4});
  EXPECT_EQ(station.Contents(), next);

  // Thirteen columns, the length of FIRSTBANK.BNK, would show letters left over from the longer
  // name.
  EXPECT_EQ(run.Type("next").Press(Key::Enter).TextAt(6, 6, 13), "NEXT.BNK     ");
  EXPECT_TRUE(run.Shows("Calls       2") && run.Shows("Sensitivity 4"));
  EXPECT_TRUE(run.Press({Key::F4, Key::Esc}).Ended());
  EXPECT_EQ(station.Contents(), Files{});
}

TEST(BankProgram, AddsAResultFileByMouseAndChecksAnotherByKeys) {
  Station station;
  station.Write("A/new.res", QsoLine("QD1ABC") + QsoLine("QD1ABD"));
  station.Write("B/old.res", QsoLine("QD1ABC") + QsoLine("QD1ABC"));
  TerminalSession run(station, {.Program = "vaultix"});
  ASSERT_TRUE(run.WaitFor("Type Your VaultixName"));
  // 1006h ends the escape sequence that turns on SGR mouse reports in a terminal.
  EXPECT_THAT(run.Output(), testing::Not(testing::HasSubstr("1006h"))) << "the mouse is on too early";
  ASSERT_TRUE(run.Press(Key::Enter).WaitFor("Add New *.RES File"));

  // The second half of a double click comes while the button is shown pressed, and answers nothing.
  ASSERT_TRUE(run.ClickAt(9, 50).ClickAt(9, 50).WaitFor("[ B ]"));
  ASSERT_TRUE(run.ClickAt(15, 40).WaitFor("Calls       1"));
  EXPECT_EQ(station.Read("BANK.BNK"), Held("QD1ABC", {0, 0, 0, 2}));

  ASSERT_TRUE(run.Press(Key::F3).WaitFor("[ B ]"));
  // QD1ABC has 2 in the bank, above the sensitivity of 1, so QD1ABD is the one listed. QD1ABC then
  // turns up as the call similar to it.
  ASSERT_TRUE(run.Type("a").WaitFor("QD1ABD        20"));
  ASSERT_TRUE(run.Press(Key::Enter).WaitFor("[Ready]"));
  EXPECT_EQ(run.TextAt(7, 43, 6), "QD1ABC");
  ASSERT_TRUE(run.Press({Key::Space, Key::Esc, Key::F10}).WaitFor("73 de VESKAR"));
  EXPECT_EQ(run.Type(" ").WaitForExit(), 0);
  EXPECT_TRUE(run.TerminalIsRestored());
  // One log and two QSOs: the file on A was checked, not added.
  EXPECT_EQ(station.Read("BANK.CFG"), Config(1, 2, {0, 0, 0, 2}, 1));
}

}  // namespace
}  // namespace kotra::bank
