/*
 * Turns the lines of a contest text into QSOs by cutting fixed columns out of them. The lines have
 * to be taken in file order, because the current band is handed on from one to the next.
 */
#include "tools/contest_text_import.h"

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"
#include "tools/import_bands.h"

namespace kotra::tools {
namespace {

QsoRecord QsoOfLine(std::string_view line, const BandTable& bands, int& currentBand) {
  QsoRecord qso;
  // Turns the order day, month, year into year, month, day and skips the separators: 24.05.1997
  // becomes 970524.
  qso.Date = Concat(Columns(line, 10, 11), Columns(line, 5, 6), Columns(line, 2, 3));
  qso.Band = SetImportBand(bands, currentBand, ContestBandIndex(NumberValue(Columns(line, 16, 18))));
  qso.Mode = Columns(line, 20, 22);
  qso.Time = Concat(Columns(line, 24, 25), Columns(line, 27, 28));
  qso.Call = TrimLeft(Columns(line, 38, 52));
  qso.Note = Columns(line, 51, 63);  // overlaps the last two columns of the call
  // The mode field is wider than CW, hence the trim before the comparison.
  qso.RstSent = TrimRight(qso.Mode) == "CW" ? "599" : "59";
  qso.RstRcvd = qso.RstSent;
  return qso;
}

}  // namespace

std::vector<QsoRecord> ParseContestText(std::string_view content, const BandTable& bands, int& currentBand) {
  const std::vector<std::string_view> lines = SplitLines(content);
  std::vector<QsoRecord> qsos;
  // Starts at 1 to pass over the header line.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!IsBlank(lines[i])) qsos.push_back(QsoOfLine(lines[i], bands, currentBand));
  }
  return qsos;
}

}  // namespace kotra::tools
