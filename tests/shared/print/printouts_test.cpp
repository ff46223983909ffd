/*
 * Runs whole print jobs on small logs and compares the bytes that reach the printer. The fixture
 * writes the log, opens a session, hands the job a printout and the log, and returns what was
 * printed; the helpers for pages and labels take the same path. Faults and Esc reach the tests
 * through two callbacks of the printout. Fault tests print once undisturbed and measure from that
 * text where a fake printer has to stop and what must remain.
 */
#include <gmock/gmock.h>

#include "rig/fake_printer.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/print/address_labels.h"
#include "shared/print/listings.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// QSO 1 comes out as " 1 9312QA00001 ": the number, two characters of the date, two of the time
// and eight of the call.
constexpr ListingStyle Style = {.PrintLineFormat = R"(## \\\\\      \)",
                                .ListingNotes = NoteRule::WholeUnlessBlank};

int Count(std::string_view text, std::string_view piece) {
  int count = 0;
  for (std::size_t at = 0; (at = text.find(piece, at)) != std::string_view::npos; ++at) ++count;
  return count;
}

class Printouts : public testing::Test {
 protected:
  // Runs `job` on a log. Esc is pressed at the `escAtPoll`-th look at the keyboard.
  std::string Print(const std::string& content, const std::function<void(Printout&, LogFile&)>& job,
                    int escAtPoll = 0) {
    // Each call writes the log anew, so marks that an earlier print left in it are gone.
    station.Write("MY.LOG", content);
    const Session run(station, [&](Ui& ui) {
      LogFile log(station.Files, "MY.LOG");
      // The count rises before onFault runs, so onFault can tell which fault it handles. The Esc
      // callback counts down: 3 answers true at the third look, while the default 0 drops to -1 at
      // once and no Esc comes.
      Printout printout(
          ui.Pc,
          [&](const Error&) {
            ++faults;
            if (onFault) onFault();
          },
          [&] { return --escAtPoll == 0; });
      job(printout, log);
    });
    return station.TakePrinted();
  }

  std::string A4(int qsos, ListingRange range, int escAtPoll = 0) {
    return Print(
        NumberedLog(qsos),
        [&](Printout& out, LogFile& log) { PrintLogA4(out, Style, InRecordOrder(log), range); }, escAtPoll);
  }

  std::string Labels(const std::string& content, const LabelSetup& setup, LabelSelection selection,
                     std::vector<Alignment> answers = {Alignment::Good}, int escAtPoll = 0) {
    // at() throws when a job asks more often than there are answers, so an empty list also checks
    // that no alignment question comes.
    std::size_t asked = 0;
    return Print(
        content,
        [&](Printout& out, LogFile& log) {
          PrintLabels(out, setup, log, InRecordOrder(log), selection, [&] { return answers.at(asked++); });
        },
        escAtPoll);
  }

  std::string Codes() const { return CodesOf(station.Read("MY.LOG")); }

  Station station;
  // Adds up over the prints of a test, so a loop over cases has to reset it.
  int faults = 0;
  std::function<void()> onFault;  // runs after each fault
};

