/*
 * Follows the program from its first question to its exit: which log opens, when its index file is
 * used, rebuilt or written, and how the settings reach the entry form. The first two groups press
 * keys on a session and then look at its screen and at the files of the station. The last group
 * starts the kotra program on a terminal, where it can be killed and where its exit status and the
 * state of the terminal are seen.
 */
#include <csignal>

#include "fixture.h"
#include "rig/terminal_session.h"

namespace kotra::logger {
namespace {

using StartUp = LoggerTest;
using Settings = LoggerTest;

TEST_F(StartUp, ThePromptOpensTheDefaultLogAndTheMenuWrapsAround) {
  EXPECT_TRUE(Start("").Press(Key::Esc).Ended());
  EXPECT_FALSE(station.Has("KOTMAIN.LOG"));

  Session& run = Start("").Press(Key::Enter);
  EXPECT_TRUE(station.Has("KOTMAIN.LOG") && station.Has("KOTMAIN.IND"));
  EXPECT_EQ(run.TextAt(7, 54, 20), "    Log Writing     ");
  EXPECT_EQ(run.TextAt(14, 58, 9), "F10  EXIT");
  EXPECT_TRUE(run.Press({Key::Up, Key::Enter}).Shows("Max 30,000 Qsos"));
  EXPECT_EQ(run.Type(" ").ColoursAt(7, 54), MakeAttribute(0, 7));
}

TEST_F(StartUp, TheOpenLogStaysOpenUntilAnotherHasBeenOpened) {
  station.Write("OTHER.IND", "precious");
  Session& run = AtMenu(LogOfCalls({"QB1B"})).Press({Key::Down, Key::Down, Key::Enter});
  // A wildcard, the name of an index file and an extension of four letters are refused; OTHER.IND
  // must come through untouched.
  for (const std::string_view bad : {"a*b", "other.ind", "x.logs"}) {
    EXPECT_TRUE(run.Type(bad).Press(Key::Enter).Shows("  Bad Filename !!!")) << bad;
    EXPECT_TRUE(run.Wait(3s).Shows("Type Your Logfilename"));
  }
  // Esc drops the name, so the next QSO still goes to KOTMAIN.LOG.
  run.Type("other").Press({Key::Esc, Key::Enter});
  Store("QA1A").Press({Key::Esc, Key::Down, Key::Down, Key::Enter});
  EXPECT_EQ(station.Read("KOTMAIN.IND"), IndexFile({{2, "QA1A"}, {1, "QB1B"}}));
  EXPECT_EQ(station.Read("OTHER.IND"), "precious");

  run.Type("test.dat").Press({Key::Down, Key::Enter});
  EXPECT_EQ(run.TextAt(4, 9, 12), "TEST.DAT    ");
  EXPECT_EQ(run.TextAt(14, 20, 12), Blanks(12));
  Store("QA1A");
  EXPECT_EQ(station.Read("TEST.DAT"), Record(Now({"QA1A"})));
  EXPECT_TRUE(station.Has("TEST.IND"));
}

TEST_F(StartUp, AnIndexFileIsUsedOnlyWhenItFitsTheLog) {
  // QB1B of 1999 belongs before QB1B of 2001, so a rebuilt index puts record 3 before record 1.
  // The fitting one has them the other way round, which tells an index that was kept from one made
  // anew.
  const std::string log = Log({{"QB1B", '0', "010101"}, {"QA1A"}, {"QB1B", '0', "990101"}}) + Blanks(78);
  const std::string fitting = IndexFile({{2, "QA1A"}, {1, "QB1B"}, {3, "QB1B"}});
  const std::string rebuilt = IndexFile({{2, "QA1A"}, {3, "QB1B"}, {1, "QB1B"}});
  for (const std::string& stored : {fitting, ""s, IndexFile({{1, "QA1A"}, {2, "QB1B"}, {3, "QB1B"}})}) {
    station.Write("KOTMAIN.IND", stored);
    AtMenu(log);
    EXPECT_EQ(station.Read("KOTMAIN.IND"), stored == fitting ? fitting : rebuilt);
  }
}

TEST_F(StartUp, AnIndexThatChangedButKeptItsCountIsWrittenOnLeaving) {
  // One QSO goes and one comes, so the count is two again, but QD1D has moved from record 2 to
  // record 1.
  AtPages(LogOfCalls({"QB1B", "QD1D"})).Press(Key::Del).Type("y").Press(Key::Esc);
  Store("QA1A").Press({Key::Esc, Key::F10});
  EXPECT_EQ(station.Read("KOTMAIN.IND"), IndexFile({{2, "QA1A"}, {1, "QD1D"}}));
}

TEST_F(StartUp, WaitingEntriesAreSortedOnLeavingOnlyOnRequest) {
  for (const std::string_view answer : {"n", "y"}) {
    Session& run = AtForm(LogOfCalls({"QB1B"})).Press(Key::F5);
    Store("QA1A").Press({Key::Esc, Key::F10});
    EXPECT_EQ(run.TextAt(15, 25, 30), "before quitting ? (Y)es / (N)o");
    EXPECT_TRUE(run.Type(answer).Shows("73 de VESKAR"));
    // With n the program leaves without writing an index file.
    EXPECT_EQ(station.Has("KOTMAIN.IND"), answer == "y");
  }
  EXPECT_EQ(station.Read("KOTMAIN.IND"), IndexFile({{2, "QA1A"}, {1, "QB1B"}}));
}

TEST_F(StartUp, AnIndexFileThatFailsNeverKeepsTheLogShut) {
  for (const FileOperation operation : {FileOperation::Read, FileOperation::Write}) {
    station.Write("KOTMAIN.IND", "stale");
    FailOn(operation, "KOTMAIN.IND");
    Session& run = AtMenu(LogOfCalls({"QB1B"}));
    EXPECT_TRUE(run.Shows("  Device I/O Error !"));
    run.Wait(6s).Press(Key::Enter);
    Store("QB1B");
    // Code 4 marks a dupe: the first QB1B was found although the index file could not be used.
    EXPECT_EQ(CodesOf(StoredLog()), "04");
  }
}

TEST_F(Settings, AFirstStartHasNoLocatorAndNoTerminal) {
  station.Remove("KOTRA.DAT");
  Session& run = AtForm();
  EXPECT_TRUE(station.Has("KOTRA.DAT"));
  EXPECT_EQ(run.TextAt(8, 33, 15), "        No Use ");
  EXPECT_EQ(run.TextAt(14, 37, 15), "1.8 MHz     SSB");
  const std::string form = run.Text();
  EXPECT_EQ(run.Press({Key::F2, Key::F9}).Text(), form);
  EXPECT_FALSE(run.Shows("Terminal"));

  // Values outside the lists, such as band 14 where the last is 13, fall back to what a first
  // start shows.
  WriteSettings({.Band = "14", .Mode = "-1"});
  EXPECT_EQ(AtForm().TextAt(14, 37, 15), "1.8 MHz     SSB");
  EXPECT_EQ(AtForm().TextAt(8, 33, 15), "[ F9 ]  No Use ");
}

TEST_F(Settings, F1SavesAllFieldsAndTheFormStartsFromThem) {
  station.Remove("KOTRA.DAT");
  Session& run = AtMenu("").Press(Key::Down, 3).Press(Key::Enter).Type(" pse qsl ä");
  run.Press({Key::Enter, Key::Up, Key::Enter, Key::Down, Key::Enter}).Type("-13").Press(Key::Down);
  run.Type("603").Press(Key::Down).Type("kp20le").Press(Key::Down).Type("com1:9600").Press(Key::Down);
  EXPECT_THAT(Column(11, 17, 38, 28),
              ElementsAre("pse qsl ä", "1.2 GHz", "CW", "-13", "603", "KP20LE", "COM1:9600"));
  EXPECT_EQ(run.Cursor().At, (Position{11, 38}));
  run.Press({Key::F1, Key::Enter});
  // The note is put in capitals only when it is saved, and \x8E is the Ä of the DOS code page.
  EXPECT_EQ(station.Read("KOTRA.DAT"), Fit("PSE QSL \x8E", 28) + "131  -13603KP20LECOM1:9600       ");
  EXPECT_EQ(run.TextAt(23, 60, 15), "[ F2 ] Terminal");
  Store("QA1A");
  EXPECT_EQ(StoredLog(), Record({"QA1A", '0', "260313", "2334", "599", "599", "1.2 GHz", "CW"}));
}

TEST_F(Settings, EscKeepsTheFileAndTheBandAndModeOfTheForm) {
  const std::string before = station.Read("KOTRA.DAT");
  // Five steps up from the first of seven fields wrap round to the third, the mode. A choice moves
  // on in the direction last taken, so the band follows and then the first field.
  Session& run = AtMenu("").Press(Key::Down, 3).Press(Key::Enter).Press(Key::Up, 5);
  EXPECT_TRUE(run.Shows("Mode Choice"));
  EXPECT_TRUE(run.Press({Key::Down, Key::Enter}).Shows("Band Choice"));
  EXPECT_EQ(run.Press({Key::Down, Key::Enter}).Cursor().At, (Position{11, 38}));
  run.Press({Key::Esc, Key::Enter, Key::F3, Key::Enter, Key::F4, Key::Enter});
  EXPECT_EQ(run.TextAt(14, 37, 15), " 14 MHz     SSB");
  EXPECT_EQ(station.Read("KOTRA.DAT"), before);
}

// kotra on a terminal, started by hand in a new station.
class LoggerProgram : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run.WaitFor("Type Your Logfilename")); }

  // The station stands before the terminal session because members are made in this order, and the
  // session is started with the station.
  Station station;
  TerminalSession run{station.WithShippedData(), {.Program = "kotra"}};
};

