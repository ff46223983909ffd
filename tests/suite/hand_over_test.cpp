// What the log family hands to the programs it starts: the words of a switch, and F1's run of the editor and
// the country-file builder.
#include <gmock/gmock.h>

#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/session.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;

using enum Key;

struct From {
  ProgramMain Main;
  Position Cell;      // where the colour set shows
  std::string Index;  // MY.IND once the program has gone
};

// The log program writes its call index before it goes.
const From Kotra = {logger::LoggerMain, {5, 60}, "\x01\0QA1A  "s};
const From Tools = {tools::ToolsMain, {5, 62}, ""};
const From Manager = {qslmanager::ManagerMain, {1, 1}, ""};

struct Switch {
  std::string Name;
  const From& Program;
  std::string_view CommandLine;
  Attribute Colours;
  std::vector<Input> ToSwitch;
  std::string Launch;
};

void PrintTo(const Switch& handOver, std::ostream* out) { *out << handOver.Name; }

// A station with the shipped data, new for each row.
template <typename Row>
class OnShippedData : public testing::TestWithParam<Row> {
 protected:
  OnShippedData() { station.AddShippedData(); }

  Station station;
};

using HandOver = OnShippedData<Switch>;

TEST_P(HandOver, GivesTheNextProgramItsWords) {
  const Switch& handOver = GetParam();
  Session run(station, handOver.Program.Main, handOver.CommandLine);
  EXPECT_EQ(run.ColoursAt(handOver.Program.Cell.Row, handOver.Program.Cell.Column), handOver.Colours);
  run.Play(handOver.ToSwitch);
  EXPECT_THAT(run.Launches(), testing::ElementsAre(handOver.Launch));
  EXPECT_EQ(station.Read("MY.IND"), handOver.Program.Index);
}

// QA1A is stored first, so that the log program has an index to write.
const std::vector<Input> KotraToTools = {Enter, "QA1A", Enter, Esc, Up, Up, Enter};
const std::vector<Input> ToolsToKotra = {Down, Down, Enter};
const std::vector<Input> ToolsToManager = {Down, Down, Down, Enter};
const std::vector<Input> ManagerToTools = {Up, Up, Enter};

const Switch Switches[] = {
    {"kotra", Kotra, "my.log", {15, 1}, KotraToTools, "switch kottools:MY.LOG"},
    {"kotra_bw", Kotra, "bw/my.log", {15, 0}, KotraToTools, "switch kottools:MY.LOG LCD"},
    {"kotra_wb", Kotra, "LCD MY.LOG WB", {0, 7}, KotraToTools, "switch kottools:MY.LOG WB"},
    {"kottools", Tools, "my.log", {15, 1}, ToolsToKotra, "switch kotra:MY.LOG"},
    {"kottools_lcd", Tools, "/lcd/MY.LOG", {15, 0}, ToolsToKotra, "switch kotra:MY.LOG LCD"},
    {"kottools_wb", Tools, "MY.LOG LCD WB", {0, 7}, ToolsToKotra, "switch kotra:MY.LOG WB"},
    {"kottools_to_kotraman", Tools, "MY.LOG", {15, 1}, ToolsToManager, "switch kotraman:"},
    {"kottools_bw_to_kotraman", Tools, "BW MY.LOG", {15, 0}, ToolsToManager, "switch kotraman: LCD"},
    {"kotraman", Manager, "MY.ABC", {9, 7}, ManagerToTools, "switch kottools:"},
    {"kotraman_bw", Manager, "MY.ABC bw", {15, 7}, ManagerToTools, "switch kottools: LCD"},
    {"kotraman_wb", Manager, "LCD WB MY.ABC", {9, 0}, ManagerToTools, "switch kottools: WB"},
};

INSTANTIATE_TEST_SUITE_P(Programs, HandOver, testing::ValuesIn(Switches), testing::PrintToStringParamName());

struct Rebuild {
  std::string Name;
  const From& Program;
  std::string_view CommandLine;
  std::vector<std::string> Launches;
};

void PrintTo(const Rebuild& rebuild, std::ostream* out) { *out << rebuild.Name; }

using CountryListRebuild = OnShippedData<Rebuild>;

TEST_P(CountryListRebuild, F1RunsTheEditorAndThenTheBuilder) {
  const Rebuild& rebuild = GetParam();
  Session run(station, rebuild.Program.Main, rebuild.CommandLine);
  EXPECT_THAT(run.Press(F1).Launches(), testing::ElementsAreArray(rebuild.Launches));
  EXPECT_EQ(run.Ended(), rebuild.Launches.back().starts_with("switch "));
}

// The log program then starts again as it was started; the others go on in their menu.
const Rebuild Rebuilds[] = {
    {"kotra", Kotra, "LCD MY.LOG", {"edit KOTCOUNT.ASC", "run kotcount", "switch kotra:LCD MY.LOG"}},
    {"kotraman", Manager, "my.abc", {"edit KOTCOUNT.ASC", "run kotcount"}},
    {"kottools", Tools, "kotmain.log", {"edit KOTCOUNT.ASC", "run kotcount"}},
};

INSTANTIATE_TEST_SUITE_P(Programs, CountryListRebuild, testing::ValuesIn(Rebuilds),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
