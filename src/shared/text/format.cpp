/*
 * Fills a template from left to right: each step either copies one plain character or measures a
 * field and uses up the next item for it. The first character of a field decides how its item is
 * written, and which type the item must have.
 */
#include "shared/text/format.h"

#include <algorithm>
#include <cmath>

namespace kotra {
namespace {

constexpr std::size_t None = std::string_view::npos;

// The length of the field that `rest` starts with; 0 when it starts with a plain character.
std::size_t FieldLength(std::string_view rest) {
  switch (rest[0]) {
    case '&': return 1;
    case '\\': {
      const std::size_t close = rest.find_first_not_of(' ', 1);
      // Only blanks may lie between the two backslashes; one without such a partner is printed as
      // it stands.
      return close != None && rest[close] == '\\' ? close + 1 : 0;
    }
    case '#': {
      const std::string_view run = rest.substr(0, rest.find_first_not_of("#,."));
      // The field ends at its last #, so in \"###.\" the point is plain text and not a decimal
      // point.
      return run.rfind('#') + 1;
    }
    default: return 0;
  }
}

// Works on a whole number of the smallest decimal: 1234.5 in ##,###.## is scaled to 123450, then
// gets its point and comma as 1,234.50.
void AppendNumber(std::string& output, std::string_view field, double value) {
  const std::size_t point = field.find('.');
  const std::size_t decimals = point == None ? 0 : field.size() - point - 1;
  // The nudge lets a half that binary fractions miss by a hair, such as 1.005, round as the half that it is.
  constexpr double Nudge = 1e-9;
  const long long scaled = std::llround(std::abs(value) * std::pow(10.0, decimals) + Nudge);

  std::string digits = std::to_string(scaled);
  // Ensures a digit before the point: 0.05 with two decimals is scaled to 5, padded to 005 and
  // printed as 0.05.
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::size_t wholeDigits = digits.size() - decimals;
  if (decimals > 0) digits.insert(wholeDigits, 1, '.');
  if (field.find(',') != None) {
    for (; wholeDigits > 3; wholeDigits -= 3) digits.insert(wholeDigits - 3, 1, ',');
  }
  // A negative value that rounds to zero gets no minus sign.
  if (value < 0 && scaled != 0) digits.insert(0, 1, '-');
  output.append(field.size() - std::min(field.size(), digits.size()), ' ').append(digits);
}

void AppendField(std::string& output, std::string_view field, const FormatItem& item) {
  if (field[0] == '#') {
    AppendNumber(output, field, std::get<double>(item));
  } else if (field[0] == '&') {
    output += std::get<std::string_view>(item);
  } else {
    const std::string_view cut = std::get<std::string_view>(item).substr(0, field.size());
    output.append(cut).append(field.size() - cut.size(), ' ');
  }
}

}  // namespace

std::string FormatItems(std::string_view layout, std::initializer_list<FormatItem> items) {
  std::string output;
  output.reserve(layout.size());
  std::size_t endOfLastField = 0;
  const FormatItem* item = items.begin();
  while (!layout.empty()) {
    const std::size_t length = FieldLength(layout);
    if (length == 0) {
      output += layout[0];
      layout.remove_prefix(1);
      continue;
    }
    if (item == items.end()) {
      // Drops the plain text copied since the last filled field: \"### / ###\" with one item ends
      // before the slash.
      output.resize(endOfLastField);
      break;
    }
    AppendField(output, layout.substr(0, length), *item++);
    endOfLastField = output.size();
    layout.remove_prefix(length);
  }
  return output;
}

}  // namespace kotra
