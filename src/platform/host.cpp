/*
 * Builds the real machine around one program's Main and turns an exception that leaves it into a
 * message and exit status 1. Run takes the station lock, if the program wants one, before it
 * repairs half-changed files, and opens the terminal only after that. The parts are locals of Run,
 * so they outlive Main and go in reverse order, the terminal before the lock.
 */
#include "platform/host.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/file_change.h"
#include "platform/host_launcher.h"
#include "platform/station_lock.h"
#include "platform/terminal.h"

namespace kotra {
namespace {

class NoConsole final : public Console {
 public:
  void Show(const Screen&) override {}
  Event Await(std::optional<Duration>, const SerialPort*) override { return TimedOut{}; }
  void RingBell() override {}
  void EnableMouse() override {}
};

std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  // The arguments "A" and "B C" give "A B C": the borders between arguments are lost.
  for (int i = 1; i < argc; ++i) line.append(i > 1 ? " " : "").append(FromUtf8(argv[i]));
  return line;
}

void Run(const HostedProgram& program, std::string_view commandLine) {
  const bool attached = Terminal::IsAttached();
  if (!attached && !program.RunsWithoutTerminal) throw FatalError("this program needs a terminal");
  std::optional<StationLock> lock;
  if (program.LocksStation) lock.emplace();

  FileSystem files(".");
  // Before the first screen, the files that a killed program was changing together are made whole.
  CompleteOrTakeBackChanges(files);

  HostClock clock;
  NoConsole noConsole;
  std::optional<Terminal> terminal;
  if (attached) terminal.emplace(clock);
  HostLauncher launcher(terminal ? &*terminal : nullptr, lock ? &*lock : nullptr);
  const DeviceSettings devices = DeviceSettingsFromEnvironment();
  Platform platform{terminal ? static_cast<Console&>(*terminal) : noConsole, clock, files, launcher, devices};
  program.Main(platform, commandLine);
}

}  // namespace

int RunOnHost(const HostedProgram& program, int argc, char** argv) {
  // A closed pipe or a file size limit must fail the write, not kill the program.
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the limit then fails with EFBIG, which FileSystem reports as DeviceIo.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Run(program, CommandLineOf(argc, argv));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", std::string(program.Name).c_str(), failure.what());
    return 1;
  }
}

}  // namespace kotra
