// Runs a program, or one screen, inside the test: scripted keys, a clock that only the test moves, real
// files.
//
// The program runs only while a call of the session is under way. Each call returns when the program waits
// again or has ended, so the test always looks at a screen that stands still.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "rig/station.h"
#include "shared/ui/ui.h"

namespace kotra::rig {

// A key, or a text that is typed key by key.
using Input = std::variant<Key, std::string_view>;

class Session final : private Console, private Clock, private Launcher {
 public:
  Session(Station& station, ProgramMain program, std::string_view commandLine = {});
  // Runs `screen` on a Ui of the colour set, inside the error trap of the log tools.
  Session(Station& station, const std::function<void(Ui&)>& screen);
  // Stops the program where it stands, as a kill would.
  ~Session() override;

  // Each key is pressed when the program has dealt with the one before.
  Session& Press(Key key, int times = 1);
  Session& Press(std::initializer_list<Key> keys);
  Session& Type(std::string_view utf8);
  Session& Play(const std::vector<Input>& inputs);
  // All at once, so that a printout or a search finds the later ones waiting.
  Session& TypeAhead(std::initializer_list<Key> keys);
  Session& ClickAt(int row, int column, MouseButton button = MouseButton::Left);
  // Lets time pass, which ends timed waits.
  Session& Wait(Duration duration);
  // Lets the program see what the test has sent to its serial port.
  Session& Settle();
  // From now on each file operation of the program takes `duration` of the time that waits and progress
  // frames count, so that every step of a long operation gets shown. It takes the place of a failing
  // operation that the station was given.
  Session& SlowFiles(Duration duration);

  // The screen, in UTF-8.
  std::string TextAt(int row, int column, int length) const;
  std::string Row(int row) const { return TextAt(row, 1, ScreenColumns); }
  std::string Text() const;
  bool Shows(std::string_view utf8) const;
  // Also looks at the screens that have come and gone since the last key.
  bool HasShown(std::string_view utf8) const;
  Attribute ColoursAt(int row, int column) const { return screen_.CellAt({row, column}).Colours; }
  TextCursor Cursor() const { return screen_.Cursor(); }
  // The bells since the last call.
  int TakeBeeps() { return std::exchange(beeps_, 0); }

  bool Ended() const { return ended_; }
  // The line that a fatal end leaves on standard error; else empty.
  const std::string& Failure() const { return failure_; }
  // "edit NAME", "run PROGRAM" and "switch PROGRAM:COMMAND LINE", in order. A switch ends the program.
  const std::vector<std::string>& Launches() const { return launches_; }

 private:
  struct Stop {};

  void Start(const std::function<void()>& program);
  Session& Deliver(const std::vector<Event>& events);
  void Resume();
  void GiveTurn(bool toProgram);
  void AwaitTurn(bool ofProgram);

  void Show(const Screen& screen) override;
  Event Await(std::optional<Duration> timeout, const SerialPort* link) override;
  void RingBell() override { ++beeps_; }
  void EnableMouse() override { mouse_ = true; }
  LocalTime Now() const override;
  Duration Elapsed() const override { return waited_ + typing_; }
  void Sleep(Duration duration) override { waited_ += duration; }
  void RunEditor(const std::filesystem::path& file) override;
  void Run(std::string_view program) override;
  void SwitchTo(std::string_view program, std::string_view commandLine) override;

  LocalTime startTime_;
  Platform platform_;
  Screen screen_;
  std::vector<Screen> passedScreens_;
  std::deque<Event> events_;
  Duration waited_{};
  Duration typing_{};  // counts for waits and progress frames, but does not move the time of day
  std::optional<Duration> deadline_;
  int beeps_ = 0;
  bool mouse_ = false;
  bool ended_ = false;
  bool stopping_ = false;
  bool slowsFiles_ = false;
  std::string failure_;
  std::vector<std::string> launches_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  bool programsTurn_ = true;
  std::thread thread_;
};

}  // namespace kotra::rig
