// A data file that the operator has lost ends the program that reads it, with the message of its error trap.
#include <gmock/gmock.h>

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

using enum Key;

// Each message of the red window in turn, at row 13, column 29, and how long it stands.
using Messages = std::vector<std::pair<std::string_view, Duration>>;

struct Reader {
  ProgramMain Main;
  std::string_view CommandLine;
  std::vector<Key> ToReading;
  Messages Shown;
};

const Reader Kotra = {logger::LoggerMain, "KOTMAIN.LOG", {}, {{" Some Files Missing !", 3s}}};
const Reader Manager = {
    qslmanager::ManagerMain, "MY.ABC", {}, {{"  Some Files Missing !", 3s}, {"   Error Message !!!", 5s}}};
const Reader Tools = {
    tools::ToolsMain, "KOTMAIN.LOG", {}, {{" Some Files Missing!", 3s}, {"    Error Message !!!", 5s}}};
// The label copier reads its layouts only when it prints.
const Reader Label = {labelcopier::LabelMain, "", {Up, Up, Enter}, {{"   Error Message !!!", 5s}}};

struct Lost {
  std::string Name;
  const Reader& Program;
  std::string File;
  std::string_view Failure;  // a part of the line left on standard error
};

void PrintTo(const Lost& lost, std::ostream* out) { *out << lost.Name; }

class MissingDataFile : public testing::TestWithParam<Lost> {
 protected:
  MissingDataFile() {
    station.AddShippedData();
    // A label code that begins with "L", so that the log program reads its printer lines too.
    station.Write("KOTRA.DAT", Blanks(28) + "4 0     L02" + Blanks(22));
  }

  Station station;
};

TEST_P(MissingDataFile, EndsTheProgramWithItsMessage) {
  const Lost& lost = GetParam();
  station.Remove(lost.File);
  Session run(station, lost.Program.Main, lost.Program.CommandLine);
  for (const Key key : lost.Program.ToReading) run.Press(key);
  for (const auto& [message, seconds] : lost.Program.Shown) {
    EXPECT_EQ(run.TextAt(13, 29, static_cast<int>(message.size())), message);
    run.Wait(seconds);
  }
  EXPECT_THAT(run.Failure(), testing::HasSubstr(lost.Failure));
}

const Lost Losses[] = {
    {"kotra_KOTLABEL", Kotra, "KOTLABEL.DAT", "KOTLABEL.DAT"},
    {"kotra_KOTLASER", Kotra, "KOTLASER.DRV", "KOTLASER.DRV"},
    {"kotra_KOTBANDS", Kotra, "KOTBANDS.DAT", "KOTBANDS.DAT"},
    {"kotra_KOTCLUST", Kotra, "KOTCLUST.FUN", "KOTCLUST.FUN"},
    {"kotraman_KOTLABEL", Manager, "KOTLABEL.DAT", "KOTLABEL.DAT"},
    {"kotraman_KOTBANDS", Manager, "KOTBANDS.DAT", "KOTBANDS.DAT"},
    {"kottools_KOTBANDS", Tools, "KOTBANDS.DAT", "KOTBANDS.DAT"},
    {"kotlabel_KOTLABEL", Label, "KOTLABEL.DAT", "error 53: KOTLABEL.DAT"},
};

INSTANTIATE_TEST_SUITE_P(Programs, MissingDataFile, testing::ValuesIn(Losses),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
