// A stop that lands just as a program gives the terminal back at its end meets the program as it would any
// other: the terminal stays the shell's, whether the stop takes effect or not.
#include <gmock/gmock.h>

#include <csignal>

#include "rig/terminal_session.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

TEST(StopAtTheEnd, LeavesTheTerminalToTheShell) {
  Station station;
  station.AddShippedData();
  TerminalSession run(station, {.Program = "kotra",
                                .Words = {"DAY.LOG"},
                                .Environment = {"LD_PRELOAD=" KOTRA_RAISED_SIGNALS_PRELOAD,
                                                "KOTRA_RAISE_ON_NORMAL_MODE=" + std::to_string(SIGTSTP)}});
  ASSERT_TRUE(run.WaitFor("Log Writing")) << run.ErrorOutput();
  run.Press({F10, Space});
  if (run.WaitUntil([&] { return run.IsStopped(); })) run.Signal(SIGCONT);
  EXPECT_EQ(run.WaitForExit(), 0) << run.ErrorOutput();
  EXPECT_TRUE(run.TerminalIsRestored());
  EXPECT_THAT(run.Output(), testing::EndsWith("\x1b[?1049l"));
}

}  // namespace
}  // namespace kotra
