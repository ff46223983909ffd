/*
 * Reads numbers leniently from text, rounds them to int within fixed bounds, and writes them back
 * as text.
 */
#include "shared/text/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kotra {
namespace {

// Clamps before the cast, because converting a double that int can't hold is undefined.
int Saturate(double whole) {
  constexpr double Limit = 1e9;
  return static_cast<int>(std::clamp(whole, -Limit, Limit));
}

}  // namespace

// Blanks are dropped even between digits, so \"1 4.2\" gives 14.2. Reading stops at the first
// other character, and text without a leading number gives 0.
double NumberValue(std::string_view text) {
  std::string number(text);
  std::erase(number, ' ');
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+')) number.erase(0, 1);
  number.resize(std::min(number.find_first_not_of("0123456789."), number.size()));
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return negative ? -value : value;
}

// In the default rounding mode 2.5 gives 2, where RoundHalfAway gives 3.
int RoundHalfEven(double value) { return Saturate(std::nearbyint(value)); }

int RoundHalfAway(double value) { return Saturate(std::round(value)); }

int WholeNumber(std::string_view text) { return RoundHalfEven(NumberValue(text)); }

std::string NumberText(std::int64_t number) { return (number < 0 ? "" : " ") + std::to_string(number); }

// Keeps the last two digits, so 107 gives 07; the number must not be negative.
std::string TwoDigits(int number) {
  return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

}  // namespace kotra
