// What the log family hands to the programs it starts: the words of a switch, and F1's run of the editor and
// the country-file builder.
#include <gmock/gmock.h>

#include <variant>

#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/session.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;

// Keys, and texts typed as keys, in one list.
std::vector<Key> Keys(std::initializer_list<std::variant<Key, std::string_view>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) {
    if (const Key* key = std::get_if<Key>(&part)) {
      keys.push_back(*key);
    } else {
      for (const char character : std::get<std::string_view>(part)) keys.push_back(CharacterKey(character));
    }
  }
  return keys;
}

struct Switch {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  Position Cell;  // where the colour set shows
  Attribute Colours;
  std::vector<Key> ToSwitch;
  std::string Launch;
  std::string Index;  // MY.IND once the program has gone
};

void PrintTo(const Switch& handOver, std::ostream* out) { *out << handOver.Name; }

class HandOver : public testing::TestWithParam<Switch> {
 protected:
  HandOver() { station.AddShippedData(); }

  Station station;
};

TEST_P(HandOver, GivesTheNextProgramItsWords) {
  const Switch& handOver = GetParam();
  Session run(station, handOver.Main, handOver.CommandLine);
  EXPECT_EQ(run.ColoursAt(handOver.Cell.Row, handOver.Cell.Column), handOver.Colours);
  for (const Key key : handOver.ToSwitch) run.Press(key);
  EXPECT_THAT(run.Launches(), testing::ElementsAre(handOver.Launch));
  EXPECT_EQ(station.Read("MY.IND"), handOver.Index);
}

// The log program writes its call index before it goes; QA1A is stored first, so that there is one to write.
const std::vector<Key> KotraToTools =
    Keys({Key::Enter, "QA1A", Key::Enter, Key::Esc, Key::Up, Key::Up, Key::Enter});
const std::string KotraIndex = "\x01\0QA1A  "s;
const std::vector<Key> ToolsToKotra = {Key::Down, Key::Down, Key::Enter};
const std::vector<Key> ToolsToManager = {Key::Down, Key::Down, Key::Down, Key::Enter};
const std::vector<Key> ManagerToTools = {Key::Up, Key::Up, Key::Enter};

INSTANTIATE_TEST_SUITE_P(Programs, HandOver,
                         testing::Values(Switch{"kotra",
                                                logger::LoggerMain,
                                                "my.log",
                                                {5, 60},
                                                {15, 1},
                                                KotraToTools,
                                                "switch kottools:MY.LOG",
                                                KotraIndex},
                                         Switch{"kotra_bw",
                                                logger::LoggerMain,
                                                "bw/my.log",
                                                {5, 60},
                                                {15, 0},
                                                KotraToTools,
                                                "switch kottools:MY.LOG LCD",
                                                KotraIndex},
                                         Switch{"kotra_wb",
                                                logger::LoggerMain,
                                                "LCD MY.LOG WB",
                                                {5, 60},
                                                {0, 7},
                                                KotraToTools,
                                                "switch kottools:MY.LOG WB",
                                                KotraIndex},
                                         Switch{"kottools",
                                                tools::ToolsMain,
                                                "my.log",
                                                {5, 62},
                                                {15, 1},
                                                ToolsToKotra,
                                                "switch kotra:MY.LOG",
                                                ""},
                                         Switch{"kottools_lcd",
                                                tools::ToolsMain,
                                                "/lcd/MY.LOG",
                                                {5, 62},
                                                {15, 0},
                                                ToolsToKotra,
                                                "switch kotra:MY.LOG LCD",
                                                ""},
                                         Switch{"kottools_wb",
                                                tools::ToolsMain,
                                                "MY.LOG LCD WB",
                                                {5, 62},
                                                {0, 7},
                                                ToolsToKotra,
                                                "switch kotra:MY.LOG WB",
                                                ""},
                                         Switch{"kottools_to_kotraman",
                                                tools::ToolsMain,
                                                "MY.LOG",
                                                {5, 62},
                                                {15, 1},
                                                ToolsToManager,
                                                "switch kotraman:",
                                                ""},
                                         Switch{"kottools_bw_to_kotraman",
                                                tools::ToolsMain,
                                                "BW MY.LOG",
                                                {5, 62},
                                                {15, 0},
                                                ToolsToManager,
                                                "switch kotraman: LCD",
                                                ""},
                                         Switch{"kotraman",
                                                qslmanager::ManagerMain,
                                                "MY.ABC",
                                                {1, 1},
                                                {9, 7},
                                                ManagerToTools,
                                                "switch kottools:",
                                                ""},
                                         Switch{"kotraman_bw",
                                                qslmanager::ManagerMain,
                                                "MY.ABC bw",
                                                {1, 1},
                                                {15, 7},
                                                ManagerToTools,
                                                "switch kottools: LCD",
                                                ""},
                                         Switch{"kotraman_wb",
                                                qslmanager::ManagerMain,
                                                "LCD WB MY.ABC",
                                                {1, 1},
                                                {9, 0},
                                                ManagerToTools,
                                                "switch kottools: WB",
                                                ""}),
                         testing::PrintToStringParamName());

struct Rebuild {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  std::vector<std::string> Launches;
};

void PrintTo(const Rebuild& rebuild, std::ostream* out) { *out << rebuild.Name; }

class CountryListRebuild : public testing::TestWithParam<Rebuild> {
 protected:
  CountryListRebuild() { station.AddShippedData(); }

  Station station;
};

TEST_P(CountryListRebuild, F1RunsTheEditorAndThenTheBuilder) {
  const Rebuild& rebuild = GetParam();
  Session run(station, rebuild.Main, rebuild.CommandLine);
  EXPECT_THAT(run.Press(Key::F1).Launches(), testing::ElementsAreArray(rebuild.Launches));
  EXPECT_EQ(run.Ended(), rebuild.Launches.back().starts_with("switch "));
}

// The log program then starts again as it was started; the others go on in their menu.
INSTANTIATE_TEST_SUITE_P(
    Programs, CountryListRebuild,
    testing::Values(
        Rebuild{"kotra",
                logger::LoggerMain,
                "LCD MY.LOG",
                {"edit KOTCOUNT.ASC", "run kotcount", "switch kotra:LCD MY.LOG"}},
        Rebuild{"kotraman", qslmanager::ManagerMain, "my.abc", {"edit KOTCOUNT.ASC", "run kotcount"}},
        Rebuild{"kottools", tools::ToolsMain, "kotmain.log", {"edit KOTCOUNT.ASC", "run kotcount"}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
