/*
 * Follows the QSL manager from its menu through the log prompt and the settings form, and checks
 * the files these leave behind. A start without the name of an *.ABC log leads to the prompt, and
 * the menu comes once a log is open. The last test runs the built programs in a terminal session,
 * where the log tools and the manager hand over to each other and back.
 */
#include "fixture.h"
#include "rig/terminal_session.h"

namespace kotra::qslmanager {
namespace {

using testing::HasSubstr;

TEST(MainMenu, ShowsItsBannerAndWrapsAround) {
  ManagerStation station;
  Session run(station, ManagerMain, "my.abc");
  EXPECT_EQ(run.TextAt(6, 5, 12), "▄▄▄ ▄▄▄▄ ▄▄▄");
  EXPECT_EQ(run.TextAt(13, 23, 11), "▄▄▄ ▄▄▄ ▄▄▄");
  EXPECT_EQ(run.TextAt(18, 40, 11), "▄▄▄   ▄▄▄▄▄");
  EXPECT_EQ(run.TextAt(20, 8, 11), "QSL MANAGER");
  EXPECT_EQ(run.TextAt(9, 56, 20), "    New Logfile     ");
  EXPECT_EQ(run.TextAt(14, 60, 9), "F10  EXIT");
  const std::string start = run.Text();

  EXPECT_TRUE(run.Press({Key::Up, Key::Enter}).Shows("No limit, Manager use"));
  EXPECT_EQ(run.Type(" ").Text(), start);
  // The compared text tells nothing of colours, so the highlight is checked by itself: black on
  // light grey in row 7 means that the first entry is selected again.
  EXPECT_EQ(run.ColoursAt(7, 56), (Attribute{0, 7}));
}

TEST(LogPrompt, OpensOrCreatesTheNamedLog) {
  // No name at all means KOTMAIN.ABC, a name without an extension gets .ABC, and a given extension
  // stays. Enter, Up and F1 all accept the name.
  const struct {
    std::string_view Typed;
    Key LeftBy;
    std::string Name;
  } cases[] = {{"", Key::Enter, "KOTMAIN.ABC"}, {"test", Key::Up, "TEST.ABC"}, {"a.log", Key::F1, "A.LOG"}};
  for (const auto& [typed, leftBy, name] : cases) {
    SCOPED_TRACE(name);
    ManagerStation station;
    Session run(station, ManagerMain, "MY.LOG");
    EXPECT_EQ(run.TextAt(1, 1, 6), "MY.ABC");
    EXPECT_EQ(run.TextAt(19, 30, 25), "Type Your ABC-logfilename");
    EXPECT_TRUE(run.Type(typed).Press(leftBy).HasShown("Your log.."));
    EXPECT_THAT(run.Press(Key::Enter).Row(1), HasSubstr("░░ " + name + " ░"));
    EXPECT_TRUE(station.Has(name));
  }
}

TEST(LogPrompt, AsksAgainAfterABadNameAndEndsTheProgramWhenCancelled) {
  ManagerStation station;
  Session run(station, ManagerMain);
  EXPECT_EQ(run.Type("*").Press(Key::Enter).TextAt(13, 29, 19), "   Bad Filename !!!");
  EXPECT_TRUE(run.Wait(3s).Shows("Type Your ABC-logfilename"));
  // With no log open to go back to, cancelling ends the program, and that is not a failure.
  EXPECT_TRUE(run.Press(Key::Down).Ended());
  EXPECT_EQ(run.Failure(), "");
}

TEST(LogPrompt, NewLogfileKeepsTheOpenLogUnlessAnotherIsNamed) {
  Desk desk(NumberedLog(30));
  // Two QSOs, two records with a blank call and a piece of a record, of which the heading counts
  // 2.
  desk.Home.Write("B.ABC", LogOfCalls({"QA1A", "QA1B", "", ""}) + "cut off");
  Session& run = desk.Run.Press(Key::End);
  const auto headingAfter = [&run](std::string_view typed, Key leftBy) {
    run.Press({Key::Esc, Key::Down, Key::Down, Key::Enter}).Type(typed).Press({leftBy, Key::Enter});
    return run.TextAt(1, 4, 5) + run.TextAt(1, 43, 12);
  };
  EXPECT_EQ(headingAfter("b", Key::Esc), "MY.AB    30 Qsos ");
  EXPECT_EQ(headingAfter("my", Key::Enter), "MY.AB    30 Qsos ");
  // The cursor is still where End put it: with 30 records on 21 rows, record 10 is at the top.
  // Naming the open log again does not go back to its first record.
  EXPECT_EQ(desk.TopRecord(), 10);
  EXPECT_EQ(headingAfter("b", Key::Enter), "B.ABC     2 Qsos ");
  EXPECT_EQ(desk.CursorRecord(), 1);
}

TEST(Settings, OnlyF1SavesThemInCapitalsAndWithoutLeadingBlanks) {
  ManagerStation station;
  station.Remove("KOTRAMAN.DAT");
  Session run(station, ManagerMain, "MY.ABC");
  const auto openForm = [&run]() -> Session& { return run.Press(Key::Down, 3).Press(Key::Enter); };
  openForm().Type("lost").Press({Key::Enter, Key::Esc});
  EXPECT_EQ(station.Read("KOTRAMAN.DAT"), "");

  // Up from the first field wraps to the label code, which holds three characters, so the x is
  // dropped without a beep. Enter then leads back to the label line.
  openForm().Press(Key::Up).Type("l03x").Press(Key::Enter).Type("  abc");
  EXPECT_EQ(run.TextAt(11, 29, 22), "4th Labelline │    abc");
  EXPECT_EQ(run.TextAt(12, 29, 21), "Labelcode     │  L03 ");
  EXPECT_EQ(run.ColoursAt(11, 45), (Attribute{0, 7}));
  EXPECT_EQ(run.ColoursAt(12, 45), (Attribute{15, 1}));
  EXPECT_EQ(run.Press(Key::F1).TakeBeeps(), 0);
  // The label line is filled up with blanks to 28 characters, and the label code follows directly.
  EXPECT_EQ(station.Read("KOTRAMAN.DAT"), "ABC                         L03");
  EXPECT_EQ(openForm().TextAt(11, 46, 4), "ABC ");
}

TEST(ManagerProgram, MarksACardInTheCopyThatTheLogToolsMadeAndSwitchesBack) {
  ManagerStation station;
  station.Write("MY.LOG", LogOfCalls({"QD1CC", "QA1AA", "QA1BB"}));
  TerminalSession run(station, {.Program = "kottools", .Words = {"my.log"}});
  ASSERT_TRUE(run.WaitFor("M E N U"));
  run.Press({Key::Enter, Key::F1}).Type("h").Press({Key::Esc, Key::Up, Key::Up, Key::Enter});
  ASSERT_TRUE(run.WaitFor("Type Your ABC-logfilename"));
  ASSERT_TRUE(run.Type("my\r").WaitFor("QSL MANAGER"));
  ASSERT_TRUE(run.Press({Key::Down, Key::Enter, Key::F2}).Type("qa1bb\r").WaitFor("QSL code negative"));
  ASSERT_TRUE(run.Type("e").WaitFor("Type Callsign"));
  // The copy is in call order, QA1AA, QA1BB, QD1CC, so the 3 stands second although MY.LOG had
  // QA1BB last.
  EXPECT_EQ(CodesOf(station.Read("MY.ABC")), "030");

  TerminalSession second(station, {.Program = "kotraman", .Words = {"my.abc"}});
  // The first session still has MY.ABC open, and a second program on the same log ends with 1.
  EXPECT_EQ(second.WaitForExit(), 1);

  ASSERT_TRUE(run.Press({Key::Enter, Key::Esc}).WaitFor("M E N U"));
  ASSERT_TRUE(run.Press({Key::Up, Key::Up, Key::Enter}).WaitFor("Type Your Logfilename"));
  EXPECT_EQ(run.Press(Key::Esc).WaitForExit(), 0);
  EXPECT_TRUE(run.TerminalIsRestored());
}

}  // namespace
}  // namespace kotra::qslmanager
