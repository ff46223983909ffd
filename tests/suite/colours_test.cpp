// The four programs of the log family draw in the colour, monochrome or inverse set that their command line
// asks for; where their palettes differ, the backdrop and the edges of a red window show it.
#include <gmock/gmock.h>

#include "domstat/program.h"
#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;

struct StationWithLogs : Station {
  StationWithLogs() {
    AddShippedData();
    Write("KOTMAIN.LOG", LogOfCalls({"OH1AA"}));
    Write("KOTMAIN.ABC", LogOfCalls({"OH1AA"}));
  }
};

TEST(ColourSets, EachProgramPaintsTheBackdropAndARedWindowInItsOwnPalette) {
  const struct {
    std::string_view Program;
    ProgramMain Main;
    std::string CommandLine;
    Attribute Backdrop;
    Attribute RedEdge;  // the top and left of the raised error window
    int RightEdge;
  } cases[] = {
      {"kotra", logger::LoggerMain, "KOTMAIN.LOG", {9, 7}, {12, 4}, 0},
      {"kotra", logger::LoggerMain, "KOTMAIN.LOG lcd", {15, 7}, {0, 0}, 0},
      {"kotra", logger::LoggerMain, "KOTMAIN.LOG WB", {0, 0}, {7, 7}, 7},
      {"kottools", tools::ToolsMain, "KOTMAIN.LOG", {9, 7}, {12, 4}, 0},
      {"kottools", tools::ToolsMain, "BW KOTMAIN.LOG", {15, 7}, {7, 0}, 7},
      {"kottools", tools::ToolsMain, "KOTMAIN.LOG WB", {9, 0}, {0, 7}, 0},
      {"kotraman", qslmanager::ManagerMain, "KOTMAIN.ABC", {9, 7}, {12, 4}, 0},
      {"kotraman", qslmanager::ManagerMain, "KOTMAIN.ABC LCD", {15, 7}, {7, 0}, 7},
      {"kotraman", qslmanager::ManagerMain, "KOTMAIN.ABC WB", {9, 0}, {7, 7}, 7},
      {"domstat", domstat::DomStatMain, "KOTMAIN.LOG", {9, 7}, {7, 4}, 0},
      {"domstat", domstat::DomStatMain, "KOTMAIN.LOG LCD", {15, 7}, {7, 0}, 7},
      {"domstat", domstat::DomStatMain, "WB KOTMAIN.LOG", {9, 0}, {0, 7}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.Program << ' ' << test.CommandLine);
    StationWithLogs station;
    const Session started(station, test.Main, test.CommandLine);
    EXPECT_EQ(started.ColoursAt(1, 1), test.Backdrop);

    StationWithLogs failing;
    failing.FailOperation(2);
    const Session failed(failing, test.Main, test.CommandLine);
    ASSERT_EQ(failed.TextAt(12, 28, 1), "┌");
    EXPECT_EQ(failed.ColoursAt(12, 28), test.RedEdge);
    EXPECT_EQ(failed.ColoursAt(13, 51).Foreground, test.RightEdge);
  }
}

}  // namespace
}  // namespace kotra
