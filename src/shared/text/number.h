// Numbers read from text and written as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kotra {

// The decimal number at the start of the text, with sign and fraction. Blanks are ignored wherever they
// stand, and a text without a number is 0.
double NumberValue(std::string_view text);

// Both stop at a thousand million in either direction, which leaves room to calculate with the result.
int RoundHalfEven(double value);
int RoundHalfAway(double value);

// The number at the start of the text, rounded with halves to the even neighbour.
int WholeNumber(std::string_view text);

// Decimal digits behind one blank, or behind "-".
std::string NumberText(std::int64_t number);

// The last two digits of a number that is not negative.
std::string TwoDigits(int number);

}  // namespace kotra
