// Turns the bytes that xterm, tmux, rxvt and the Linux console send into keys and clicks.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace kotra {

// How far the decoder has read the unfinished sequence that its pending bytes begin, so that it reads each
// byte once however long the sequence grows.
struct SequenceReading {
  std::size_t Unread = 0;  // bytes at the end of the pending ones, come since it last read them
  bool Marked = false;     // the parameters so far hold ? or ;, after which $ does not end the sequence
};

class InputDecoder {
 public:
  // Longer than anything a terminal sends: keys and SGR mouse reports stay under 20 bytes. A sequence still
  // unfinished at this length is one unknown key: the rest of it, up to its end, is swallowed unkept.
  static constexpr std::size_t LongestSequence = 1024;

  // `term` is the value of $TERM; terminals disagree only on the shifted function keys.
  explicit InputDecoder(std::string_view term);

  void Feed(char byte);

  // While a sequence is unfinished: how long its next byte may take before Expire is due.
  std::optional<Duration> Patience() const;
  // Takes the unfinished sequence as it stands: a lone Esc becomes the Esc key.
  void Expire();

  std::optional<Event> Next();

 private:
  void Decode(bool expired);
  void DropMiddle();

  int shiftF1Number_;
  std::string pending_;
  SequenceReading reading_;
  bool overlong_ = false;  // the pending bytes begin a sequence too long to mean anything
  std::deque<Event> events_;
};

}  // namespace kotra
