/*
 * Checks the country statistic from its creation to its printouts, which are the whole table, a
 * selection of countries or the honor roll. The fixture opens a log of three QSOs; tool r makes
 * the statistic from it, s shows it, t prints and u deletes it. Tool t opens on the choice made
 * last, so the keys in a test depend on the choices before them. The last tests let the printer
 * fail at chosen places.
 */
#include "fixture.h"
#include "rig/fake_printer.h"

namespace kotra::tools {
namespace {

// Zeta is confirmed on 1.8 MHz CW and worked on 14 MHz SSB, Beta worked on 3.5 MHz RTTY, and Alpha needed.
class DxccTest : public ToolsTest {
 protected:
  // The countries are given out of order on purpose: the printout has to sort them by name.
  DxccTest() {
    station.AddCountries(CountryLine("Zeta", "QZ") + CountryLine("Alpha", "QA") + CountryLine("Beta", "QB"));
  }

  // This initializer runs before the constructor's body, so the log is already open when the
  // countries are added. That is early enough, as no tool has run yet.
  Session& run = OpenPages(Log({{.Call = "QZ1A", .Code = '3', .Band = "1.8 MHz", .Mode = "CW"},
                                {"QZ1B"},
                                {.Call = "QB1A", .Band = "3.5 MHz", .Mode = "RTTY"}}));
};

TEST_F(DxccTest, TheStatisticIsCreatedShownAndDeleted) {
  EXPECT_TRUE(RunTool('r').Shows("Updated to DXCC"));
  // Once the statistic exists, the menu offers to update it.
  EXPECT_EQ(run.Type(" ").Press(Key::F1).TextAt(17, 45, 21), "Update DXCC Statistic");
  EXPECT_TRUE(run.Type("s").Shows("Mixed    2 / Need   1"));
  run.Press(Key::Esc);

  RunTool('u');
  EXPECT_FALSE(station.Has("KOTDXCC.DAT"));
  // With the statistic deleted, the print tool points to the button that creates it and prints
  // nothing.
  EXPECT_EQ(RunTool('t').Press(Key::Enter).TextAt(15, 62, 10), "'R' Button");
  EXPECT_EQ(station.TakePrinted(), "");
}

TEST_F(DxccTest, PrintsTheWholeStatistic) {
  RunTool('r').Type(" ");
  EXPECT_TRUE(RunTool('t').Press(Key::Enter).HasShown("Printing..."));

  // A capital letter marks a confirmed country and a small one a worked one. Zeta counts under
  // both CW and SSB but once in Mixed, so three countries give 2 worked and 1 needed. In the QSL
  // part only its CW contact counts, which leaves 2 needed.
  EXPECT_EQ(station.TakePrinted(),
            "\r\n"
            "  3 DXCC Countries       Prefix   1.8 3.5   7  10  14  18  21  24  28  50 \r\n"
            "\r\n"
            "Alpha                      QA    |   |   |   |   |   |   |   |   |   |   \r\n"
            "Beta                       QB    |   |  r|   |   |   |   |   |   |   |   \r\n"
            "Zeta                       QZ    |C  |   |   |   | s |   |   |   |   |   \r\n"
            "\r\n\r\n"
            "WORKED                     CW       1   0   0   0   0   0   0   0   0   0 \r\n"
            "Mixed    2 / Need   1      SSB      0   0   0   0   1   0   0   0   0   0 \r\n"
            "                           RTTY     0   1   0   0   0   0   0   0   0   0 \r\n"
            "CW   1  SSB   1  RTTY   1  Mixed    1   1   0   0   1   0   0   0   0   0 \r\n"
            "\r\n\r\n"
            "QSL SERVICE                CW       1   0   0   0   0   0   0   0   0   0 \r\n"
            "Mixed    1 / Need   2      SSB      0   0   0   0   0   0   0   0   0   0 \r\n"
            "                           RTTY     0   0   0   0   0   0   0   0   0   0 \r\n"
            "CW   1  SSB   0  RTTY   0  Mixed    1   0   0   0   0   0   0   0   0   0 \r\n"
            "\f");
}

TEST_F(DxccTest, PrintsOnlyTheSelectedCountries) {
  RunTool('r').Type(" ");
  // Each round starts from the choice of the one before.
  for (const std::string_view expected : {"BetaZeta", "Alpha", "Zeta"}) {
    // One Down a round moves from the whole table to the worked, the needed and then the confirmed
    // countries.
    RunTool('t').Press({Key::Down, Key::Enter});
    const std::string printed = station.TakePrinted();
    std::string countries;
    for (const char* name : {"Alpha", "Beta", "Zeta"}) {
      if (printed.find(name) != std::string::npos) countries += name;
    }
    EXPECT_EQ(countries, expected);
  }
}

// The choice windows of different tools share one remembered place, and leaving with Esc keeps it
// too. After one Down in the window of tool a, for example, the print tool opens with row 10
// highlighted.
TEST_F(DxccTest, TheChoiceOpensWhereTheLastChoiceWindowWasLeft) {
  constexpr Attribute Highlight = {15, 0};
  RunTool('n').Press({Key::Down, Key::Down, Key::Esc});
  EXPECT_EQ(RunTool('t').ColoursAt(11, 22), Highlight);
  run.Press(Key::Esc);
  RunTool('n').Press({Key::Up, Key::Esc});
  EXPECT_EQ(RunTool('t').ColoursAt(9, 22), Highlight);
  run.Press(Key::Esc);
  RunTool('a').Type("x").Press({Key::Enter, Key::Down, Key::Esc});
  EXPECT_EQ(RunTool('t').ColoursAt(10, 22), Highlight);
  run.Press(Key::Esc);
  EXPECT_EQ(station.TakePrinted(), "");
}

TEST_F(DxccTest, TheHonorRollHas60LinesAPage) {
  std::string list;
  std::string expected;
  for (int page = 1; page <= 10; ++page) {
    std::string lines;
    // Nine full pages and a tenth of five lines cover both the change to a two-digit page number
    // and a short last page. The numbers differ from line to line, so a lost or repeated line
    // shows.
    for (int line = 0; line < (page < 10 ? 60 : 5); ++line)
      lines += std::to_string(page * 100 + line) + "\r\n";
    list += lines;
    expected += "HONOR ROLL  DXCC Country list       Call :                   Page "s +
                (page < 10 ? " " : "") + std::to_string(page) + " \r\n\r\n" + lines +
                "\r\nKOTRA Brantel / Qsl Service\r\n\f";
  }
  station.Write("DXCCMIX.TXT", list);
  // Up from the first choice wraps round to the last, the honor roll.
  RunTool('t').Press({Key::Up, Key::Enter});
  EXPECT_EQ(station.TakePrinted(), expected);

  // A list of a single line is not printed, and its file is removed. Enter alone is enough, as the
  // honor roll is still the remembered choice.
  station.Write("DXCCMIX.TXT", "one line\r\n");
  RunTool('t').Press(Key::Enter);
  EXPECT_EQ(station.TakePrinted(), "");
  EXPECT_FALSE(station.Has("DXCCMIX.TXT"));
}

TEST_F(DxccTest, APrinterFaultIsReportedOnceAndForgottenAfterwards) {
  RunTool('r').Type(" ");
  // A folder of this name cannot be opened as a file, which makes the printer fail from the start.
  std::filesystem::create_directory(station.Folder / "PRINTER.PRN");
  EXPECT_TRUE(RunTool('t').Press(Key::Enter).Shows("Check Your Printer !"));
  run.Wait(3s);
  EXPECT_TRUE(IsInPages());

  station.Remove("PRINTER.PRN");
  RunTool('t').Press(Key::Enter);
  EXPECT_THAT(station.TakePrinted(), testing::EndsWith("\f"));
}

TEST_F(DxccTest, PastTheirHeadingsBothPrintoutsGoOnAfterAPrinterFault) {
  RunTool('r').Type(" ");
  std::string list;
  for (int n = 1; n <= 65; ++n) list += std::to_string(n) + "\r\n";
  station.Write("DXCCMIX.TXT", list);
  FakePrinter printer(station);
  // On a printer that takes `taken` bytes and then refuses `refused` lines before it comes back.
  const auto printStalled = [&](const std::function<Session&()>& print, std::size_t taken, int refused) {
    printer.StopAfter(taken);
    Session& tool = print();
    // The message stands for three seconds for a refused line. If it is there again after the
    // wait, the next line was refused too.
    for (int n = 1; n < refused; ++n) EXPECT_TRUE(tool.Wait(3s).Shows("Device Timeout"));
    EXPECT_TRUE(tool.Shows("Device Timeout"));
    printer.ComeBack();
    EXPECT_FALSE(tool.Wait(3s).Shows("Device Timeout"));
    return printer.TakePrinted();
  };

  const auto statistic = [&]() -> Session& { return RunTool('t').Press(Key::Enter); };
  statistic();
  std::vector<std::string> lines = PrintedLines(printer.TakePrinted());
  // The printer stops after the first line, within the heading. That ends the printout, although
  // the printer comes back.
  EXPECT_EQ(printStalled(statistic, Leading(lines, 1).size(), 1), lines[0]);
  lines.erase(lines.begin() + 3, lines.begin() + 5);  // Alpha and Beta
  // Here the heading is through and two country lines are refused. They are lost, and the printout
  // goes on with Zeta to its end.
  EXPECT_EQ(printStalled(statistic, Leading(lines, 3).size(), 2), Leading(lines, lines.size()));

  RunTool('t').Press({Key::Up, Key::Enter});
  const std::string roll = printer.TakePrinted();
  const auto honorRoll = [&]() -> Session& { return RunTool('t').Press(Key::Enter); };
  const std::size_t secondPage = roll.find("HONOR ROLL", 1);
  // Stopping exactly where the second page begins refuses its heading, so only the first page
  // comes out.
  EXPECT_EQ(printStalled(honorRoll, secondPage, 1), roll.substr(0, secondPage));
  // The fault is still seen at the next heading.
  const std::size_t tenth = roll.find("\r\n10\r\n") + 2;
  const std::size_t secondBody = roll.find("\r\n", secondPage) + 2;
  // The refused line is "10" with its line end, the four bytes left out here. The rest of the
  // first page follows, then the first line of the second heading, and there the printout ends.
  EXPECT_EQ(printStalled(honorRoll, tenth, 1),
            roll.substr(0, tenth) + roll.substr(tenth + 4, secondBody - tenth - 4));
}

}  // namespace
}  // namespace kotra::tools
