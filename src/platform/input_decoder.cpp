#include "platform/input_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "platform/code_page.h"

namespace kotra {
namespace {

using namespace std::chrono_literals;

constexpr char Escape = '\x1b';
constexpr Duration LoneEscapeTime = 20ms;
constexpr Duration SplitSequenceTime = 250ms;

// The first `Length` bytes meant `Meaning`, or nothing that the suite knows.
struct Token {
  std::size_t Length = 0;
  std::optional<Event> Meaning;
};

// The bits of a sequence's modifier parameter, which is sent plus one.
enum Modifier { Plain = 0, Shift = 1, Alt = 2, Ctrl = 4 };

struct NavigationKey {
  char Letter;                 // as in ESC [ A
  std::array<int, 2> Numbers;  // as in ESC [ 5 ~
  Key Alone;
  int CtrlScanCode;
};

constexpr std::array<NavigationKey, 10> NavigationKeys = {{
    {'A', {}, Key::Up, 0x8D},
    {'B', {}, Key::Down, 0x91},
    {'C', {}, Key::Right, 0x74},
    {'D', {}, Key::Left, 0x73},
    {'H', {1, 7}, Key::Home, 0x77},
    {'F', {4, 8}, Key::End, 0x75},
    {0, {2}, Key::Ins, 0x92},
    {0, {3}, Key::Del, 0x93},
    {0, {5}, Key::PgUp, 0x84},
    {0, {6}, Key::PgDn, 0x76},
}};

// The n of ESC [ n ~ for F1 to F20.
constexpr std::array<int, 20> FunctionKeyNumbers = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                                    23, 24, 25, 26, 28, 29, 31, 32, 33, 34};

// Terminals that send Shift-F1 as a higher function key; 0 for those that send a modifier.
int ShiftF1Number(std::string_view term) {
  if (term.starts_with("rxvt")) return 11;
  return term.starts_with("linux") ? 13 : 0;
}

std::optional<Event> FunctionKey(int number, int modifiers) {
  if (number > 10) return std::nullopt;
  // Desktops take Alt-F1 and Alt-F5 for themselves, so Shift stands in for Alt there.
  if (modifiers == Shift && (number == 1 || number == 5)) modifiers = Alt;
  switch (modifiers) {
    case Plain: return ScanCodeKey(0x3A + number);
    case Shift: return ScanCodeKey(0x53 + number);
    case Ctrl: return ScanCodeKey(0x5D + number);
    case Alt: return ScanCodeKey(0x67 + number);
    default: return std::nullopt;
  }
}

std::optional<Event> Navigate(const NavigationKey& key, int modifiers) {
  if ((modifiers & Alt) != 0) return std::nullopt;
  return (modifiers & Ctrl) != 0 ? ScanCodeKey(key.CtrlScanCode) : key.Alone;
}

std::optional<Event> KeyByLetter(char letter, int modifiers) {
  if (letter >= 'P' && letter <= 'S') return FunctionKey(letter - 'P' + 1, modifiers);
  for (const NavigationKey& key : NavigationKeys) {
    if (key.Letter == letter) return Navigate(key, modifiers);
  }
  return std::nullopt;
}

std::optional<Event> KeyByNumber(int number, int modifiers, int shiftF1Number) {
  if (number == 0) return std::nullopt;
  for (const NavigationKey& key : NavigationKeys) {
    if (key.Numbers[0] == number || key.Numbers[1] == number) return Navigate(key, modifiers);
  }
  const auto* found = std::find(FunctionKeyNumbers.begin(), FunctionKeyNumbers.end(), number);
  if (found == FunctionKeyNumbers.end()) return std::nullopt;
  const int function = static_cast<int>(found - FunctionKeyNumbers.begin()) + 1;
  if (shiftF1Number != 0 && function >= shiftF1Number) {
    return FunctionKey(function - shiftF1Number + 1, modifiers | Shift);
  }
  return FunctionKey(function, modifiers);
}

std::optional<Event> AltCharacter(char character) {
  struct KeyboardRow {
    std::string_view Characters;
    int FirstScanCode;
  };
  constexpr std::array<KeyboardRow, 4> Rows = {
      {{"1234567890", 0x78}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}}};
  const char letter = LetterOf(CharacterKey(character));
  for (const KeyboardRow& row : Rows) {
    const std::size_t place = row.Characters.find(letter != '\0' ? letter : character);
    if (place != std::string_view::npos) return ScanCodeKey(row.FirstScanCode + static_cast<int>(place));
  }
  return std::nullopt;
}

