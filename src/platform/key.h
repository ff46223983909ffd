// Key codes: the character code of a character key, or 256 times the scan code of any other key.
#pragma once

#include <cstdint>
#include <optional>

namespace kotra {

using KeyCode = std::uint16_t;

// clang-format off
enum class Key : KeyCode {
  CtrlC = 3, Backspace = 8, Tab = 9, Enter = 13, CtrlQ = 17, CtrlS = 19, Esc = 27, Space = 32,
  ShiftTab = 0x0F00,
  F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
  F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400,
  Home = 0x4700, Up = 0x4800, PgUp = 0x4900, Left = 0x4B00, Right = 0x4D00,
  End = 0x4F00, Down = 0x5000, PgDn = 0x5100, Ins = 0x5200, Del = 0x5300,
  CtrlLeft = 0x7300, CtrlRight = 0x7400, CtrlPgDn = 0x7600, CtrlPgUp = 0x8400,
  AltF1 = 0x6800, AltF5 = 0x6C00,
  Alt1 = 0x7800, Alt2 = 0x7900, Alt3 = 0x7A00, Alt4 = 0x7B00, Alt5 = 0x7C00, Alt6 = 0x7D00, Alt0 = 0x8100,
  AltU = 0x1600, AltS = 0x1F00, AltD = 0x2000, AltF = 0x2100, AltH = 0x2300,
  AltZ = 0x2C00, AltX = 0x2D00, AltC = 0x2E00,
};
// clang-format on

constexpr Key CharacterKey(char character) { return static_cast<Key>(static_cast<unsigned char>(character)); }

constexpr Key ScanCodeKey(int scanCode) { return static_cast<Key>(scanCode * 256); }

// 0 for a key that has a character code.
constexpr int ScanCodeOf(Key key) { return static_cast<KeyCode>(key) / 256; }

// The character of a key that types one: codes 32 to 255.
constexpr std::optional<char> TypedCharacter(Key key) {
  const auto code = static_cast<KeyCode>(key);
  if (code < 32 || code > 255) return std::nullopt;
  return static_cast<char>(code);
}

// The capital of a letter key in either case, and '\0' for any other key.
constexpr char LetterOf(Key key) {
  const char character = TypedCharacter(key).value_or('\0');
  if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
  return character >= 'A' && character <= 'Z' ? character : '\0';
}

}  // namespace kotra
