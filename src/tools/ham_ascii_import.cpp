#include "tools/ham_ascii_import.h"

#include <optional>

#include "shared/log/dates.h"
#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra::tools {
namespace {

std::optional<std::string_view> BandOfMetres(int metres) {
  switch (metres) {
    case 160: return "1.8 MHz";
    case 80: return "3.5 MHz";
    case 40: return "  7 MHz";
    case 20: return " 14 MHz";
    case 15: return " 21 MHz";
    case 12: return " 24 MHz";
    case 10: return " 28 MHz";
    default: return std::nullopt;
  }
}

// All of a text that has no blank.
std::string_view BehindFirstBlank(std::string_view text) { return text.substr(text.find(' ') + 1); }

std::string_view NextWord(std::string_view text) { return TrimLeft(BehindFirstBlank(text)); }

}  // namespace

std::string NextContestDate(std::string_view date) {
  const int year = WholeNumber(Columns(date, 1, 2));
  const int month = WholeNumber(Columns(date, 3, 4));
  const int day = WholeNumber(Columns(date, 5, 6));
  return LogDateOfDayNumber(DayNumber(year + (year >= 50 ? 1900 : 2000), month, day) + 1);
}

std::vector<QsoRecord> ParseHamAscii(std::string_view content, std::string_view firstDate) {
  const std::string secondDate = NextContestDate(firstDate);
  std::vector<QsoRecord> qsos;
  std::string_view band;
  for (const std::string_view item : SplitItems(content)) {
    // From column 28 on come four words: the exchange sent, the report and the exchange received, the band.
    const std::string_view fromReport = BehindFirstBlank(ColumnsFrom(item, 28));
    const std::string_view fromBand = NextWord(NextWord(fromReport));
    // Kept on purpose; the manual lists it as deliberate: "An imported QSO of an unknown band".
    band = BandOfMetres(WholeNumber(Columns(fromBand, 1, 3))).value_or(band);

    QsoRecord qso;
    qso.Date = Columns(item, 6, 6) == "1" ? firstDate : secondDate;
    qso.Time = Columns(item, 8, 11);
    qso.Call = Columns(item, 13, 22);
    qso.RstSent = Columns(item, 24, 26);
    qso.RstRcvd = Columns(fromReport, 1, 3);
    qso.Band = band;
    qso.Mode = qso.RstSent == "599" ? "CW" : "SSB";
    if (!IsBlank(qso.Call)) qsos.push_back(qso);
  }
  return qsos;
}

}  // namespace kotra::tools