// The numbers of "1;5", padded with zeros to three; nothing when the text holds anything else.
std::optional<std::vector<int>> ParseParameters(std::string_view text) {
  if (text.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(';'), text.size());
    std::from_chars(text.data(), text.data() + length, numbers.emplace_back(0));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  numbers.resize(std::max<std::size_t>(numbers.size(), 3));
  return numbers;
}

int ModifiersOf(int parameter) { return std::max(parameter - 1, 0) & (Shift | Alt | Ctrl); }

// Only presses count, so a click is one event however short it is.
std::optional<Event> MouseReport(std::string_view parameters, char final) {
  const auto numbers = ParseParameters(parameters);
  if (!numbers || final != 'M') return std::nullopt;
  const Position at{(*numbers)[2], (*numbers)[1]};
  switch ((*numbers)[0]) {
    case 0: return Click{at, MouseButton::Left};
    case 2: return Click{at, MouseButton::Right};
    default: return std::nullopt;
  }
}

std::optional<Event> SequenceMeaning(char introducer, std::string_view parameters, char final, int modifiers,
                                     int shiftF1Number) {
  if (parameters.starts_with('<')) return MouseReport(parameters.substr(1), final);
  const auto numbers = ParseParameters(parameters);
  if (!numbers) return std::nullopt;
  const int first = (*numbers)[0];
  modifiers |= ModifiersOf((*numbers)[1]);
  switch (final) {
    case '~': return KeyByNumber(first, modifiers, shiftF1Number);
    case '^': return KeyByNumber(first, modifiers | Ctrl, shiftF1Number);
    case '$': return KeyByNumber(first, modifiers | Shift, shiftF1Number);
    default: break;
  }
  if (final >= 'a' && final <= 'd') {  // rxvt's arrows with Ctrl or Shift
    return KeyByLetter(static_cast<char>(final - 'a' + 'A'), modifiers | (introducer == 'O' ? Ctrl : Shift));
  }
  if (introducer == 'O') {
    return final == 'M' ? Key::Enter : KeyByLetter(final, modifiers | ModifiersOf(first));
  }
  if (first > 1) return std::nullopt;
  // ESC [ Z is Shift-Tab by itself, so a Shift parameter adds nothing to it.
  if (final == 'Z') return (modifiers & ~Shift) == 0 ? std::optional<Event>(Key::ShiftTab) : std::nullopt;
  return KeyByLetter(final, modifiers);
}

// `bytes` starts with ESC [ or ESC O. Like all the readers below it gives nothing while bytes are missing.
// It reads only the bytes that `reading` has not seen, and notes what it found in them.
std::optional<Token> ReadSequence(std::string_view bytes, int modifiers, int shiftF1Number,
                                  SequenceReading& reading) {
  if (bytes.starts_with("\x1b[[")) {  // F1 to F5 of the Linux console
    if (bytes.size() < 4) return std::nullopt;
    const bool known = bytes[3] >= 'A' && bytes[3] <= 'E';
    return Token{4, known ? FunctionKey(bytes[3] - 'A' + 1, modifiers) : std::nullopt};
  }
  if (bytes.starts_with("\x1b[M")) {  // the mouse report of a terminal without SGR reports
    return bytes.size() < 6 ? std::nullopt : std::optional(Token{6, std::nullopt});
  }
  for (std::size_t i = bytes.size() - std::min(reading.Unread, bytes.size() - 2); i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (byte < ' ' || byte > '~') return Token{i, std::nullopt};  // broken off by another key
    const bool rxvtShift = byte == '$' && !reading.Marked;
    if (byte >= '@' || rxvtShift) {
      return Token{i + 1, SequenceMeaning(bytes[1], bytes.substr(2, i - 2), byte, modifiers, shiftF1Number)};
    }
    reading.Marked = reading.Marked || byte == '?' || byte == ';';
  }
  return std::nullopt;
}

