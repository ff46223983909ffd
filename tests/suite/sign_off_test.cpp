// The programs that F10 ends take leave alike: the same window, a few seconds that a key cuts short.
#include <gmock/gmock.h>

#include "bank/program.h"
#include "labelcopier/program.h"
#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/session.h"
#include "shared/text/text.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;

// One row of the table at the end: how to start a program, how to bring it to where F10 ends it,
// and what its farewell window must then show and for how long.
struct Leaving {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  std::vector<Key> ToMenu;
  int Indent;  // of the lines below the greeting
  std::string_view PartingLine;
  Attribute Colours;  // of the lines
  Duration Seconds;
};

// PrintToStringParamName makes the test's name from this output, so each Name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.Name; }

class SignOff : public testing::TestWithParam<Leaving> {
 protected:
  SignOff() { station.AddShippedData(); }

  // The returned session lives in run, so it stays valid until the fixture goes or a second call
  // replaces it.
  Session& AtSignOff() {
    const Leaving& leaving = GetParam();
    run.emplace(station, leaving.Main, leaving.CommandLine);
    for (const Key key : leaving.ToMenu) run->Press(key);
    return run->Press(Key::F10);
  }

  Station station;
  // Declared after station, so it is destroyed before the station that it was started on.
  std::optional<Session> run;
};

TEST_P(SignOff, ShowsItsWindowForItsTime) {
  const Leaving& leaving = GetParam();
  Session& shown = AtSignOff();
  EXPECT_EQ(shown.TextAt(12, 34, 12), "73 de VESKAR");
  EXPECT_EQ(shown.TextAt(14, 34 + leaving.Indent, 9), "Thank You");
  const int partingWidth = static_cast<int>(leaving.PartingLine.size());
  // The one cell more must be blank, which proves that the text ends there: a third dot after "for
  // using me.." would fail.
  EXPECT_EQ(shown.TextAt(15, 34 + leaving.Indent, partingWidth + 1), Concat(leaving.PartingLine, " "));
  EXPECT_EQ(shown.ColoursAt(15, 34 + leaving.Indent), leaving.Colours);
  // The two waits add up to Seconds: for 2s, the program still runs after 1990 ms and has ended at
  // 2000 ms.
  EXPECT_FALSE(shown.Wait(leaving.Seconds - 10ms).Ended());
  EXPECT_TRUE(shown.Wait(10ms).Ended());
  EXPECT_EQ(shown.Failure(), "");
}

TEST_P(SignOff, EndsAtAKey) { EXPECT_TRUE(AtSignOff().Type(" ").Ended()); }

INSTANTIATE_TEST_SUITE_P(
    Programs, SignOff,
    testing::Values(
        Leaving{"kotra", logger::LoggerMain, "KOTMAIN.LOG", {}, 0, "for using me...", {1, 7}, 2s},
        Leaving{"kotraman", qslmanager::ManagerMain, "KOTMAIN.ABC", {}, 0, "for using me...", {1, 7}, 2s},
        Leaving{"kottools", tools::ToolsMain, "KOTMAIN.LOG", {}, 0, "for using me...", {1, 7}, 2s},
        Leaving{"vaultix", bank::BankMain, "", {Key::Enter}, 0, "for using me..", {1, 7}, 2s},
        Leaving{"kotlabel", labelcopier::LabelMain, "", {}, 1, "For using me", {15, 4}, 5s}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
