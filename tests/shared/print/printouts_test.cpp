#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"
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
using testing::StartsWith;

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
    station.Write("MY.LOG", content);
    const Session run(station, [&](Ui& ui) {
      LogFile log(station.Files, "MY.LOG");
      Printout printout(
          ui.Pc, [&](const Error&) { ++faults; }, [&] { return --escAtPoll == 0; });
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
  int faults = 0;
};

TEST_F(Printouts, A4PagesAreNumberedAsInTheWholeLog) {
  const std::string heading = "\r\n    MY.LOG" + Blanks(8 + 29) + "Page ";
  EXPECT_EQ(A4(120, {51, 1}), heading + "  2 /   3   \r\n\r\n51 9312QA00051 \r\n\f");
  const std::string fromThirty = A4(120, {30});
  EXPECT_THAT(fromThirty, StartsWith(heading + "  1 /   3"));
  EXPECT_THAT(fromThirty, HasSubstr("QA00039 \r\n\r\n40"));
  EXPECT_THAT(fromThirty, HasSubstr("QA00079 \r\n\r\n\f" + heading + "  2 /   3   \r\n\r\n80"));
  EXPECT_EQ(Count(fromThirty, "\f"), 2);
  EXPECT_EQ(Count(A4(100, {}), "\f"), 2);
  EXPECT_THAT(A4(120, {}, 3), EndsWith("QA00002 \r\n\x18\r\n"));
  EXPECT_EQ(A4(120, {121}) + A4(0, {}), "");
}

TEST_F(Printouts, AContinuousListingHasAnEmptyLineAfterEvery25) {
  const std::string printed = Print(NumberedLog(60), [](Printout& out, LogFile& log) {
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

TEST_F(Printouts, AHitPrintoutStopsAtItsFirstFault) {
  const auto printHits = [](Printout& out, LogFile& log) {
    PrintSearchHits(out, Style, InRecordOrder(log), "QA", false);
  };
  const std::string whole = Print(NumberedLog(1000), printHits);

  // A printer that takes the first few kilobytes and then nothing more.
  station.Devices.Printer = station.Folder / "stuck";
  station.Devices.Patience = 1ms;
  mkfifo(station.Devices.Printer.c_str(), 0666);
  const Descriptor printer(open(station.Devices.Printer.c_str(), O_RDONLY | O_NONBLOCK));
  const int taken = fcntl(printer.Number(), F_SETPIPE_SZ, 4096);
  ASSERT_LT(taken, std::ssize(whole));
  Print(NumberedLog(1000), printHits);
  EXPECT_EQ(faults, 1);
  std::string printed(whole.size(), '\0');
  printed.resize(std::max<ssize_t>(read(printer.Number(), printed.data(), printed.size()), 0));
  EXPECT_THAT(printed, StartsWith("Searching - QA\r\n\r\n"));
  EXPECT_THAT(whole, StartsWith(printed));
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
  const std::string off = "\x1bx\0"s;
  EXPECT_EQ(Labels(LogOfCalls({"QA1A"}), setup, LabelSelection::AllQsos, {}),
            "To ARS:      " + on + "QA1A           " + off + "  " + on + off + "\r\n" +
                "15-Aug-93   UTC 1200          \r\n"
                "Band  14 MHz Rst 59  2x SSB   \r\n"
                "TNX                           \r\n\r\n");
}

TEST_F(Printouts, OnlyCardsThatWerePrintedAreMarkedSent) {
  const std::string log = Log({{"A", '0'}, {"B", '1'}, {"C", '2'}, {"D", '4'}, {"E", '0'}, {"F", '0'}});
  const LabelSetup setup{.Layout = {0, 1, 2}};
  using enum Alignment;
  const std::string whole = Labels(log, setup, LabelSelection::OnlyNewOnes, {PrintAgain, PrintAgain, Good});
  EXPECT_EQ(Count(whole, "To ARS"), 3 * 2 + 2);
  EXPECT_EQ(Count(whole, "\r\n"), 4 * (3 + 1 + 1));  // an empty row follows the full last one
  EXPECT_EQ(Codes(), "113411");

  Labels(log, setup, LabelSelection::OnlyNewOnes, {Stop});
  EXPECT_EQ(Codes(), "113400");
  Labels(log, setup, LabelSelection::AllQsos, {Good}, 2);
  EXPECT_EQ(Codes(), "112400");

  station.Devices.Printer = "/dev/full";
  Labels(log, setup, LabelSelection::AllQsos, {});
  EXPECT_EQ(Codes(), "012400");
  EXPECT_EQ(faults, 1);
}

TEST_F(Printouts, ALaserBatchIsFramedByTheDriverLinesAndEjectsEveryEighthRow) {
  const LabelSetup setup{.Laser = ParseLaserDriver("'comment\nE\n\nROW\n4\n5\n6\n7\n8\n9\n")};
  const std::string printed = Labels(NumberedLog(19), setup, LabelSelection::AllQsos, {});
  EXPECT_THAT(printed,
              StartsWith("\033E\r\n\0334\r\n\0335\r\n\0336\r\n\0337\r\nTo ARS:      QA00001        \r\n"));
  EXPECT_THAT(printed, HasSubstr(" \r\n\f\r\nTo ARS:      QA00009"));
  EXPECT_THAT(printed, EndsWith("\033ROW\r\n\r\n\r\n\r\n\033ROW\f"));
  EXPECT_EQ(Count(printed, "\033ROW"), 18);
  EXPECT_EQ(Count(printed, "\f"), 3);
}

}  // namespace
}  // namespace kotra
