// The terminal passes whole from program to program: it stays in full-screen mode through every switch.
#include <gmock/gmock.h>

#include "rig/terminal_session.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

std::size_t CountOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class TerminalHandOver : public testing::Test {
 protected:
  TerminalHandOver() { station.AddShippedData(); }

  // Types letters and Ctrl-C without a pause until `text` has come since the output's `mark`.
  void TypeUntil(std::string_view text, std::size_t mark) {
    ASSERT_TRUE(run.WaitUntil([&] {
      run.Send("zq\x03");
      return Contains(std::string_view(run.Output()).substr(mark), text);
    })) << run.Text()
        << run.ErrorOutput();
  }

  Station station;
  TerminalSession run{station, {"kotra", {"DAY.LOG"}}};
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

}  // namespace
}  // namespace kotra
