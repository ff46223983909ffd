#include "platform/host_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sstream>

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/station_lock.h"
#include "platform/terminal.h"

namespace kotra {
namespace {

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  return arguments;
}

std::string SuiteProgramPath(std::string_view program) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) ThrowSystemError(ErrorNumber::FileNotFound, program, error.value());
  return self.parent_path() / program;
}

int SpawnAndWait(std::vector<std::string>& words) {
  // The child gets the default of every signal, also of those that this program ignores.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // A Ctrl-C in the child is meant for the child alone.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction onInterrupt {};
  struct sigaction onQuit {};
  sigaction(SIGINT, &ignore, &onInterrupt);
  sigaction(SIGQUIT, &ignore, &onQuit);
  pid_t child = 0;
  const int code =
      posix_spawnp(&child, words[0].c_str(), nullptr, &attributes, ArgumentVector(words).data(), environ);
  while (code == 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  sigaction(SIGINT, &onInterrupt, nullptr);
  sigaction(SIGQUIT, &onQuit, nullptr);
  posix_spawnattr_destroy(&attributes);
  return code;
}

}  // namespace

void HostLauncher::RunEditor(const std::filesystem::path& file) {
  for (const std::string& editor :
       {EnvironmentValue("VISUAL"), EnvironmentValue("EDITOR"), std::string("nano"), std::string("vi")}) {
    std::vector<std::string> words = SplitWords(editor);
    if (words.empty()) continue;
    words.push_back(file);
    if (RunOnNormalTerminal(words) == 0) return;
  }
  throw Error(ErrorNumber::FileNotFound, "editor", "none of $VISUAL, $EDITOR, nano and vi can be started");
}

// The terminal stays in full-screen mode, with this program's screen showing for the other to draw over.
void HostLauncher::Run(std::string_view program) {
  std::vector<std::string> words = {SuiteProgramPath(program)};
  if (terminal_ != nullptr) terminal_->HandOver(TerminalOrigin::Lent);
  const int code = SpawnAndWait(words);
  if (terminal_ != nullptr) terminal_->TakeBack();
  if (code != 0) ThrowSystemError(ErrorNumber::FileNotFound, program, code);
}

// The terminal stays in full-screen mode, so that nothing typed meanwhile is echoed or becomes a signal: it
// reaches the next program as keys typed ahead.
void HostLauncher::SwitchTo(std::string_view program, std::string_view commandLine) {
  std::vector<std::string> words = SplitWords(ToUtf8(commandLine));
  words.insert(words.begin(), SuiteProgramPath(program));
  if (terminal_ != nullptr) terminal_->HandOver(TerminalOrigin::Switch);
  if (lock_ != nullptr) lock_->SetInherited(true);
  execv(words[0].c_str(), ArgumentVector(words).data());

  const int code = errno;
  if (lock_ != nullptr) lock_->SetInherited(false);
  if (terminal_ != nullptr) terminal_->TakeBack();
  ThrowSystemError(ErrorNumber::FileNotFound, program, code);
}

int HostLauncher::RunOnNormalTerminal(std::vector<std::string> words) {
  if (terminal_ != nullptr) terminal_->Suspend();
  const int code = SpawnAndWait(words);
  if (terminal_ != nullptr) terminal_->Resume();
  return code;
}

}  // namespace kotra