TEST_F(Printouts, A4PagesAreNumberedAsInTheWholeLog) {
  const std::string heading = "\r\n    MY.LOG" + Blanks(8 + 29) + "Page ";
  // The range is a first QSO and a count. QSO 51 keeps page 2 of 3, as fifty QSOs make a page.
  EXPECT_EQ(A4(120, {51, 1}), heading + "  2 /   3   \r\n\r\n51 9312QA00051 \r\n\f");
  // From QSO 30 on, a page still takes fifty, 30 to 79, and bears the number of the page where QSO
  // 30 belongs. The empty lines go by the QSOs printed, so the first comes after 39.
  const std::string fromThirty = A4(120, {30});
  EXPECT_THAT(fromThirty, StartsWith(heading + "  1 /   3"));
  EXPECT_THAT(fromThirty, HasSubstr("QA00039 \r\n\r\n40"));
  EXPECT_THAT(fromThirty, HasSubstr("QA00079 \r\n\r\n\f" + heading + "  2 /   3   \r\n\r\n80"));
  EXPECT_EQ(Count(fromThirty, "\f"), 2);
  EXPECT_EQ(Count(A4(100, {}), "\f"), 2);
  EXPECT_THAT(A4(120, {}, 3), EndsWith("QA00002 \r\n\x18\r\n"));
  EXPECT_EQ(A4(120, {121}) + A4(0, {}), "");
  for (const auto& [qsos, pages] : {std::pair{49, 1}, {50, 1}, {51, 2}}) {
    const std::string printed = A4(qsos, {});
    const std::string total = " /   " + std::to_string(pages) + "   \r\n";
    EXPECT_THAT(printed, StartsWith(heading + "  1" + total)) << qsos;
    EXPECT_THAT(printed, HasSubstr(heading + "  " + std::to_string(pages) + total)) << qsos;
    EXPECT_EQ(Count(printed, "\f"), pages) << qsos;
  }
}

TEST_F(Printouts, AContinuousListingHasAnEmptyLineAfterEvery25) {
  const std::string printed = Print(NumberedLog(60), [](Printout& out, LogFile& log) {
    // QSOs 3 to 28: the empty line follows the 25th one printed, which is QSO 27.
    PrintLogContinuous(out, Style, InRecordOrder(log), {3, 26});
  });
  EXPECT_THAT(printed, StartsWith("         MY.LOG\r\n\r\n\r\n 3 "));
  EXPECT_THAT(printed, EndsWith("QA00027 \r\n\r\n28 9312QA00028 \r\n"));
}

TEST_F(Printouts, EscEndsAListingAtOnceAndAReportAfterItsPageEnd) {
  const std::string listing = Print(
      NumberedLog(5),
      [](Printout& out, LogFile& log) { PrintLogContinuous(out, Style, InRecordOrder(log), {}); }, 3);
  EXPECT_THAT(listing, EndsWith("QA00002 \r\n\x18\r\n"));
  const std::string report = Print(
      NumberedLog(5),
      [](Printout& out, LogFile& log) { PrintQslReport(out, Style, InRecordOrder(log), QslReport::Open); },
      3);
  EXPECT_THAT(report, EndsWith("930815 1200 QA00002      59  59   14 MHz SSB  \r\n\x18\r\n\f"));
}

TEST_F(Printouts, PastTheirFirstLineHitsGoOnAfterAFaultAndListingsStop) {
  using Job = std::function<void(Printout&, LogFile&)>;
  const Job hits = [](Printout& out, LogFile& log) {
    PrintSearchHits(out, Style, InRecordOrder(log), "QA", false);
  };
  const Job continuous = [](Printout& out, LogFile& log) {
    PrintLogContinuous(out, Style, InRecordOrder(log), {});
  };
  const Job report = [](Printout& out, LogFile& log) {
    PrintQslReport(out, Style, InRecordOrder(log), QslReport::Open);
  };
  const struct {
    Job Print;
    std::size_t Taken;  // lines that go through before the printer stops answering
    int Refused;        // lines that fail before it comes back
    std::vector<std::size_t> Printed;
  } cases[] = {
      // heading, empty line, five hits, form feed
      {hits, 3, 2, {0, 1, 2, 5, 6, 7}},
      {hits, 0, 1, {}},
      // heading, two empty lines, five QSOs
      {continuous, 4, 1, {0, 1, 2, 3}},
      {continuous, 0, 1, {}},
      // heading, two empty lines, five QSOs, form feed
      {report, 4, 1, {0, 1, 2, 3, 8}},
  };
  for (const auto& [job, taken, refused, printed] : cases) {
    // The undisturbed print needs the default devices, as its lines are the measure for the run
    // with faults.
    station.Devices = {};
    const std::vector<std::string> lines = PrintedLines(Print(NumberedLog(5), job));
    FakePrinter printer(station);
    printer.StopAfter(Leading(lines, taken).size());
    faults = 0;
    onFault = [&, lastRefused = refused] {
      if (faults == lastRefused) printer.ComeBack();
    };
    Print(NumberedLog(5), job);
    EXPECT_EQ(faults, refused);
    EXPECT_EQ(printer.TakePrinted(), Joined(lines, printed));
  }
}