TEST_F(LoggerProgram, ANewUserStoresAQsoAndItsDupeAndAKillLosesNeither) {
  ASSERT_TRUE(run.Type("\r\roh2abc\r").WaitFor("QSO #       2"));
  ASSERT_TRUE(run.Type("oh2abc").WaitFor("[Else] Cont.."));
  ASSERT_TRUE(run.Type("\r\r").WaitFor("QSO #       3"));
  // SIGKILL leaves the program no time to write anything, so both QSOs must be in the file by the
  // time the screen counts to 3.
  run.Signal(SIGKILL);
  run.WaitForExit();
  EXPECT_THAT(CallsOf(station.Read("KOTMAIN.LOG")), ElementsAre("OH2ABC", "OH2ABC"));
  EXPECT_EQ(CodesOf(station.Read("KOTMAIN.LOG")), "04");

  TerminalSession again(station, {.Program = "kotra", .Words = {"kotmain.log"}});
  ASSERT_TRUE(again.WaitFor("M E N U"));
  ASSERT_TRUE(again.Press(Key::F10).WaitFor("73 de VESKAR"));
  EXPECT_EQ(again.Type(" ").WaitForExit(), 0);
  EXPECT_TRUE(again.TerminalIsRestored());
  EXPECT_EQ(station.Read("KOTMAIN.IND"), IndexFile({{1, "OH2ABC"}, {2, "OH2ABC"}}));
}

// Shift-Tab reaches the program as a key of its own, which the entry screen does not take.
TEST_F(LoggerProgram, ShiftTabSoundsTheRefusalTone) {
  ASSERT_TRUE(run.Type("\r\r").WaitFor("[Enter] No Use"));
  ASSERT_EQ(CountOf(run.Output(), "\a"), 0);
  run.Send("\x1b[Z");
  // One tone, not three: the sequence must not be taken apart into Esc and two more keys.
  EXPECT_TRUE(run.WaitUntil([&] { return CountOf(run.Output(), "\a") == 1; }));
}

}  // namespace
}  // namespace kotra::logger
