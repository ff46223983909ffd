/*
 * Starts other programs in three ways: RunEditor gives a child the normal terminal, Run lends it
 * the full-screen one, and SwitchTo replaces this process, so that it comes back only by throwing.
 * Each gives up the terminal before the start and takes it back afterwards, or skips both when
 * there is none.
 */
#include "platform/host_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <sstream>

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/station_lock.h"
#include "platform/terminal.h"
#include "platform/terminal_mode.h"

namespace kotra {
namespace {

// Splits at white space only, and quotes have no meaning: "vi -R" gives two words, a blank text
// none.
std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The pointers lead into `words`, which must stay alive and unchanged while they are used. The
// null at the end is what exec needs to find the end.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  return arguments;
}

std::string SuiteProgramPath(std::string_view program) {
  std::error_code error;
  // The link names the running executable itself, so neither PATH nor the current folder has a say
  // in which program is started.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) ThrowSystemError(ErrorNumber::FileNotFound, program, error.value());
  return self.parent_path() / program;
}

}  // namespace

void HostLauncher::RunEditor(const std::filesystem::path& file) {
  for (const std::string& editor :
       {EnvironmentValue("VISUAL"), EnvironmentValue("EDITOR"), std::string("nano"), std::string("vi")}) {
    std::vector<std::string> words = SplitWords(editor);
    if (words.empty()) continue;
    // Added after the split, so a path with spaces stays one argument.
    words.push_back(file);
    // Only an editor that could not be started makes way for the next one.
    if (RunOnNormalTerminal(words) == 0) return;
  }
  throw Error(ErrorNumber::FileNotFound, "editor", "none of $VISUAL, $EDITOR, nano and vi can be started");
}

// The terminal stays in full-screen mode, with this program's screen showing for the other to draw over.
void HostLauncher::Run(std::string_view program) {
  std::vector<std::string> words = {SuiteProgramPath(program)};
  if (terminal_ != nullptr) terminal_->HandOver(TerminalOrigin::Lent);
  const int code = RunChild(ArgumentVector(words).data());
  if (terminal_ != nullptr) terminal_->TakeBack();
  if (code != 0) ThrowSystemError(ErrorNumber::FileNotFound, program, code);
}

// The terminal stays in full-screen mode, so that nothing typed meanwhile is echoed or becomes a signal: it
// reaches the next program as keys typed ahead. A signal meanwhile waits for the next program's handlers.
void HostLauncher::SwitchTo(std::string_view program, std::string_view commandLine) {
  std::vector<std::string> words = SplitWords(ToUtf8(commandLine));
  words.insert(words.begin(), SuiteProgramPath(program));
  const std::vector<char*> arguments = ArgumentVector(words);
  if (terminal_ != nullptr) terminal_->HandOver(TerminalOrigin::Switch);
  if (lock_ != nullptr) lock_->SetInherited(true);
  execv(arguments[0], arguments.data());

  // Reached only when execv has failed. The errno value is saved before the calls that undo the
  // handover can change it.
  const int code = errno;
  if (lock_ != nullptr) lock_->SetInherited(false);
  if (terminal_ != nullptr) terminal_->TakeBack();
  ThrowSystemError(ErrorNumber::FileNotFound, program, code);
}

int HostLauncher::RunOnNormalTerminal(std::vector<std::string> words) {
  if (terminal_ != nullptr) terminal_->Suspend();
  const int code = RunChild(ArgumentVector(words).data());
  if (terminal_ != nullptr) terminal_->Resume();
  return code;
}

}  // namespace kotra
