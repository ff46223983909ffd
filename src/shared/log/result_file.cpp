/*
 * Turns the text of a contest result file into one record for each line that is not blank. The
 * first such line alone decides which fixed column layout applies, and the later ones are cut up
 * by the same columns without a check of their own. Where the layout has no mode column, the mode
 * is worked out from the length of the report.
 */
#include "shared/log/result_file.h"

#include <optional>

#include "shared/log/dates.h"
#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

// The first column of each field.
struct ResultLayout {
  bool NamedMonth = false;  // DD-MON-YY in place of MM/DD/YY
  int Time = 0;
  int Band = 0;
  std::optional<int> Mode;
  int Call = 0;
  int Rst = 0;
};

constexpr ResultLayout WithoutMode = {.Time = 10, .Band = 20, .Call = 24, .Rst = 39};
constexpr ResultLayout WithMode = {.Time = 10, .Band = 20, .Mode = 24, .Call = 29, .Rst = 44};
constexpr ResultLayout WithNamedMonth = {
    .NamedMonth = true, .Time = 11, .Band = 21, .Mode = 25, .Call = 30, .Rst = 44};

// The dash in column 3 is looked for first, as a date with slashes has none there. A mode must
// match all three columns, so CW counts only with a blank after it.
const ResultLayout& LayoutOf(std::string_view firstLine) {
  if (Columns(firstLine, 3, 3) == "-") return WithNamedMonth;
  const std::string_view mode = Columns(firstLine, 24, 26);
  return mode == "CW " || mode == "SSB" || mode == "RTT" ? WithMode : WithoutMode;
}

// Puts the year first: 03/15/94 becomes 940315.
std::string DateOf(std::string_view line, const ResultLayout& layout) {
  if (layout.NamedMonth)
    return Concat(Columns(line, 8, 9), MonthDigits(Columns(line, 4, 6)), Columns(line, 1, 2));
  return Concat(Columns(line, 7, 8), Columns(line, 1, 2), Columns(line, 4, 5));
}

ResultLine ParseLine(int lineNo, std::string_view line, const ResultLayout& layout) {
  const auto field = [line](int first, int width) { return Columns(line, first, first + width - 1); };
  const std::string_view call = field(layout.Call, 15);
  const std::string_view rst = Trim(field(layout.Rst, 3));
  QsoRecord qso;
  qso.Date = DateOf(line, layout);
  qso.Time = field(layout.Time, 4);
  qso.RstSent = rst;
  qso.RstRcvd = rst;
  if (layout.Mode) {
    qso.Call = call;
    qso.Mode = field(*layout.Mode, 4);
  } else {
    qso.Call = TrimLeft(call);
    // A trimmed report of three characters, such as 599, means CW; any other length, such as 59 or
    // a blank field, gives SSB.
    qso.Mode = rst.size() == 3 ? "CW" : "SSB";
  }
  return {lineNo, std::string(line), qso, NumberValue(field(layout.Band, 3))};
}

}  // namespace

std::vector<ResultLine> ParseResultFile(std::string_view content) {
  std::vector<ResultLine> lines;
  const ResultLayout* layout = nullptr;
  int lineNo = 0;
  for (const std::string_view line : SplitLines(content)) {
    ++lineNo;
    if (IsBlank(line)) continue;
    if (layout == nullptr) layout = &LayoutOf(line);
    lines.push_back(ParseLine(lineNo, line, *layout));
  }
  return lines;
}

}  // namespace kotra
