/*
 * Cuts, pads and upper-cases code-page text for the rest of the suite. Trimming and column
 * functions return views into the caller's bytes, so those bytes have to outlive the result, while
 * padding, upper-casing and joining build new strings. Both character cases go through
 * AsciiCapital: UpperCaseAscii calls it directly, and UpperCase reads a 256-entry table that
 * starts from it and adds the accented pairs.
 */
#include "shared/text/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kotra {
namespace {

// Pairs of small and capital byte. A byte that is not listed as small keeps what AsciiCapital
// gives.
constexpr std::array<std::pair<int, int>, 32> AccentedCapitals = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F}, {0x87, 0x80},
    {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7}, {0x8D, 0xDE}, {0x91, 0x92},
    {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA}, {0x97, 0xEB}, {0x98, 0x59}, {0x9B, 0x9D},
    {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F},
    {0xC6, 0xC7}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED},
}};

constexpr char AsciiCapital(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// Built at compile time, with the accented pairs written last over the ASCII result.
constexpr std::array<char, 256> Capitals = [] {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = AsciiCapital(static_cast<char>(byte));
  for (const auto& [small, capital] : AccentedCapitals) table[small] = static_cast<char>(capital);
  return table;
}();

}  // namespace

// A blank text finds no position, and substr would throw on npos; the clamp to the size makes it
// an empty view.
std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// For a blank text npos + 1 wraps to 0, which gives the empty view without a special case.
std::string_view TrimRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

bool IsBlank(std::string_view text) { return TrimLeft(text).empty(); }

int TrimmedLength(std::string_view text) { return static_cast<int>(TrimRight(text).size()); }

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

// `width` must not be negative, as it is converted to an unsigned size.
std::string Fit(std::string_view text, int width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string_view Columns(std::string_view text, int first, int last) {
  // Both ends are included: columns 3 to 5 skip two bytes and take 5 - 3 + 1 = 3.
  return ColumnsFrom(text, first).substr(0, last - first + 1);
}

std::string_view ColumnsFrom(std::string_view text, int first) {
  return text.substr(std::min<std::size_t>(first - 1, text.size()));
}

char UpperCase(char character) { return Capitals[static_cast<unsigned char>(character)]; }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = UpperCase(character);
  return upper;
}

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = AsciiCapital(character);
  return upper;
}

std::string FindWordEndingWith(std::string_view text, std::string_view suffix) {
  const std::size_t found = text.find(suffix);
  if (found == std::string_view::npos) return {};
  const std::string_view before = text.substr(0, found);
  // Without a blank or "/" npos + 1 is 0 and the word starts with the text. For ".log" in "run
  // a/my.log" the last separator is at 5, so the result is "my.log".
  return Concat(before.substr(before.find_last_of(" /") + 1), suffix);
}

}  // namespace kotra
