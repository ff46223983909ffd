// Choosing the log or bank to work on: from the command line, or at a prompt under a list of the files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/ui/line_editor.h"
#include "shared/ui/shared_state.h"

namespace kotra {

constexpr int FileNameWidth = 12;

struct FilePrompt {
  std::string_view Extension = ".LOG";
  std::string_view DefaultName = "KOTMAIN.LOG";
  std::string_view Greeting = "WELCOME TO NEW BRANTEL";
  std::string_view Question = "Type Your Logfilename";
  EditorRules Editor;
  bool HandedOn = false;  // the name goes on to the next program, as a word of its command line
};

// Clears the screen and lists the files that end in `extension`, and the free space.
void ShowFileNames(Ui& ui, std::string_view extension);

// Trims the name, and adds the extension unless the name is blank or has a ".".
std::string WithExtension(std::string_view typed, std::string_view extension);

// The name in upper case, with its extension; empty for a blank field, and nothing when cancelled.
std::optional<std::string> AskLogName(Ui& ui, const FilePrompt& prompt);

// Hands `open` the name that stands in `handOver`, which is used up, or else one that it asks for. When
// `open` fails, or a name to be handed on would reach the next program as another, the trap says why and the
// prompt comes again, so `open` must leave everything as it was in that case. False when the operator
// cancels, or names `openName`, the file that is open already.
bool ChooseAndOpen(Ui& ui, const FilePrompt& prompt, std::string& handOver, std::string_view openName,
                   const std::function<void(const std::string&)>& open);
// The same for the log of a program: the name comes from its command line, and the log that is open stays so.
bool ChooseAndOpen(Ui& ui, const FilePrompt& prompt, SharedState& state,
                   const std::function<void(const std::string&)>& open);

}  // namespace kotra
