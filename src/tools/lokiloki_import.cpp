/*
 * Cuts each line of the file into fixed columns, counted from 1, and makes a QSO of it. The band
 * is derived from the frequency through a table of upper limits, and lines with a blank call are
 * dropped.
 */
#include "tools/lokiloki_import.h"

#include <algorithm>
#include <array>

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra::tools {
namespace {

struct BandLimit {
  double HighestMegahertz;
  std::string_view Band;
};

// Must stay in ascending order, because BandOfFrequency takes the first limit that is not
// exceeded. The limits are inclusive: 14 gives " 14 MHz", 15 gives " 18 MHz", and 28 falls under
// the limit 30 and gives " 28 MHz". Anything above 145 becomes "432 MHz".
constexpr std::array<BandLimit, 11> BandLimits = {{
    {2, "1.8 MHz"},
    {4, "3.5 MHz"},
    {8, "  7 MHz"},
    {10, " 10 MHz"},
    {14, " 14 MHz"},
    {18, " 18 MHz"},
    {21, " 21 MHz"},
    {24, " 24 MHz"},
    {30, " 28 MHz"},
    {60, " 50 MHz"},
    {145, "145 MHz"},
}};

std::string_view BandOfFrequency(double megahertz) {
  for (const BandLimit& limit : BandLimits) {
    if (megahertz <= limit.HighestMegahertz) return limit.Band;
  }
  return "432 MHz";
}

// The file has dots for the blanks of a note.
std::string NoteOf(std::string_view field) {
  // Works on a copy, since the field is a view of the file's content. Every dot turns into a
  // blank, including one that was meant as a full stop.
  std::string note(field);
  std::replace(note.begin(), note.end(), '.', ' ');
  return note;
}

QsoRecord QsoOfLine(std::string_view line) {
  QsoRecord qso;
  // The file has day, month, year and the log wants the reverse: "280594" becomes "940528".
  qso.Date = Concat(Columns(line, 5, 6), Columns(line, 3, 4), Columns(line, 1, 2));
  qso.Time = Columns(line, 7, 10);
  qso.Call = Columns(line, 11, 21);
  qso.RstSent = Columns(line, 22, 24);
  qso.RstRcvd = Columns(line, 25, 27);
  qso.Band = BandOfFrequency(NumberValue(Columns(line, 28, 30)));
  qso.Mode = UpperCase(Columns(line, 31, 33));
  qso.Note = NoteOf(Columns(line, 36, 55));
  return qso;
}

}  // namespace

std::vector<QsoRecord> ParseLokiLoki(std::string_view content) {
  std::vector<QsoRecord> qsos;
  for (const std::string_view line : SplitLines(content)) {
    const QsoRecord qso = QsoOfLine(line);
    if (!IsBlank(qso.Call)) qsos.push_back(qso);
  }
  return qsos;
}

}  // namespace kotra::tools
