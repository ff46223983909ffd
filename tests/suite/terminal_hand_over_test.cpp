// The terminal passes whole from program to program: it stays in full-screen mode through every switch.
#include <gmock/gmock.h>

#include <csignal>
#include <optional>

#include "rig/terminal_session.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

class TerminalHandOver : public testing::Test {
 protected:
  // Types letters and Ctrl-C without a pause until `text` has come since the output's `mark`.
  void TypeUntil(std::string_view text, std::size_t mark) {
    ASSERT_TRUE(run.WaitUntil([&] {
      run.Send("zq\x03");
      return Contains(std::string_view(run.Output()).substr(mark), text);
    })) << run.Text()
        << run.ErrorOutput();
  }

  Station station;
  TerminalSession run{station.WithShippedData(), {"kotra", {"DAY.LOG"}}};
};

TEST_F(TerminalHandOver, KeepsTheProgramsModeThroughEachSwitch) {
  ASSERT_TRUE(run.WaitFor("Log Writing"));
  const std::size_t beforeTools = run.Output().size();
  run.Press({Down, Down, Down, Down, Enter});  // FileTools
  TypeUntil("KOTRAMAN", beforeTools);

  // Typed ahead while the log tools start, these take the way back to the log program.
  const std::size_t beforeLog = run.Output().size();
  run.Press({Down, Down, Enter});
  TypeUntil("Log Writing", beforeLog);

  run.Press(Enter);
  ASSERT_TRUE(run.WaitFor("QSO #"));
  run.Press({Esc, F10, Space});
  EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
  EXPECT_TRUE(run.TerminalIsRestored());
  // The shell's screen showed nowhere in between, and nothing typed was echoed.
  EXPECT_EQ(CountOf(run.Output(), "\x1b[?1049h"), 1);
  EXPECT_EQ(CountOf(run.Output(), "\x1b[?1049l"), 1);
  EXPECT_EQ(CountOf(run.Output(), "zq"), 0);
  EXPECT_EQ(CountOf(run.Output(), "^C"), 0);
}

// A signal is held back from a switch's exec until the next program's handlers are in, and reaches it then.
class SignalsAcrossASwitch : public testing::Test {
 protected:
  SignalsAcrossASwitch() { station.AddShippedData(); }

  void SwitchToTheLogTools(std::vector<std::string> environment) {
    run.emplace(station, Launch{.Program = "kotra", .Words = {"DAY.LOG"}, .Environment = environment});
    ASSERT_TRUE(run->WaitFor("Log Writing")) << run->ErrorOutput();
    run->Press({Down, Down, Down, Down, Enter});  // FileTools
  }

  Station station;
  std::optional<TerminalSession> run;
};

TEST_F(SignalsAcrossASwitch, EndTheNextProgramWithTheTerminalWhole) {
  ASSERT_NO_FATAL_FAILURE(
      SwitchToTheLogTools({"LD_PRELOAD=" KOTRA_RAISED_SIGNALS_PRELOAD,
                           "KOTRA_RAISE_AT_START=" + std::to_string(SIGTERM) + " kottools"}));
  EXPECT_EQ(run->WaitForExit(), 128 + SIGTERM) << run->Text() << run->ErrorOutput();
  EXPECT_TRUE(run->TerminalIsRestored());
  EXPECT_THAT(run->Output(), testing::EndsWith("\x1b[?1049l"));
}

// The editor that the next program starts gets every signal, as a program started from the shell would. This
// one copies its own state over the country list.
TEST_F(SignalsAcrossASwitch, ReachTheEditorOfTheNextProgram) {
  ASSERT_NO_FATAL_FAILURE(SwitchToTheLogTools({"VISUAL=cp /proc/self/status"}));
  ASSERT_TRUE(run->WaitFor("KOTRAMAN")) << run->Text() << run->ErrorOutput();
  run->Press(F1);
  // The mask of blocked signals comes before the mask of caught ones.
  ASSERT_TRUE(run->WaitUntil([&] { return Contains(station.Read("KOTCOUNT.ASC"), "\nSigCgt:"); }))
      << run->Text() << run->ErrorOutput();
  EXPECT_THAT(station.Read("KOTCOUNT.ASC"), testing::HasSubstr("\nSigBlk:\t0000000000000000\n"));
}

}  // namespace
}  // namespace kotra
