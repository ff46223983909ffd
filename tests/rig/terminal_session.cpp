/*
 * Starts a program in a child process on a pseudo-terminal and lets a test drive it as a person at
 * an xterm would. Keys and clicks go out as xterm's byte sequences; what the program prints comes
 * back through Pump, which keeps it in output_ and feeds it to a libvterm emulator, from which the
 * screen queries read. No thread reads in the background, so the screen and status_ move on only
 * while a call pumps, as the waits do. What the emulator cannot know, such as stopped processes or
 * memory, comes from /proc.
 */
#include "rig/terminal_session.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/code_page.h"
#include "shared/text/text.h"

namespace kotra::rig {
namespace {

using namespace std::chrono_literals;

std::string XtermBytes(Key key) {
  // In a sequence with a second parameter, 3 means Alt and 5 means Ctrl. Alt with a character is
  // Esc and then the character; the literal is split because a hex escape would take a following
  // digit or a letter up to f as part of its number.
  static const std::map<Key, std::string> sequences = {{Key::Backspace, "\x7f"},
                                                       {Key::F1, "\x1bOP"},
                                                       {Key::F2, "\x1bOQ"},
                                                       {Key::F3, "\x1bOR"},
                                                       {Key::F4, "\x1bOS"},
                                                       {Key::F5, "\x1b[15~"},
                                                       {Key::F6, "\x1b[17~"},
                                                       {Key::F7, "\x1b[18~"},
                                                       {Key::F8, "\x1b[19~"},
                                                       {Key::F9, "\x1b[20~"},
                                                       {Key::F10, "\x1b[21~"},
                                                       {Key::Up, "\x1b[A"},
                                                       {Key::Down, "\x1b[B"},
                                                       {Key::Right, "\x1b[C"},
                                                       {Key::Left, "\x1b[D"},
                                                       {Key::Home, "\x1b[H"},
                                                       {Key::End, "\x1b[F"},
                                                       {Key::Ins, "\x1b[2~"},
                                                       {Key::Del, "\x1b[3~"},
                                                       {Key::PgUp, "\x1b[5~"},
                                                       {Key::PgDn, "\x1b[6~"},
                                                       {Key::CtrlPgUp, "\x1b[5;5~"},
                                                       {Key::AltF1, "\x1b[1;3P"},
                                                       {Key::AltF5, "\x1b[15;3~"},
                                                       {Key::CtrlPgDn, "\x1b[6;5~"},
                                                       {Key::CtrlLeft, "\x1b[1;5D"},
                                                       {Key::CtrlRight, "\x1b[1;5C"},
                                                       {Key::Alt0,
                                                        "\x1b"
                                                        "0"},
                                                       {Key::Alt1,
                                                        "\x1b"
                                                        "1"},
                                                       {Key::Alt2,
                                                        "\x1b"
                                                        "2"},
                                                       {Key::Alt3,
                                                        "\x1b"
                                                        "3"},
                                                       {Key::Alt4,
                                                        "\x1b"
                                                        "4"},
                                                       {Key::Alt5,
                                                        "\x1b"
                                                        "5"},
                                                       {Key::Alt6,
                                                        "\x1b"
                                                        "6"},
                                                       {Key::AltC,
                                                        "\x1b"
                                                        "c"},
                                                       {Key::AltD,
                                                        "\x1b"
                                                        "d"},
                                                       {Key::AltF,
                                                        "\x1b"
                                                        "f"},
                                                       {Key::AltH,
                                                        "\x1b"
                                                        "h"},
                                                       {Key::AltS,
                                                        "\x1b"
                                                        "s"},
                                                       {Key::AltU,
                                                        "\x1b"
                                                        "u"},
                                                       {Key::AltX,
                                                        "\x1b"
                                                        "x"},
                                                       {Key::AltZ,
                                                        "\x1b"
                                                        "z"}};
  if (const auto found = sequences.find(key); found != sequences.end()) return found->second;
  // A key with a scan code has no character to fall back on, so one that the table lacks stops the
  // test instead of sending a wrong byte.
  if (ScanCodeOf(key) != 0) throw std::logic_error("send this key as its bytes");
  const auto character = static_cast<char>(key);
  return TypedCharacter(key) ? std::string(GlyphOf(character)) : std::string{character};
}

// Makes the null-terminated array that execve takes. The pointers lead into the strings of
// `words`, which must outlive the result and stay unchanged while it is used.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child after the fork and never returns: it either turns into the program or exits
// with 127, the status that a shell gives for a command it cannot start.
[[noreturn]] void BecomeProgram(const Station& station, const Launch& launch, const std::string& terminal,
                                int errors) {
  // Must come before the terminal is opened, since only a session leader without a terminal gets
  // one as its controlling terminal by opening it. It also makes the child's number that of its
  // process group and session, on which SignalGroup and SessionStates rely.
  setsid();
  const int place = open(launch.OnTerminal ? terminal.c_str() : "/dev/null",
                         O_RDWR | O_CLOEXEC | (launch.Controlling ? 0 : O_NOCTTY));
  // The copies that dup2 makes do not inherit O_CLOEXEC, so the program keeps its three standard
  // streams while the descriptor from open closes at execve.
  dup2(place, STDIN_FILENO);
  dup2(place, STDOUT_FILENO);
  // Error messages go to a file in memory, so that they do not disturb the screen under test.
  dup2(errors, STDERR_FILENO);
  // As a shell starts a command: every signal with its default action, and none blocked.
  for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // The limit holds for the size of a single file and stays in force across execve. A write that
  // starts at the limit raises SIGXFSZ, whose default action, restored above, ends a program that
  // neither handles nor ignores it.
  if (launch.FileSizeLimit) {
    const rlimit limit{static_cast<rlim_t>(*launch.FileSizeLimit),
                       static_cast<rlim_t>(*launch.FileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<std::string> words = launch.Words;
  words.insert(words.begin(), KOTRA_PROGRAM_FOLDER "/" + launch.Program);
  // The program gets this list alone. Nothing of the test process's own environment comes through,
  // so a test that needs another variable names it in the launch.
  std::vector<std::string> environment = launch.Environment;  // the first value of a name holds
  environment.insert(environment.end(), {"TERM=xterm-256color", "COLORTERM=truecolor", "PATH=/usr/bin:/bin"});
  if (chdir(station.Folder.c_str()) == 0)
    execve(words[0].c_str(), Pointers(words).data(), Pointers(environment).data());
  // Unlike exit, this runs no exit handlers and flushes no streams, which here are copies of those
  // of the test process.
  _exit(127);
}

// Rows and columns count from 1 throughout this class, as in terminal sequences, but from 0 in
// libvterm.
VTermScreenCell CellOf(VTerm* emulator, int row, int column) {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vterm_obtain_screen(emulator), {row - 1, column - 1}, &cell);
  return cell;
}

// The colour comes by value because libvterm converts it in place; a palette colour has no red,
// green and blue before that. Parts of 0xAA, 0x55 and 0 give 0xAA5500.
int Rgb(VTerm* emulator, VTermColor colour) {
  vterm_screen_convert_color_to_rgb(vterm_obtain_screen(emulator), &colour);
  return colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
}

std::string ContentOf(const std::string& path) {
  std::ostringstream content;
  content << std::ifstream(path).rdbuf();
  return content.str();
}

// Where the last whole UTF-8 character ends.
std::size_t WholeCharacters(std::string_view bytes) {
  // Steps back over continuation bytes to the last lead byte and asks whether its character fits.
  // For "a\xC3" the lead is at 1 and needs two bytes, 1 + 2 > 2, so the result is 1; once \xA9 has
  // followed, 1 + 2 <= 3 gives 3.
  std::size_t lead = bytes.size();
  while (lead > 0 && IsUtf8Continuation(bytes[--lead])) {
  }
  return bytes.empty() || lead + Utf8Length(bytes[lead]) <= bytes.size() ? bytes.size() : lead;
}

}  // namespace

// terminal_ is declared before the other members, so it is already open when ModeBytes reads the
// mode here. That has to happen before the fork, while no program can have changed it.
TerminalSession::TerminalSession(const Station& station, const Launch& launch)
    : window_(launch.Window),
      emulator_(vterm_new(window_.Rows, window_.Columns), vterm_free),
      errors_(memfd_create("stderr", MFD_CLOEXEC)),
      modeAtStart_(ModeBytes()) {
  vterm_set_utf8(emulator_.get(), 1);
  vterm_screen_enable_altscreen(vterm_obtain_screen(emulator_.get()), 1);
  vterm_screen_reset(vterm_obtain_screen(emulator_.get()), 1);
  // The size is set before the fork, so that the program finds it when it starts.
  terminal_.Resize(window_.Rows, window_.Columns);
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("no child process");
  if (child_ == 0) BecomeProgram(station, launch, terminal_.Path(), errors_.Number());
}

TerminalSession::~TerminalSession() {
  // Once status_ is set the child has been reaped, and the system may have given its number to
  // another process, so nothing is killed then.
  if (status_) return;
  kill(-child_, SIGKILL);
  // The group exists only after the child's setsid. For a child that has not got that far the line
  // above finds no group, and this one still ends it, so that waitpid cannot hang.
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

TerminalSession& TerminalSession::Send(std::string_view bytes) {
  bytes.remove_prefix(terminal_.Send(bytes));
  // The terminal may take just a part of the bytes while the program is not reading. Pumping its
  // output meanwhile keeps it from being stuck on a full terminal itself, which would leave both
  // sides waiting. When the program ends, the rest is dropped.
  while (!bytes.empty() && !status_) {
    Pump(10ms);
    bytes.remove_prefix(terminal_.Send(bytes));
  }
  return *this;
}

TerminalSession& TerminalSession::Press(Key key) {
  Send(XtermBytes(key));
  if (key == Key::Esc) {
    // The next key must not follow so closely that the two read as one Alt key.
    std::this_thread::sleep_for(10ms);
    // The pause below counts from the moment when the program has taken the Esc, so the input has
    // to be empty first. A failing ioctl also ends the wait, and its result is ignored because the
    // program may well end on Esc.
    std::ignore = WaitUntil([this] {
      int unread = 0;
      return ioctl(terminal_.NearEnd(), FIONREAD, &unread) != 0 || unread == 0;
    });
    std::this_thread::sleep_for(150ms);
  }
  return *this;
}

TerminalSession& TerminalSession::Press(std::initializer_list<Key> keys) {
  for (const Key key : keys) Press(key);
  return *this;
}

// Sends a press and a release in the SGR form of mouse reports, where the column stands before the
// row and the last letter is M for down and m for up. ClickAt(5, 10) sends "\x1b[<0;10;5M" and
// "\x1b[<0;10;5m".
TerminalSession& TerminalSession::ClickAt(int row, int column, MouseButton button) {
  const std::string report = Concat("\x1b[<", button == MouseButton::Left ? "0;" : "2;",
                                    std::to_string(column), ';', std::to_string(row));
  return Send(Concat(report, 'M', report, 'm'));
}

void TerminalSession::Resize(WindowSize window) {
  // Three places hold the size and must agree: Row and Text count by window_, libvterm lays out by
  // its own, and the program asks the terminal.
  window_ = window;
  vterm_set_size(emulator_.get(), window.Rows, window.Columns);
  terminal_.Resize(window.Rows, window.Columns);
}

void TerminalSession::Signal(int number) const { kill(child_, number); }

// The program leads a process group of its own, which everything that it starts shares.
void TerminalSession::SignalGroup(int number) const { kill(-child_, number); }

bool TerminalSession::WaitFor(std::string_view utf8) {
  return WaitUntil([&] { return Shows(utf8); });
}

bool TerminalSession::WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is tested before status_, so what the program printed just before its end still
  // counts: the Pump that notes the end also reads output, and the condition sees it before the
  // loop gives up.
  while (!condition()) {
    if (status_ || std::chrono::steady_clock::now() > deadline) return false;
    Pump(10ms);
  }
  return true;
}

int TerminalSession::WaitForExit() {
  // The condition is the end itself, so WaitUntil gives true for a program that has ended, and a
  // second call returns the same status at once. An exit status lies between 0 and 255, so -1
  // cannot be mistaken for one.
  return WaitUntil([this] { return status_.has_value(); }) ? *status_ : -1;
}

bool TerminalSession::HasEnded() {
  Pump({});
  return status_.has_value();
}

std::string TerminalSession::TextAt(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    std::array<char, 32> bytes{};
    // One cell at a time, with the end row and end column exclusive: row 1, column 1 is {0, 1, 0,
    // 1}. A cell that was never written gives no text and becomes a blank below, so that later
    // columns keep their places.
    const VTermRect cell{row - 1, row, column - 1 + i, column + i};
    const std::size_t size =
        vterm_screen_get_text(vterm_obtain_screen(emulator_.get()), bytes.data(), bytes.size(), cell);
    text += size == 0 ? std::string_view(" ") : std::string_view(bytes.data(), size);
  }
  return text;
}

std::string TerminalSession::Text() const {
  std::string text;
  // The line end after each row keeps a search in Shows from matching across two rows; a text that
  // the program wraps has to be looked for in parts.
  for (int row = 1; row <= window_.Rows; ++row) text += Row(row) + '\n';
  return text;
}

bool TerminalSession::Shows(std::string_view utf8) const { return Contains(Text(), utf8); }

int TerminalSession::ForegroundAt(int row, int column) const {
  return Rgb(emulator_.get(), CellOf(emulator_.get(), row, column).fg);
}

int TerminalSession::BackgroundAt(int row, int column) const {
  return Rgb(emulator_.get(), CellOf(emulator_.get(), row, column).bg);
}

std::string TerminalSession::ErrorOutput() const {
  // Opening the file anew through /proc gives a position of its own that starts at 0. The
  // descriptor itself shares its position with the program's standard error, so reading through it
  // would start at the end and could move the place of the next message.
  return ContentOf("/proc/self/fd/" + std::to_string(errors_.Number()));
}

bool TerminalSession::TerminalIsRestored() {
  Pump({});
  // Looks at the last time that a mode was switched on: "on off on" is not undone, and a mode that
  // was never switched on counts as undone.
  const auto undone = [this](std::string_view on, std::string_view off) {
    const std::size_t last = output_.rfind(on);
    return last == std::string::npos || output_.find(off, last) != std::string::npos;
  };
  // These are the alternate screen, the hidden cursor, automatic wrapping, mouse reports and the
  // cursor's shape. For the cursor and the wrapping the pair is the other way round, since the
  // program's change is the one that ends in l.
  return ModeBytes() == modeAtStart_ && undone("\x1b[?1049h", "\x1b[?1049l") &&
         undone("\x1b[?25l", "\x1b[?25h") && undone("\x1b[?7l", "\x1b[?7h") &&
         undone("\x1b[?1000h", "\x1b[?1000l") && undone("\x1b[3 q", "\x1b[0 q");
}

bool TerminalSession::IsStopped() const {
  return Contains(ContentOf("/proc/" + std::to_string(child_) + "/status"), "(stopped)");
}

int TerminalSession::StoppedProcesses() const {
  return static_cast<int>(
      std::ranges::count_if(SessionStates(), [](const auto& process) { return process.second == 'T'; }));
}

bool TerminalSession::LeftAProcessBehind() const {
  return std::ranges::any_of(SessionStates(), [this](const auto& process) {
    // The session number stays with a process after its leader has gone, so programs left over are
    // still found. A zombie has ended and merely waits to be reaped.
    return process.first != child_ && process.second != 'Z';
  });
}

std::chrono::nanoseconds TerminalSession::ProcessorTime() const {
  // The first number in schedstat is the time spent on a processor, in nanoseconds, and stoll
  // stops at the blank after it. The program must not have been reaped yet: its file would read as
  // empty, and stoll throws on that.
  return std::chrono::nanoseconds(std::stoll(ContentOf("/proc/" + std::to_string(child_) + "/schedstat")));
}

long TerminalSession::PeakKilobytes() const {
  const std::string status = ContentOf("/proc/" + std::to_string(child_) + "/status");
  // 6 is the length of "VmHWM:". stol skips the blanks after it and stops before the unit, so
  // "VmHWM:    5120 kB" gives 5120.
  return std::stol(status.substr(status.find("VmHWM:") + 6));
}

void TerminalSession::Pump(Duration patience) {
  // The end is noted first, so that the program's last bytes are sure to be read after it.
  int status = 0;
  // WNOHANG makes waitpid return 0 while the program runs. A child can be reaped once, so status_
  // guards against asking again.
  if (!status_ && waitpid(child_, &status, WNOHANG) == child_) {
    // An exit with 3 gives 3, and an end by SIGKILL, which is 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // libvterm garbles a character that reaches it in two pieces.
  const std::size_t fed = WholeCharacters(output_);
  // `fed` is taken before the new bytes arrive, so a character cut off last time goes in whole
  // now. With "a\xC3" held, 1 byte had been fed; after \xA9 arrives 3 are whole, and the 2 from
  // offset 1 are written.
  output_ += terminal_.Receive(patience);
  vterm_input_write(emulator_.get(), output_.data() + fed, WholeCharacters(output_) - fed);
}

// The program leads a session of its own, which everything that it starts shares.
std::map<pid_t, char> TerminalSession::SessionStates() const {
  std::map<pid_t, char> states;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // After the name in parentheses: state, parent, process group, session.
    const std::string status = ContentOf(entry.path() / "stat");
    // A program's name may itself hold blanks and parentheses, so the fields are counted from the
    // last closing one: "42 (a) b) S 1 42 42" leaves "S 1 42 42".
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
    pid_t session = 0;
    // A process that ends between the listing and the reading leaves an empty text, on which the
    // extraction fails, and it is passed over.
    if (fields >> state >> parent >> group >> session && session == child_) states[std::stoi(name)] = state;
  }
  return states;
}

std::string TerminalSession::ModeBytes() const {
  termios mode{};
  tcgetattr(terminal_.NearEnd(), &mode);
  std::ostringstream bytes;
  bytes << mode.c_iflag << ' ' << mode.c_oflag << ' ' << mode.c_cflag << ' ' << mode.c_lflag;
  // Control characters are written as numbers, so that none of them can be taken for a separator
  // in the text compared.
  for (const cc_t control : mode.c_cc) bytes << ' ' << int{control};
  return bytes.str();
}

std::size_t CountOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  // The search goes on one byte after the last match, so overlapping matches count: "aa" stands
  // twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace kotra::rig
