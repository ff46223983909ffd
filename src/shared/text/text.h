// Code-page text: trimming, padding, columns and upper-casing.
//
// Texts are plain strings of code page 437 bytes. The standard comparison of strings is already the suite's:
// by unsigned bytes, the shorter text first when one is the beginning of the other.
#pragma once

#include <string>
#include <string_view>

namespace kotra {

// Trimming removes blanks only.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
// The length without trailing blanks.
int TrimmedLength(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);

// No blanks for a count below 1.
std::string Blanks(int count);
// Cuts the text to `width`, or pads it with blanks.
std::string Fit(std::string_view text, int width);
// Columns `first` to `last`, counted from 1; shorter or empty where the text ends earlier.
std::string_view Columns(std::string_view text, int first, int last);
std::string_view ColumnsFrom(std::string_view text, int first);

// a-z and the accented letters of the code page.
char UpperCase(char character);
std::string UpperCase(std::string_view text);
// a-z only.
std::string UpperCaseAscii(std::string_view text);

// The word that ends with the first `suffix`, starting after the nearest blank or "/"; empty without one.
std::string FindWordEndingWith(std::string_view text, std::string_view suffix);

// Joins any mixture of strings, string views and characters.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}

}  // namespace kotra
