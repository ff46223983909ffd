/*
 * Translates between keys or screen text and the bytes of the cluster link, swapping the national
 * letters in both directions.
 */
#include "logger/terminal_text.h"

#include <algorithm>

namespace kotra::logger {
namespace {

// The two strings pair up by position and must stay equally long: the second letter, Ä, goes out
// as [.
constexpr std::string_view ScreenLetters = "\x84\x8E\x99\x94";  // ä Ä Ö ö
constexpr std::string_view LinkLetters = R"({[\|)";

std::string Translate(std::string text, std::string_view from, std::string_view to) {
  for (char& character : text) {
    if (const std::size_t found = from.find(character); found != std::string_view::npos)
      character = to[found];
  }
  return text;
}

std::string ForLink(const std::string& text) { return Translate(text, ScreenLetters, LinkLetters); }

}  // namespace

std::string BytesToSend(Key key, const TerminalMacros& macros) {
  const int scanCode = ScanCodeOf(key);
  if (scanCode == 0) return ForLink({static_cast<char>(key)});
  // F3 sends `macros[2]` and a carriage return; this relies on F1 to F10 having consecutive scan
  // codes.
  if (key >= Key::F1 && key <= Key::F10) return ForLink(macros[scanCode - ScanCodeOf(Key::F1)] + '\r');
  return {'\0', static_cast<char>(scanCode)};
}

std::string CleanTerminalText(std::string text) {
  std::replace(text.begin(), text.end(), '\b', CursorLeft);
  std::erase_if(text, [](char character) { return character == '\n' || character == '\xFF'; });
  // Tested after the erasing, and only for the whole text: two zero bytes among other characters
  // stay in.
  const bool isIdleFiller = text == std::string(2, '\0');
  return isIdleFiller ? "" : Translate(text, LinkLetters, ScreenLetters);
}

}  // namespace kotra::logger
