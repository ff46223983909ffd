/*
 * Translates text through one table of 256 glyphs, in which the index of a glyph is its code page
 * byte. ToUtf8 looks glyphs up by index; FromUtf8 cuts its input into characters and has
 * CodePageByte search the table for each. The two are not exact inverses: byte 0Dh turns into a
 * note sign, which comes back as "?".
 */
#include "platform/code_page.h"

#include <algorithm>
#include <array>

namespace kotra {
namespace {

// clang-format off
constexpr std::array<std::string_view, 256> Glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};
// clang-format on

constexpr int FirstHighByte = 0x80;

}  // namespace

// Where char is signed, byte 80h would be index -128 without the cast.
std::string_view GlyphOf(char byte) { return Glyphs[static_cast<unsigned char>(byte)]; }

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) utf8 += GlyphOf(byte);
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::size_t claimed = std::min(Utf8Length(utf8[0]), utf8.size());
    // Starts at one, so that even a broken character uses up a byte and the outer loop ends. If
    // only E2h 41h are left, the claim of three is cut to two, and the result is "?" and then "A",
    // since 41h continues nothing.
    std::size_t length = 1;
    while (length < claimed && IsUtf8Continuation(utf8[length])) ++length;
    text += CodePageByte(utf8.substr(0, length)).value_or('?');
    utf8.remove_prefix(length);
  }
  return text;
}

std::optional<char> CodePageByte(std::string_view utf8Character) {
  if (utf8Character.size() == 1 && static_cast<unsigned char>(utf8Character[0]) < FirstHighByte) {
    return utf8Character[0];
  }
  // The glyphs of the control bytes are left out: a typed or pasted note sign must not act as Enter.
  const auto* glyph = std::find(Glyphs.begin() + FirstHighByte, Glyphs.end(), utf8Character);
  if (glyph == Glyphs.end()) return std::nullopt;
  // The position is the byte: "é" is found at index 82h. ASCII never gets this far, as it is
  // returned unchanged above, control bytes included.
  return static_cast<char>(glyph - Glyphs.begin());
}

// A continuation byte, 80h to BFh, counts as one, so a stray one becomes a single "?" in FromUtf8.
std::size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  return byte >= 0xC0 ? 2 : 1;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace kotra
