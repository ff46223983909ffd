// The real terminal layer, seen through the simplest interactive program.
#include <gmock/gmock.h>

#include <csignal>

#include "rig/terminal_session.h"

namespace kotra {
namespace {

using namespace rig;

// The session is declared after the station it runs on and so is destroyed first. Start ends an
// earlier session before it launches the next, which leaves older references dead, and it waits
// for the menu so that no key is pressed too soon.
class RealTerminal : public testing::Test {
 protected:
  TerminalSession& Start(Launch launch = {.Program = "kotlabel"}) {
    run_.emplace(station, launch);
    EXPECT_TRUE(run_->WaitFor("F10 EXIT"));
    return *run_;
  }

  Station station;

 private:
  std::optional<TerminalSession> run_;
};

TEST_F(RealTerminal, ShowsVgaColoursAndTakesControlKeysAndUtf8) {
  TerminalSession& run = Start();
  // A terminal in its usual mode would take Ctrl+S, Ctrl+C and 0x1A (Ctrl+Z) for itself, to halt
  // output, interrupt or stop the program. Here they must arrive as keys and leave the form
  // working.
  ASSERT_TRUE(run.Press({Key::Enter, Key::CtrlS, Key::CtrlC}).Type("\x1aäÖ").WaitFor("│ äÖ  "));
  EXPECT_EQ(run.TextAt(1, 1, 2), "░░");
  EXPECT_EQ(run.ForegroundAt(7, 12), 0xFFFF55);
  EXPECT_EQ(run.BackgroundAt(7, 12), 0x0000AA);
  EXPECT_TRUE(run.Send("\x1b").WaitFor(" 602 "));  // a lone Esc, with nothing behind it
}

TEST_F(RealTerminal, IsAsItWasAfterEveryWayOut) {
  const struct {
    std::function<void(TerminalSession&)> End;
    int Status;
  } cases[] = {
      {[](TerminalSession& run) {
         run.Press({Key::Esc, Key::F10, Key::Space});
       },
       0},
      {[](TerminalSession& run) {
         run.Press({Key::Enter, Key::Down, Key::Down, Key::Enter, Key::Space});
       },
       1},
      {[](TerminalSession& run) { run.Signal(SIGTERM); }, 128 + SIGTERM},
      {[](TerminalSession& run) { run.Signal(SIGINT); }, 128 + SIGINT},
  };
  for (const auto& [end, status] : cases) {
    TerminalSession& run = Start();
    ASSERT_TRUE(run.Press(Key::Enter).WaitFor("Cancel"));
    // Without this, the check after the exit would also pass for a program that had never changed
    // the terminal.
    EXPECT_FALSE(run.TerminalIsRestored());
    end(run);
    EXPECT_EQ(run.WaitForExit(), status);
    EXPECT_TRUE(run.TerminalIsRestored()) << status;
    EXPECT_EQ(run.ErrorOutput(),
              status == 1 ? "kotlabel: error 53: KOTLABEL.DAT: No such file or directory\n" : "");
  }
}

TEST_F(RealTerminal, AHangUpEndsTheProgram) {
  TerminalSession& run = Start();
  run.HangUp();
  // The program may end by the signal or by the loss of its terminal, whichever it meets first.
  EXPECT_THAT(run.WaitForExit(), testing::AnyOf(1, 128 + SIGHUP));
}

TEST_F(RealTerminal, ASmallWindowIsClippedAndAResizeRepaints) {
  TerminalSession& run = Start({.Program = "kotlabel", .Window = {24, 70}});
  ASSERT_TRUE(run.WaitFor("# of copies"));
  EXPECT_EQ(run.TextAt(9, 60, 7), "M E N U");
  run.Resize({30, 100});
  ASSERT_TRUE(run.WaitFor("Tagmill"));
  // The screen stays 80 columns wide in a window of 100: columns 79 and 80 are filled and 81 is
  // blank.
  EXPECT_EQ(run.TextAt(24, 79, 3), "░░ ");
}

TEST_F(RealTerminal, IsGivenBackWhileStoppedAndRepaintedAfter) {
  TerminalSession& run = Start();
  run.Signal(SIGTSTP);
  ASSERT_TRUE(run.WaitUntil([&] { return run.TerminalIsRestored() && run.IsStopped(); }));
  EXPECT_FALSE(run.Shows("M E N U"));
  run.Signal(SIGCONT);
  ASSERT_TRUE(run.WaitFor("M E N U"));
  EXPECT_TRUE(run.Press(Key::Enter).WaitFor("Cancel"));
}

TEST_F(RealTerminal, IsLeftToTheShellByAProgramThatIsEndedWhileStopped) {
  TerminalSession& run = Start();
  run.Signal(SIGTSTP);
  ASSERT_TRUE(run.WaitUntil([&] { return run.TerminalIsRestored() && run.IsStopped(); }));
  const std::size_t sent = run.Output().size();
  // A stopped process does not act on SIGTERM until SIGCONT wakes it. It must then exit with 143
  // (128 + 15) without writing a byte, since the shell has the terminal.
  run.Signal(SIGTERM);
  run.Signal(SIGCONT);
  EXPECT_EQ(run.WaitForExit(), 128 + SIGTERM);
  EXPECT_EQ(run.Output().substr(sent), "");
}

TEST_F(RealTerminal, AnInteractiveProgramSaysThatItNeedsOne) {
  // Start would wait for a menu that never comes, so the session is built directly.
  TerminalSession run(station, {.Program = "kotlabel", .OnTerminal = false});
  EXPECT_EQ(run.WaitForExit(), 1);
  EXPECT_EQ(run.ErrorOutput(), "kotlabel: this program needs a terminal\n");
}

}  // namespace
}  // namespace kotra
