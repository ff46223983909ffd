// Turns the bytes that xterm, tmux, rxvt and the Linux console send into keys and clicks.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace kotra {

class InputDecoder {
 public:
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

  int shiftF1Number_;
  std::string pending_;
  std::deque<Event> events_;
};

}  // namespace kotra
