#include "shared/print/address_labels.h"

#include <vector>

#include "shared/log/dates.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

using namespace std::string_view_literals;

constexpr char Escape = '\x1b';
constexpr std::string_view LetterQualityOn = "\x1bx\x01"sv;
constexpr std::string_view LetterQualityOff = "\x1bx\x00"sv;
constexpr int RowsPerLaserPage = 8;
constexpr int LaserRowLine = 2;
constexpr std::array LaserOpeningLines = {0, 1, 3, 4, 5, 6};
// A fault in the call line stops the row; one in the lines below it is reported and the row is finished.
constexpr int TestedLines = 1;

std::string Emphasised(const LabelSetup& setup, std::string_view text) {
  return setup.Laser ? std::string(text) : Concat(LetterQualityOn, text, LetterQualityOff);
}

Label AddressLabel(const LabelSetup& setup, const QsoRecord& qso) {
  return {Concat(IsBlank(qso.Call) ? "" : "To ARS:      ", Emphasised(setup, Concat(qso.Call, "   "))),
          Concat(FormatLogDate(qso.Date), "   UTC ", qso.Time, Blanks(8)),
          Concat("Band ", qso.Band, " Rst ", qso.RstSent, " 2x ", qso.Mode), std::string(setup.LabelLine4)};
}

// `across` slots are printed; those beyond the QSOs stay empty.
void PrintLabelRow(Printout& printout, const LabelSetup& setup, std::span<const NumberedQso> qsos, int across,
                   bool endsLaserPage = false) {
  std::vector<Label> labels;
  for (const NumberedQso& entry : qsos) labels.push_back(AddressLabel(setup, entry.Qso));
  labels.resize(across, Label{Emphasised(setup, "")});
  if (!PrintLabelLines(printout, labels, setup.Layout.LabelColumnGap, TestedLines) || endsLaserPage) return;
  printout.PrintEmptyLines(setup.Layout.LabelRowsGap);
  if (setup.Laser && !IsBlank((*setup.Laser)[LaserRowLine]))
    printout.Print(Escape + (*setup.Laser)[LaserRowLine]);
}

void OpenLaserBatch(Printout& printout, const LaserDriverLines& lines) {
  for (const int line : LaserOpeningLines) {
    if (!IsBlank(lines[line])) printout.PrintLine(Escape + lines[line]);
  }
}

// Moves `position` past the QSOs that it has looked at.
std::vector<NumberedQso> CollectRow(const LogView& order, int& position, int across,
                                    LabelSelection selection) {
  std::vector<NumberedQso> row;
  while (std::ssize(row) < across && position <= order.Count) {
    const NumberedQso entry = ReadLogRecord(order, position++);
    if (selection == LabelSelection::AllQsos || IsCardOwed(entry.Qso.Qsl)) row.push_back(entry);
  }
  return row;
}

void MarkAsSent(LogFile& log, std::span<const NumberedQso> row) {
  for (auto [recordNo, qso] : row) {
    if (!IsCardOwed(qso.Qsl)) continue;
    qso.Qsl = AfterCardSent(qso.Qsl);
    log.Write(recordNo, qso);
  }
}

}  // namespace

LaserDriverLines ParseLaserDriver(std::string_view content) {
  LaserDriverLines lines;
  std::size_t count = 0;
  for (const std::string_view line : SplitLines(content)) {
    if (!line.starts_with('\'') && count < lines.size()) lines[count++] = line;
  }
  return lines;
}

bool PrintOneLabel(Printout& printout, const LabelSetup& setup, const QsoRecord& qso) {
  PrintLabelRow(printout, setup, std::array{NumberedQso{.Qso = qso}}, 1);
  return !printout.ErrorFlag();
}

void PrintLabels(Printout& printout, const LabelSetup& setup, LogFile& log, const LogView& order,
                 LabelSelection selection, const std::function<Alignment()>& askAlignment) {
  const int across = setup.Layout.LabelsAcross;
  if (setup.Laser) {
    OpenLaserBatch(printout, *setup.Laser);
    if (printout.TakeErrorFlag()) return;
  }
  int position = 1;
  for (int rowNumber = 1;; ++rowNumber) {
    const std::vector<NumberedQso> row = CollectRow(order, position, across, selection);
    if (setup.EscSendsCancel ? printout.CancelOnEsc() : printout.EscPressed()) break;
    const bool endsLaserPage = setup.Laser && rowNumber % RowsPerLaserPage == 0;
    PrintLabelRow(printout, setup, row, across, endsLaserPage);
    if (printout.ErrorFlag()) return;
    MarkAsSent(log, row);
    if (endsLaserPage) printout.PrintLine(FormFeed);
    // Kept on purpose; the manual lists it as deliberate: "A label batch whose last row is full".
    // Only a row with room left ends the batch, so a full last row is followed by an empty one.
    if (std::ssize(row) < across) break;
    if (rowNumber == 1 && !setup.Laser && !RepeatUntilAligned(askAlignment, [&] {
          PrintLabelRow(printout, setup, row, across);
          return !printout.ErrorFlag();
        }))
      return;
  }
  if (setup.Laser) printout.Print(FormFeed);
}

}  // namespace kotra
