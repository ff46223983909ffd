#include "rig/session.h"

#include <poll.h>

#include <algorithm>
#include <ctime>

#include "platform/code_page.h"
#include "platform/serial_port.h"
#include "shared/text/text.h"
#include "shared/ui/error_trap.h"

namespace kotra::rig {
namespace {

std::string TextOf(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += ToUtf8(screen.TextAt({row, 1}, ScreenColumns)) + '\n';
  return text;
}

bool HasActivity(const SerialPort* link) {
  pollfd port{link != nullptr ? link->DescriptorNumber() : -1, POLLIN, 0};
  return poll(&port, 1, 0) > 0;
}

}  // namespace

Session::Session(Station& station, ProgramMain program, std::string_view commandLine)
    : startTime_(station.StartTime), platform_{*this, *this, station.Files, *this, station.Devices} {
  Start([this, program, words = std::string(commandLine)] { program(platform_, words); });
}

Session::Session(Station& station, const std::function<void(Ui&)>& screen)
    : startTime_(station.StartTime), platform_{*this, *this, station.Files, *this, station.Devices} {
  Start([this, screen] {
    Ui ui{.Pc = platform_, .Colours = StandardPalette(ColourScheme::Colour), .Errors = UtilityErrorTable()};
    RunTrapped(ui, [&] { screen(ui); });
    Show(ui.Display);
  });
}

Session::~Session() {
  stopping_ = true;
  Resume();
  thread_.join();
  if (slowsFiles_) platform_.Files.SetFaultHook({});
}

Session& Session::Press(Key key, int times) {
  for (int i = 0; i < times; ++i) Deliver({key});
  return *this;
}

Session& Session::Press(std::initializer_list<Key> keys) {
  for (const Key key : keys) Press(key);
  return *this;
}

Session& Session::Type(std::string_view utf8) {
  for (const char character : FromUtf8(utf8)) Press(CharacterKey(character));
  return *this;
}

Session& Session::Play(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    const Key* key = std::get_if<Key>(&input);
    key != nullptr ? Press(*key) : Type(std::get<std::string_view>(input));
  }
  return *this;
}

Session& Session::TypeAhead(std::initializer_list<Key> keys) { return Deliver({keys.begin(), keys.end()}); }

Session& Session::ClickAt(int row, int column, MouseButton button) {
  return mouse_ ? Deliver({Click{{row, column}, button}}) : *this;
}

Session& Session::Wait(Duration duration) {
  const Duration end = Elapsed() + duration;
  while (!ended_ && deadline_ && *deadline_ <= end) {
    waited_ += std::max(*deadline_ - Elapsed(), Duration::zero());
    Resume();
  }
  waited_ += std::max(end - Elapsed(), Duration::zero());
  return *this;
}

Session& Session::Settle() { return Deliver({}); }

Session& Session::SlowFiles(Duration duration) {
  slowsFiles_ = true;
  platform_.Files.SetFaultHook(
      [this, duration](FileOperation /*operation*/, const std::filesystem::path& /*path*/) {
        typing_ += duration;
        return 0;
      });
  return *this;
}

std::string Session::TextAt(int row, int column, int length) const {
  return ToUtf8(screen_.TextAt({row, column}, length));
}

std::string Session::Text() const { return TextOf(screen_); }

bool Session::Shows(std::string_view utf8) const { return Contains(Text(), utf8); }

bool Session::HasShown(std::string_view utf8) const {
  return Shows(utf8) || std::ranges::any_of(passedScreens_, [utf8](const Screen& screen) {
           return Contains(TextOf(screen), utf8);
         });
}

void Session::Start(const std::function<void()>& program) {
  thread_ = std::thread([this, program] {
    try {
      program();
    } catch (const std::exception& failure) {
      failure_ = failure.what();
    } catch (const Stop&) {
    }
    ended_ = true;
    GiveTurn(false);
  });
  AwaitTurn(false);
}

Session& Session::Deliver(const std::vector<Event>& events) {
  constexpr Duration KeyTime{50};
  if (!events.empty()) typing_ += KeyTime;
  passedScreens_.clear();
  events_.insert(events_.end(), events.begin(), events.end());
  Resume();
  return *this;
}

void Session::Resume() {
  if (ended_) return;
  GiveTurn(true);
  AwaitTurn(false);
}

void Session::GiveTurn(bool toProgram) {
  {
    const std::lock_guard lock(mutex_);
    programsTurn_ = toProgram;
  }
  turnChanged_.notify_one();
}

void Session::AwaitTurn(bool ofProgram) {
  std::unique_lock lock(mutex_);
  turnChanged_.wait(lock, [&] { return programsTurn_ == ofProgram; });
}

void Session::Show(const Screen& screen) {
  screen_ = screen;
  passedScreens_.push_back(screen);
}

Event Session::Await(std::optional<Duration> timeout, const SerialPort* link) {
  deadline_ = timeout ? std::optional(Elapsed() + *timeout) : std::nullopt;
  while (!stopping_) {
    if (!events_.empty()) {
      const Event event = events_.front();
      events_.pop_front();
      return event;
    }
    if (link != nullptr && HasActivity(link)) return LinkActivity{};
    if (deadline_ && *deadline_ <= Elapsed()) return TimedOut{};
    GiveTurn(false);
    AwaitTurn(true);
  }
  throw Stop{};
}

LocalTime Session::Now() const {
  std::tm time{.tm_sec = startTime_.Second + static_cast<int>(waited_ / std::chrono::seconds(1)),
               .tm_min = startTime_.Minute,
               .tm_hour = startTime_.Hour,
               .tm_mday = startTime_.Day,
               .tm_mon = startTime_.Month - 1,
               .tm_year = startTime_.Year - 1900};
  timegm(&time);  // carries the seconds over into minutes, hours and days
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

void Session::RunEditor(const std::filesystem::path& file) {
  launches_.push_back("edit " + file.filename().native());
}

void Session::Run(std::string_view program) { launches_.push_back(Concat("run ", program)); }

void Session::SwitchTo(std::string_view program, std::string_view commandLine) {
  launches_.push_back(Concat("switch ", program, ':', commandLine));
  throw Stop{};
}

}  // namespace kotra::rig
