// The console on a real terminal, through standard input and output.
#pragma once

#include <optional>

#include "platform/console.h"
#include "platform/input_decoder.h"
#include "platform/screen_encoder.h"
#include "platform/terminal_mode.h"

namespace kotra {

class Terminal final : public Console {
 public:
  static bool IsAttached();

  explicit Terminal(const Clock& clock);

  void Show(const Screen& screen) override;
  Event Await(std::optional<Duration> timeout, const SerialPort* link) override;
  void RingBell() override;
  void EnableMouse() override;
  Screen StartingScreen() const override { return startingScreen_; }

  // Gives the terminal back in its normal mode, for a program outside the suite; Resume repaints.
  void Suspend();
  void Resume();

  // Hands the terminal over in full-screen mode to the suite program that is started next: for good, or lent
  // with this screen showing, for one that draws over it. TakeBack undoes either when the program has ended
  // or could not be started, and repaints.
  void HandOver(TerminalOrigin as);
  void TakeBack();

 private:
  enum class Woken { ByTimeout, ByKeyboard, ByLink };

  Woken SleepUntil(std::optional<Duration> deadline, const SerialPort* link);
  void ReadKeyboard();
  void Repaint();

  const Clock& clock_;
  TerminalMode mode_;
  ScreenEncoder encoder_;
  InputDecoder decoder_;
  Screen screen_;
  Screen startingScreen_;
};

}  // namespace kotra