TEST_F(Printouts, AFaultEndsAnA4PageAndTheQsoAfterItOpensTheNextOne) {
  const std::string whole = A4(120, {});
  const std::string untilFault = whole.substr(0, whole.find(" 2 9312"));
  FakePrinter printer(station);
  printer.StopAfter(untilFault.size());
  onFault = [&] { printer.ComeBack(); };
  A4(120, {});
  EXPECT_EQ(faults, 1);
  const std::string printed = printer.TakePrinted();
  EXPECT_THAT(printed, StartsWith(untilFault + "\f\r\n    MY.LOG"));
  // The fault closes the page, so QSO 3 already stands on page 2, and QSO 2 is not tried again.
  EXPECT_THAT(printed, HasSubstr("Page   2 /   3   \r\n\r\n 3 9312QA00003 "));
  EXPECT_THAT(printed, Not(HasSubstr("QA00002")));
}

TEST_F(Printouts, EachPrintoutPutsTheSentReportBeforeTheReceivedOne) {
  constexpr ListingStyle Reports = {.PrintLineFormat = R"(## \\\\\      \ \ \ \ \)"};
  const std::string log = Log({{.Sent = "579", .Rcvd = "339"}});
  const struct {
    std::string_view Name;
    std::function<void(Printout&, LogFile&)> Job;
    std::string Printed;
  } printouts[] = {
      {"continuous",
       [&](Printout& out, LogFile& qsos) { PrintLogContinuous(out, Reports, InRecordOrder(qsos), {}); },
       " 1 9312QD1ABC   579 339\r\n"},
      {"pages", [&](Printout& out, LogFile& qsos) { PrintLogA4(out, Reports, InRecordOrder(qsos), {}); },
       " 1 9312QD1ABC   579 339\r\n"},
      {"hits",
       [&](Printout& out, LogFile& qsos) { PrintSearchHits(out, Reports, InRecordOrder(qsos), "QD", false); },
       " 1 9312QD1ABC   579 339\r\n"},
      {"report",
       [&](Printout& out, LogFile& qsos) {
         PrintQslReport(out, Reports, InRecordOrder(qsos), QslReport::Open);
       },
       "930815 1200 QD1ABC       579 339  14 MHz SSB  \r\n"},
      {"labels",
       [&](Printout& out, LogFile& qsos) {
         PrintLabels(out, {.Layout = {1, 2, 2}}, qsos, InRecordOrder(qsos), LabelSelection::AllQsos,
                     [] { return Alignment::Good; });
       },
       "Band  14 MHz Rst 579 2x SSB"},
  };
  for (const auto& [name, job, printed] : printouts) EXPECT_THAT(Print(log, job), HasSubstr(printed)) << name;
}

TEST_F(Printouts, ALabelRowHasItsControlBytesGapsAndEmptySlots) {
  const LabelSetup setup{.Layout = {1, 2, 2}, .LabelLine4 = FixedText<28>("TNX")};
  const std::string on = "\x1bx\1";
  // The s suffix keeps the zero byte; as a plain C string the text would end before it.
  const std::string off = "\x1bx\0"s;
  // Layout {1, 2, 2} leaves one empty line below a row and two blanks between two labels across.
  // The unused second slot gets its control bytes but no call.
  EXPECT_EQ(Labels(LogOfCalls({"QA1A"}), setup, LabelSelection::AllQsos, {}),
            "To ARS:      " + on + "QA1A           " + off + "  " + on + off + "\r\n" +
                "15-Aug-93   UTC 1200          \r\n"
                "Band  14 MHz Rst 59  2x SSB   \r\n"
                "TNX                           \r\n\r\n");
  EXPECT_THAT(Labels(Log({{.Call = "QA1A", .Date = "931224"}}), setup, LabelSelection::AllQsos, {}),
              HasSubstr("\r\n24-Dec-93   UTC 1200 "));
}