std::optional<Token> ReadCharacter(std::string_view bytes) {
  const std::size_t length = Utf8Length(bytes[0]);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return std::nullopt;
    if (!IsUtf8Continuation(bytes[i])) return Token{i, std::nullopt};
  }
  const std::optional<char> byte = CodePageByte(bytes.substr(0, length));
  if (!byte || *byte == '\0') return Token{length, std::nullopt};
  if (*byte == '\x7f') return Token{1, Key::Backspace};
  // An Enter typed ahead while the terminal was in its normal mode arrives as a line feed.
  return Token{length, *byte == '\n' ? Key::Enter : CharacterKey(*byte)};
}

bool StartsSequence(char byte) { return byte == '[' || byte == 'O'; }

std::optional<Token> AfterEscapePrefix(std::optional<Token> token) {
  if (token) ++token->Length;
  return token;
}

// What a token is, the readers tell by its first four bytes at most.
constexpr std::size_t KindLength = 4;

std::optional<Token> ReadToken(std::string_view bytes, int shiftF1Number, SequenceReading& reading) {
  if (bytes[0] != Escape) return ReadCharacter(bytes);
  if (bytes.size() < 2) return std::nullopt;
  const char second = bytes[1];
  if (StartsSequence(second)) return ReadSequence(bytes, Plain, shiftF1Number, reading);
  if (second == Escape) {
    if (bytes.size() < 3) return std::nullopt;
    if (StartsSequence(bytes[2])) {
      return AfterEscapePrefix(ReadSequence(bytes.substr(1), Alt, shiftF1Number, reading));
    }
  }
  if (second >= '\0' && second < ' ') return Token{1, Key::Esc};  // Esc, and quickly another key
  // Every other byte after ESC is an Alt key, ESC P, ESC ] and ESC _ too: the programs ask the terminal for
  // nothing, so no reply is ever due, and keys typed after one of those must not be taken for part of it.
  std::optional<Token> token = AfterEscapePrefix(ReadCharacter(bytes.substr(1)));
  if (token) token->Meaning = AltCharacter(second);
  return token;
}

Token ReadUnfinished(std::string_view bytes) {
  if (bytes == "\x1b" || bytes == "\x1b\x1b") return {1, Key::Esc};
  if (bytes.size() == 2 && bytes[0] == Escape) return {2, AltCharacter(bytes[1])};
  return {bytes.size(), std::nullopt};
}

}  // namespace

InputDecoder::InputDecoder(std::string_view term) : shiftF1Number_(ShiftF1Number(term)) {}

void InputDecoder::Feed(char byte) {
  pending_ += byte;
  ++reading_.Unread;
  Decode(false);
}

std::optional<Duration> InputDecoder::Patience() const {
  if (pending_.empty()) return std::nullopt;
  const bool mayBeAKey = pending_[0] == Escape && pending_.size() <= 2 && !StartsSequence(pending_.back());
  return mayBeAKey ? LoneEscapeTime : SplitSequenceTime;
}

void InputDecoder::Expire() { Decode(true); }

std::optional<Event> InputDecoder::Next() {
  if (events_.empty()) return std::nullopt;
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

void InputDecoder::Decode(bool expired) {
  while (!pending_.empty()) {
    std::optional<Token> token = ReadToken(pending_, shiftF1Number_, reading_);
    if (!token && !expired) {
      reading_.Unread = 0;
      // The operator sees this; the manual lists it as deliberate: "grows past 1,024 bytes".
      overlong_ = overlong_ || pending_.size() >= LongestSequence;
      if (overlong_) DropMiddle();
      return;
    }
    if (!token) token = ReadUnfinished(pending_);
    if (token->Meaning && !overlong_) events_.push_back(*token->Meaning);
    pending_.erase(0, token->Length);
    reading_ = {.Unread = pending_.size()};  // what is left begins a token of its own
    overlong_ = false;
  }
}

// Where an unfinished sequence ends, the readers tell by its kind and what `reading_` holds, from the bytes
// still to come. Nothing else of it need be kept.
void InputDecoder::DropMiddle() {
  if (pending_.size() > KindLength) pending_.resize(KindLength);
}

}  // namespace kotra
