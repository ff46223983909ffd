/*
 * Checks the main menu and the first prompt for a log name in simulated sessions, then one full
 * round trip in a terminal: from the log program to the tools, through an import and an export,
 * and back. The simulated sessions call ToolsMain directly, while the last test starts the program
 * by name and waits for its screens.
 */
#include "fixture.h"
#include "rig/terminal_session.h"

namespace kotra::tools {
namespace {

using MainMenuTest = ToolsTest;

TEST_F(MainMenuTest, ShowsTheBannerAndAMenuThatWrapsAround) {
  // A name on the command line skips the prompt, so the menu is the first screen.
  Session run(station, ToolsMain, "kotmain.log");

  EXPECT_EQ(run.TextAt(3, 5, 9), "▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(run.TextAt(13, 35, 11), "▄▄▄     ▄▄▄");
  EXPECT_EQ(run.TextAt(21, 65, 10), "       ▄▄▄");
  EXPECT_THAT(run.Row(25), HasSubstr("6.36"));
  EXPECT_EQ(run.TextAt(8, 56, 20), "    New Logfile     ");
  EXPECT_EQ(run.TextAt(13, 60, 9), "F10  EXIT");
  // The cursor starts on row 7, so Up wraps to the last entry, on row 11. After its text is
  // closed, the cursor is back on row 7.
  EXPECT_EQ(run.Press(Key::Up).ColoursAt(11, 56), MakeAttribute(0, 7));
  EXPECT_TRUE(run.Press(Key::Enter).Shows("Filetoolkit"));
  EXPECT_FALSE(run.Type("x").Shows("Filetoolkit"));
  EXPECT_EQ(run.ColoursAt(7, 56), MakeAttribute(0, 7));
}

TEST_F(MainMenuTest, TheFirstPromptTakesANameOrTheDefaultAndEscEnds) {
  station.Write("OLD.LOG", "");
  // Enter alone takes KOTMAIN.LOG, a name without an extension gets .LOG, and a given extension is
  // kept. The program creates the file in each case.
  for (const auto& [typed, name] :
       {std::pair{"", "KOTMAIN.LOG"}, {"test", "TEST.LOG"}, {"test.dat", "TEST.DAT"}}) {
    Session run(station, ToolsMain);
    EXPECT_TRUE(run.Shows("OLD.LOG"));
    EXPECT_TRUE(run.Type(typed).Press(Key::Enter).HasShown("Reading... "));
    EXPECT_TRUE(station.Has(name)) << name;
  }

  Session run(station, ToolsMain);
  // One name has a wildcard, the other an extension of four letters. The message gives way to the
  // prompt after three seconds, so the next name can be typed.
  for (const std::string_view bad : {"a*b", "x.logs"}) {
    EXPECT_TRUE(run.Type(bad).Press(Key::Enter).Shows("Bad Filename !!!")) << bad;
    EXPECT_TRUE(run.Wait(3s).Shows("Type Your Logfilename"));
  }
  EXPECT_TRUE(run.Press(Key::Esc).Ended());
  EXPECT_EQ(run.Failure(), "");
}

TEST_F(MainMenuTest, NewLogfileKeepsTheOldLogUnlessAnotherOpens) {
  station.Write("OTHER.LOG", LogOfCalls({"QD2OTH"}));
  Session& run = OpenPages(LogOfCalls({"QD1OLD"}));

  // A bad name followed by Esc leaves the old log open, as the next Enter shows.
  run.Press({Key::Esc, Key::Down, Key::Enter}).Type("a?").Press(Key::Enter).Wait(3s).Press(Key::Esc);
  EXPECT_TRUE(run.Shows("M E N U"));
  EXPECT_TRUE(run.Press(Key::Enter).Shows("QD1OLD"));

  run.Press({Key::Esc, Key::Down, Key::Enter}).Type("other").Press({Key::Enter, Key::Enter});
  EXPECT_EQ(run.TextAt(1, 3, 14), " OTHER.LOG    ");
  EXPECT_TRUE(run.Shows("QD2OTH"));
}

TEST(ToolsProgram, ImportsIntoTheLogOfTheLogProgramAndHandsItBack) {
  Station station;
  station.AddShippedData();
  station.Write("MY.LOG", LogOfCalls({"QD1ABC"}));
  // In the columns of LOKILOKI: 31 December 1999, 23:59, the call padded to eleven characters,
  // both reports, the band and the mode.
  station.Write("old.txt", "3112992359QD2XYZ     599579 21cw\n");
  TerminalSession run(station, {.Program = "kotra", .Words = {"my.log"}});

  // Each step waits for its screen before the next keys are sent, and the ASSERT ends the test at
  // the first one that does not come.
  ASSERT_TRUE(run.WaitFor("FileTools"));
  ASSERT_TRUE(run.Press({Key::Up, Key::Up, Key::Enter}).WaitFor("Logpages"));
  // The f picks the import, old.txt is the file name, and the second Enter takes the first QSL
  // code.
  ASSERT_TRUE(run.Press({Key::Enter, Key::F1}).Type("fold.txt\r\r").WaitFor("QD2XYZ"));
  ASSERT_TRUE(run.Press(Key::F1).Type("m").WaitFor("this sub again"));
  ASSERT_TRUE(run.Type(" ").Press(Key::Esc).WaitFor("M E N U"));
  ASSERT_TRUE(run.Press({Key::Down, Key::Down, Key::Enter}).WaitFor("FileTools"));
  // The log program itself now shows the imported QSO, so it has read the log as the tools left
  // it.
  ASSERT_TRUE(run.Press({Key::Down, Key::Enter}).WaitFor("QD2XYZ"));
  ASSERT_TRUE(run.Press(Key::Esc).WaitFor("M E N U"));
  ASSERT_TRUE(run.Press(Key::F10).WaitFor("73 de VESKAR"));

  EXPECT_EQ(run.Type(" ").WaitForExit(), 0);
  EXPECT_TRUE(run.TerminalIsRestored());
  EXPECT_EQ(station.Read("KOTASCII.ASC"),
            "930815 1200 QD1ABC       59  59   14 MHz SSB\r\n"
            "991231 2359 QD2XYZ       599 579  21 MHz CW\r\n");
}

}  // namespace
}  // namespace kotra::tools
