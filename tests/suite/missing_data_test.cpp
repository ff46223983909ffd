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

struct Lost {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  std::string File;
  std::vector<Key> ToReading;
  // Each message of the red window in turn, at row 13, column 29, and how long it stands.
  std::vector<std::pair<std::string_view, Duration>> Messages;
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
  Session run(station, lost.Main, lost.CommandLine);
  for (const Key key : lost.ToReading) run.Press(key);
  for (const auto& [message, seconds] : lost.Messages) {
    EXPECT_EQ(run.TextAt(13, 29, static_cast<int>(message.size())), message);
    run.Wait(seconds);
  }
  EXPECT_THAT(run.Failure(), testing::HasSubstr(lost.Failure));
}

const std::vector<std::pair<std::string_view, Duration>> KotraEnds = {{" Some Files Missing !", 3s}};
const std::vector<std::pair<std::string_view, Duration>> ManagerEnds = {{"  Some Files Missing !", 3s},
                                                                        {"   Error Message !!!", 5s}};
const std::vector<std::pair<std::string_view, Duration>> ToolsEnd = {{" Some Files Missing!", 3s},
                                                                     {"    Error Message !!!", 5s}};

INSTANTIATE_TEST_SUITE_P(Programs, MissingDataFile,
                         testing::Values(Lost{"kotra_KOTLABEL",
                                              logger::LoggerMain,
                                              "KOTMAIN.LOG",
                                              "KOTLABEL.DAT",
                                              {},
                                              KotraEnds,
                                              "KOTLABEL.DAT"},
                                         Lost{"kotra_KOTLASER",
                                              logger::LoggerMain,
                                              "KOTMAIN.LOG",
                                              "KOTLASER.DRV",
                                              {},
                                              KotraEnds,
                                              "KOTLASER.DRV"},
                                         Lost{"kotra_KOTBANDS",
                                              logger::LoggerMain,
                                              "KOTMAIN.LOG",
                                              "KOTBANDS.DAT",
                                              {},
                                              KotraEnds,
                                              "KOTBANDS.DAT"},
                                         Lost{"kotra_KOTCLUST",
                                              logger::LoggerMain,
                                              "KOTMAIN.LOG",
                                              "KOTCLUST.FUN",
                                              {},
                                              KotraEnds,
                                              "KOTCLUST.FUN"},
                                         Lost{"kotraman_KOTLABEL",
                                              qslmanager::ManagerMain,
                                              "MY.ABC",
                                              "KOTLABEL.DAT",
                                              {},
                                              ManagerEnds,
                                              "KOTLABEL.DAT"},
                                         Lost{"kotraman_KOTBANDS",
                                              qslmanager::ManagerMain,
                                              "MY.ABC",
                                              "KOTBANDS.DAT",
                                              {},
                                              ManagerEnds,
                                              "KOTBANDS.DAT"},
                                         Lost{"kottools_KOTBANDS",
                                              tools::ToolsMain,
                                              "KOTMAIN.LOG",
                                              "KOTBANDS.DAT",
                                              {},
                                              ToolsEnd,
                                              "KOTBANDS.DAT"},
                                         // The label copier reads its layouts only when it prints.
                                         Lost{"kotlabel_KOTLABEL",
                                              labelcopier::LabelMain,
                                              "",
                                              "KOTLABEL.DAT",
                                              {Key::Up, Key::Up, Key::Enter},
                                              {{"   Error Message !!!", 5s}},
                                              "error 53: KOTLABEL.DAT"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
