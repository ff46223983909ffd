// The zones of a damaged country file, on every way that the programs have to the country list and to the
// window of one country.
#include <gmock/gmock.h>

#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/country/country_files.h"
#include "shared/text/text.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;

using enum Key;

// Where the zones appear. The value selects the cells to compare and also whether the test writes
// a usable KOTDXCC.DAT.
enum class Shown { CountryList, Standing, PrefixLine };

// One route from a program's start to a window with zones. Keys mixes typed text with single keys,
// which are played in order.
struct Way {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  std::vector<Input> Keys;
  Shown Window;
};

// googletest prints the parameter through this function, and the test's name is built from that
// output. Name must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Way& way, std::ostream* out) { *out << way.Name; }

class DamagedZones : public testing::TestWithParam<Way> {
 protected:
  // The only country, Zulu (QA), has the zones -32768 and 9999.
  DamagedZones() {
    station.AddShippedData();
    station.AddCountries(CountryLine("Zulu", "QA"));
    // The country must be added before the files are loaded, or there would be no first entry to
    // damage. The changed list is then encoded over KOTCOUNT.INX.
    CountryFiles damaged = LoadCountryFiles(station.Files);
    damaged.Countries[0].Itu = -32768;
    damaged.Countries[0].Cq = 9999;
    station.Write("KOTCOUNT.INX", EncodeCountries(damaged.Countries));
    station.Write("KOTMAIN.LOG", LogOfCalls({"QA1A"}));
    station.Write("MY.ABC", LogOfCalls({"QA1A"}));
  }

  Station station;
};

// The zones would need six and four characters where the window has two. Each expected text runs
// up to the frame's right edge, so a zone that printed too wide would also show as a shifted "│".
TEST_P(DamagedZones, ShowAsStarsInsideTheFrame) {
  const Way& way = GetParam();
  // Without a valid KOTDXCC.DAT a call shows only its prefix line.
  station.Write("KOTDXCC.DAT", way.Window == Shown::PrefixLine ? "" : std::string(30, '\0'));
  Session run(station, way.Main, way.CommandLine);
  run.Play(way.Keys);
  switch (way.Window) {
    case Shown::CountryList: EXPECT_EQ(run.TextAt(6, 50, 13), "EU   **  ** │"); break;
    // 20 characters, 54 blanks and the edge make 75, which puts the edge in column 78.
    case Shown::Standing: EXPECT_EQ(run.TextAt(16, 4, 75), "EU   ITU **    CQ **" + Blanks(54) + "│"); break;
    case Shown::PrefixLine: EXPECT_EQ(run.TextAt(21, 43, 20), "EU ITU ** CQ **" + Blanks(4) + "│"); break;
  }
}

constexpr ProgramMain Kotra = logger::LoggerMain;
constexpr ProgramMain Manager = qslmanager::ManagerMain;
constexpr ProgramMain Tools = tools::ToolsMain;

// The pairs with and without "_without_status" press the same keys and differ only in the last
// field. kottools gets no command line here, so its keys begin with the log's name.
const Way Ways[] = {
    {"kotra_form_AltC", Kotra, "KOTMAIN.LOG", {Enter, AltC}, Shown::CountryList},
    {"kotra_form_AltC_Enter", Kotra, "KOTMAIN.LOG", {Enter, AltC, Enter}, Shown::Standing},
    {"kotra_form_F1", Kotra, "KOTMAIN.LOG", {Enter, "QA9Z", F1}, Shown::Standing},
    {"kotra_form_F1_without_status", Kotra, "KOTMAIN.LOG", {Enter, "QA9Z", F1}, Shown::PrefixLine},
    {"kotra_pages_F5", Kotra, "KOTMAIN.LOG", {Enter, F6, F5}, Shown::Standing},
    {"kotra_pages_F5_without_status", Kotra, "KOTMAIN.LOG", {Enter, F6, F5}, Shown::PrefixLine},
    {"kotraman_AltC", Manager, "MY.ABC", {Enter, AltC}, Shown::CountryList},
    {"kotraman_AltC_Enter", Manager, "MY.ABC", {Enter, AltC, Enter}, Shown::Standing},
    {"kotraman_F5", Manager, "MY.ABC", {Enter, F5}, Shown::Standing},
    {"kotraman_F5_without_status", Manager, "MY.ABC", {Enter, F5}, Shown::PrefixLine},
    {"kottools_AltC", Tools, "", {"KOTMAIN.LOG", Enter, Enter, AltC}, Shown::CountryList},
    {"kottools_AltC_Enter", Tools, "", {"KOTMAIN.LOG", Enter, Enter, AltC, Enter}, Shown::Standing},
    {"kottools_country_log", Tools, "", {"KOTMAIN.LOG", Enter, Enter, F1, "k"}, Shown::CountryList},
};

INSTANTIATE_TEST_SUITE_P(Programs, DamagedZones, testing::ValuesIn(Ways), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
