// What a program sees of the operator's place: a screen, keys, mouse clicks and a bell.
#pragma once

#include <optional>
#include <variant>

#include "platform/clock.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace kotra {

class SerialPort;

enum class MouseButton { Left, Right };

struct Click {
  Position At;
  MouseButton Button = MouseButton::Left;

  bool operator==(const Click&) const = default;
};

struct TimedOut {
  bool operator==(const TimedOut&) const = default;
};

// The watched serial port has something to receive, or has gone away.
struct LinkActivity {
  bool operator==(const LinkActivity&) const = default;
};

using Event = std::variant<TimedOut, Key, Click, LinkActivity>;

class Console {
 public:
  virtual ~Console() = default;

  virtual void Show(const Screen& screen) = 0;
  // Sleeps until something happens. Without a timeout it may sleep forever; `link` may be null.
  // Throws FatalError when the operator's terminal is gone.
  virtual Event Await(std::optional<Duration> timeout, const SerialPort* link) = 0;
  virtual void RingBell() = 0;
  virtual void EnableMouse() = 0;

  // What the operator saw when this program started: a blank screen, unless the suite program that started
  // this one left its own screen showing for this one to draw over.
  virtual Screen StartingScreen() const { return {}; }
};

}  // namespace kotra