TEST_F(Printouts, OnlyCardsThatWerePrintedAreMarkedSent) {
  const std::string log = Log({{"A", '0'}, {"B", '1'}, {"C", '2'}, {"D", '4'}, {"E", '0'}, {"F", '0'}});
  const LabelSetup setup{.Layout = {0, 1, 2}};
  using enum Alignment;
  // Codes 0 and 2 are picked, here A, C, E and F, which fill two rows. The first row comes out
  // three times because of the two repeats.
  const std::string whole = Labels(log, setup, LabelSelection::OnlyNewOnes, {PrintAgain, PrintAgain, Good});
  EXPECT_EQ(Count(whole, "To ARS"), 3 * 2 + 2);
  EXPECT_EQ(Count(whole, "\r\n"), 4 * (3 + 1 + 1));  // an empty row follows the full last one
  // Marking turns 0 into 1 and 2 into 3; B and D were not picked and keep 1 and 4.
  EXPECT_EQ(Codes(), "113411");

  // Stop still marks A and C, whose row was printed.
  Labels(log, setup, LabelSelection::OnlyNewOnes, {Stop});
  EXPECT_EQ(Codes(), "113400");
  Labels(log, setup, LabelSelection::AllQsos, {Good}, 2);
  EXPECT_EQ(Codes(), "112400");

  // Linux lets this device be opened but fails each write as if the disk were full, so no card is
  // marked.
  station.Devices.Printer = "/dev/full";
  Labels(log, setup, LabelSelection::AllQsos, {});
  EXPECT_EQ(Codes(), "012400");
  EXPECT_EQ(faults, 1);
}

TEST_F(Printouts, AFaultInTheCallLineEndsALabelRowAndOneBelowItEndsTheBatchAfterTheRow) {
  const std::string log = LogOfCalls({"QA1A", "QB1B", "QC1C"});
  const LabelSetup setup{.Layout = {1, 2, 2}};
  const std::vector<std::string> lines = PrintedLines(Labels(log, setup, LabelSelection::AllQsos));
  ASSERT_EQ(lines.size(), 10U);  // two rows of four lines and an empty one
  FakePrinter printer(station);
  // lines taken before the one that fails, lines printed
  const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {{0, {}}, {1, {0, 2, 3, 4}}};
  for (const auto& [taken, printed] : cases) {
    printer.StopAfter(Leading(lines, taken).size());
    faults = 0;
    onFault = [&] { printer.ComeBack(); };
    Labels(log, setup, LabelSelection::AllQsos);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(printer.TakePrinted(), Joined(lines, printed));
    EXPECT_EQ(Codes(), "000");
  }
}

TEST_F(Printouts, ALaserBatchIsFramedByTheDriverLinesAndEjectsEveryEighthRow) {
  // The apostrophe line is skipped, E and 4 to 7 open the batch, each behind an Esc byte, and ROW
  // closes a row.
  const LabelSetup setup{.Laser = ParseLaserDriver("'comment\nE\n\nROW\n4\n5\n6\n7\n8\n9\n")};
  const std::string printed = Labels(NumberedLog(19), setup, LabelSelection::AllQsos, {});
  EXPECT_THAT(printed,
              StartsWith("\033E\r\n\0334\r\n\0335\r\n\0336\r\n\0337\r\nTo ARS:      QA00001        \r\n"));
  EXPECT_THAT(printed, HasSubstr(" \r\n\f\r\nTo ARS:      QA00009"));
  EXPECT_THAT(printed, EndsWith("\033ROW\r\n\r\n\r\n\r\n\033ROW\f"));
  // Nineteen rows and the empty one behind them make 20. Rows 8 and 16 end in a form feed instead
  // of ROW, which leaves 18, and the third form feed closes the batch.
  EXPECT_EQ(Count(printed, "\033ROW"), 18);
  EXPECT_EQ(Count(printed, "\f"), 3);
}

}  // namespace
}  // namespace kotra
