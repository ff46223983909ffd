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

  // Gives the terminal back in its normal mode, for another program; Resume repaints.
  void Suspend();
  void Resume();

 private:
  enum class Woken { ByTimeout, ByKeyboard, ByLink };

  Woken SleepUntil(std::optional<Duration> deadline, const SerialPort* link);
  void ReadKeyboard();
  void Repaint();

  const Clock& clock_;
  std::optional<TerminalMode> mode_;
  ScreenEncoder encoder_;
  InputDecoder decoder_;
  Screen screen_;
  bool mouse_ = false;
};

}  // namespace kotra
