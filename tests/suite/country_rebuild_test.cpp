// F1 in a main menu, on the real executables: the operator's editor gets the terminal in its normal mode, the
// country builder draws over the program's screen, and the program goes on with every key typed meanwhile.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "rig/qsos.h"
#include "rig/terminal_session.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

struct Caller {
  std::string Program;
  std::string File;
  int MenuLeft;
  std::vector<std::string> Items;
};

void PrintTo(const Caller& caller, std::ostream* out) { *out << caller.Program; }

// Each starts with its log named, so that the log program's restart asks for no name.
const Caller Callers[] = {
    {"kotra", "MY.LOG", 53, {"Log Writing", "Qsl Service", "New Logfile", "ID Window", "FileTools", "Info"}},
    {"kottools", "MY.LOG", 55, {"Logpages", "New Logfile", "KOTRA", "KOTRAMAN", "Info"}},
    {"kotraman", "MY.ABC", 55, {"Log Pages", "Qsl Service", "New Logfile", "Settings", "Filetools", "Info"}},
};

constexpr int HighlightBackground = 0xAAAAAA;

class CountryRebuild : public testing::TestWithParam<Caller> {
 protected:
  CountryRebuild() {
    station.AddShippedData();
    const std::string log = Log({{"QA1A", '1'}, {"QB2B", '0'}});
    station.Write("MY.LOG", log);
    station.Write("MY.ABC", SortedByCall(log));
  }

  TerminalSession Start(std::vector<std::string> environment = {}, bool controlling = true) {
    environment.push_back("VISUAL=true");
    return TerminalSession(station, {.Program = caller.Program,
                                     .Words = {caller.File},
                                     .Environment = environment,
                                     .Controlling = controlling});
  }

  // The item that the menu highlights, or "" while it highlights none.
  std::string Highlighted(const TerminalSession& run) const {
    for (int i = 0; i < std::ssize(caller.Items); ++i) {
      if (run.BackgroundAt(7 + i, caller.MenuLeft + 5) == HighlightBackground) return caller.Items[i];
    }
    return "";
  }

  const Caller& caller = GetParam();
  Station station;
};

TEST_P(CountryRebuild, KeysTypedWhileTheBuilderRunsReachTheMenu) {
  TerminalSession run = Start();
  ASSERT_TRUE(run.WaitUntil([&] { return Highlighted(run) == caller.Items[0]; }))
      << "highlighted: \"" << Highlighted(run) << "\" on\n"
      << run.Text() << run.ErrorOutput();
  run.Press(F1);
  ASSERT_TRUE(run.WaitFor("I'm indexing")) << run.Text() << run.ErrorOutput();
  run.Press({Down, Down, Down});
  ASSERT_TRUE(run.WaitUntil([&] { return !run.Shows("I'm indexing"); })) << run.Text();
  EXPECT_TRUE(run.WaitUntil([&] { return Highlighted(run) == caller.Items[3]; }))
      << "highlighted: \"" << Highlighted(run) << "\" on\n"
      << run.Text();
  run.Press({F10, Space});
  EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
  EXPECT_TRUE(run.TerminalIsRestored());
}

// The moments in which the terminal changes its mode around the editor are drawn out, and Ctrl-C is typed all
// through them: in the normal mode it is a signal, which is the editor's alone. The program waits for one of
// them just before the terminal is back in full-screen mode, where it holds the signal back.
TEST_P(CountryRebuild, CtrlCTypedAroundTheEditorLeavesTheProgramRunning) {
  TerminalSession run = Start({"LD_PRELOAD=" KOTRA_SLOW_SIGNALS_PRELOAD});
  ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
  run.Press(F1);
  bool builderShown = false;
  ASSERT_TRUE(run.WaitUntil([&] {
    run.Send("\x03");
    builderShown = builderShown || run.Shows("I'm indexing");
    return builderShown && !run.Shows("I'm indexing");
  })) << run.Text()
      << run.ErrorOutput();
  // The menu is painted whole again, and the program goes on.
  EXPECT_TRUE(run.WaitUntil([&] {
    return std::ranges::all_of(caller.Items, [&](const std::string& item) { return run.Shows(item); });
  })) << run.Text()
      << run.ErrorOutput();
  EXPECT_FALSE(run.HasEnded()) << run.ErrorOutput();
  run.Press({F10, Space});
  EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
  EXPECT_TRUE(run.TerminalIsRestored());
}

// The signal comes while the builder's window shows, and the builder would carry on for a second more. The
// terminal is not the program's controlling one, so that its end hangs up nothing.
TEST_P(CountryRebuild, ASignalThatEndsTheProgramEndsTheBuilderFirst) {
  for (const int number : {SIGTERM, SIGHUP}) {
    TerminalSession run = Start({"LD_PRELOAD=" KOTRA_RAISED_SIGNALS_PRELOAD,
                                 "KOTRA_RAISE_IN_STARTER=" + std::to_string(number) + " indexing"},
                                false);
    ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
    run.Press(F1);
    EXPECT_EQ(run.WaitForExit(), 128 + number) << run.Text() << run.ErrorOutput();
    EXPECT_FALSE(run.LeftAProcessBehind()) << number;
    EXPECT_TRUE(run.TerminalIsRestored()) << number;
    EXPECT_THAT(run.Output(), testing::EndsWith("\x1b[?1049l")) << number;
  }
}

// A stop that lands just as the program gives the terminal to the editor stops the program, and the
// continuation leaves the terminal in its normal mode for the editor. A signal that then ends the program
// ends the editor first, and the shell gets its settings back although the editor had changed them.
TEST_P(CountryRebuild, TheEditorKeepsTheNormalTerminalThroughAStopAndEndsFirst) {
  const std::filesystem::path editor = station.Folder / "EDIT.SH";
  station.Write("EDIT.SH",
                "#!/bin/sh\n: > EDITING\nwhile [ -e EDITING ]; do sleep 0.01; done\nstty raw -echo\n: > RAW\n"
                "exec sleep 30\n");
  std::filesystem::permissions(editor, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  for (const int number : {SIGTERM, SIGHUP}) {
    station.Remove("RAW");
    TerminalSession run = Start({"VISUAL=" + editor.string(), "LD_PRELOAD=" KOTRA_RAISED_SIGNALS_PRELOAD,
                                 "KOTRA_RAISE_ON_NORMAL_MODE=" + std::to_string(SIGTSTP)},
                                false);
    ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
    run.Press(F1);
    ASSERT_TRUE(run.WaitUntil([&] { return run.IsStopped(); })) << run.ErrorOutput();
    run.Signal(SIGCONT);
    ASSERT_TRUE(run.WaitUntil([&] { return station.Has("EDITING"); })) << run.ErrorOutput();
    EXPECT_TRUE(run.TerminalIsRestored()) << number;
    station.Remove("EDITING");
    ASSERT_TRUE(run.WaitUntil([&] { return station.Has("RAW"); })) << run.ErrorOutput();
    run.Signal(number);
    EXPECT_EQ(run.WaitForExit(), 128 + number) << run.ErrorOutput();
    EXPECT_FALSE(run.LeftAProcessBehind()) << number;
    EXPECT_TRUE(run.TerminalIsRestored()) << number;
    EXPECT_THAT(run.Output(), testing::EndsWith("\x1b[?1049l")) << number;
  }
}

// A stop of the whole group stops the editor too. A signal that ends the program, which alone is continued,
// also ends the stopped editor, and the program does not wait for ever for its end.
TEST_P(CountryRebuild, ASignalThatEndsTheProgramEndsAStoppedEditor) {
  const std::filesystem::path editor = station.Folder / "EDIT.SH";
  station.Write("EDIT.SH", "#!/bin/sh\n: > EDITING\nexec sleep 30\n");
  std::filesystem::permissions(editor, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  for (const int number : {SIGTERM, SIGHUP}) {
    station.Remove("EDITING");
    TerminalSession run = Start({"VISUAL=" + editor.string()}, false);
    ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
    run.Press(F1);
    ASSERT_TRUE(run.WaitUntil([&] { return station.Has("EDITING"); })) << run.ErrorOutput();
    run.SignalGroup(SIGSTOP);
    ASSERT_TRUE(run.WaitUntil([&] { return run.StoppedProcesses() == 2; })) << number;
    run.Signal(number);
    run.Signal(SIGCONT);
    EXPECT_EQ(run.WaitForExit(), 128 + number) << run.ErrorOutput();
    EXPECT_FALSE(run.LeftAProcessBehind()) << number;
    EXPECT_TRUE(run.TerminalIsRestored()) << number;
  }
}

// A stop while the builder's window shows stops the builder too. The program gives the shell its screen and
// its terminal settings back; the builder, lent the terminal, leaves that to the program, so that the shell's
// screen is not cleared a second time.
TEST_P(CountryRebuild, AStopWhileTheBuilderRunsGivesTheShellItsScreenOnceAndTakesItBackOnce) {
  constexpr std::string_view LeaveScreen = "\x1b[?1049l";
  constexpr std::string_view EnterScreen = "\x1b[?1049h";
  TerminalSession run = Start();
  ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
  run.Press(F1);
  ASSERT_TRUE(run.WaitFor("I'm indexing")) << run.Text() << run.ErrorOutput();
  const std::size_t mark = run.Output().size();
  run.SignalGroup(SIGTSTP);
  ASSERT_TRUE(run.WaitUntil([&] { return run.StoppedProcesses() == 2; }));
  ASSERT_TRUE(run.WaitUntil([&] { return Contains(run.Output().substr(mark), LeaveScreen); }));
  EXPECT_TRUE(run.TerminalIsRestored());

  // What the two wrote before they stopped comes before what they write once continued.
  run.SignalGroup(SIGCONT);
  ASSERT_TRUE(run.WaitUntil([&] { return Contains(run.Output().substr(mark), EnterScreen); }));
  const std::string_view stopped = std::string_view(run.Output()).substr(mark);
  EXPECT_EQ(CountOf(stopped.substr(0, stopped.find(EnterScreen)), LeaveScreen), 1);
  ASSERT_TRUE(run.WaitUntil([&] { return !run.Shows("I'm indexing"); })) << run.Text();
  // Entered a second time, the alternate screen would be cleared, and the shell's cursor forgotten.
  EXPECT_EQ(CountOf(std::string_view(run.Output()).substr(mark), EnterScreen), 1);
  ASSERT_TRUE(run.WaitFor("M E N U")) << run.ErrorOutput();
  run.Press({F10, Space});
  EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
  EXPECT_TRUE(run.TerminalIsRestored());
}

INSTANTIATE_TEST_SUITE_P(Each, CountryRebuild, testing::ValuesIn(Callers), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
