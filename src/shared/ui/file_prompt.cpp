/*
 * Settles on a file name and passes it to the caller's `open`, trying again until that succeeds or
 * the operator gives up. ChooseName first looks in the handed-over string and then asks through
 * AskLogName, which lists the files above an edit field. The checks and `open` run inside Attempt,
 * so a failure in them leads back to the prompt. The hand-over string is emptied on first use, and
 * later rounds depend on that.
 */
#include "shared/ui/file_prompt.h"

#include <algorithm>

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"

namespace kotra {
namespace {

std::optional<std::string> ChooseName(Ui& ui, const FilePrompt& prompt, std::string& handOver) {
  std::string handed = FindWordEndingWith(UpperCase(handOver), prompt.Extension);
  // Cleared even before the name is tried: if it were kept, a name that fails to open would be
  // taken again on each round and the prompt would never appear.
  handOver.clear();
  if (!handed.empty()) return handed;
  std::optional<std::string> typed = AskLogName(ui, prompt);
  // An empty answer means the default name, while a cancelled one stays without a value and ends
  // the loop in ChooseAndOpen.
  if (typed && typed->empty()) typed = prompt.DefaultName;
  return typed;
}

// The next program takes the word of its command line that ends in the extension, which must be this name.
void RefuseNameLostInHandOver(const FilePrompt& prompt, const std::string& name) {
  if (!prompt.HandedOn) return;
  const std::string handedBack = FindWordEndingWith(name, prompt.Extension);
  // A search that finds no word at all is let through; only a different name is refused.
  if (!handedBack.empty() && handedBack != name) {
    throw Error(ErrorNumber::BadFileName, name, "the next program would be handed another name");
  }
}

}  // namespace

void ShowFileNames(Ui& ui, std::string_view extension) {
  constexpr int NamesPerRow = 5;
  constexpr int NameWidth = ScreenColumns / NamesPerRow;
  SetColour(ui, ColYellow, ColBlack);
  ClearScreen(ui);
  const std::vector<std::string> names = ui.Pc.Files.List(extension);
  // One row is held back for the line with the free space, and names beyond that are left out.
  const int shown = std::min(static_cast<int>(names.size()), (ScreenRows - 1) * NamesPerRow);
  for (int i = 0; i < shown; ++i) {
    PrintAt(ui, 1 + i / NamesPerRow, 1 + i % NamesPerRow * NameWidth, Fit(names[i], NameWidth - 1));
  }
  // Rounds up: 11 names give (11 + 4) / 5 = 3 rows, so the free space goes on row 4.
  const int rowsUsed = (shown + NamesPerRow - 1) / NamesPerRow;
  PrintAt(ui, rowsUsed + 1, 1,
          NumberText(static_cast<std::int64_t>(ui.Pc.Files.FreeBytes())) + " Bytes free");
}

std::string WithExtension(std::string_view typed, std::string_view extension) {
  const std::string_view name = Trim(typed);
  return name.empty() || Contains(name, ".") ? std::string(name) : Concat(name, extension);
}

std::optional<std::string> AskLogName(Ui& ui, const FilePrompt& prompt) {
  ShowFileNames(ui, prompt.Extension);
  DrawBox(ui, {.Top = 17, .Bottom = 21, .Left = 28, .Width = 28}, ColBlue, Sunken);
  SetColour(ui, ColYellow, ColBlue);
  PrintLines(ui, 18, 30, {prompt.Greeting, prompt.Question});
  const std::optional<std::string> typed = EditLine(ui, {20, 30}, Blanks(FileNameWidth), prompt.Editor);
  if (!typed) return std::nullopt;
  std::string name = WithExtension(*typed, prompt.Extension);
  // A "/" ends a word of the command line, so the next program would be handed another file's name.
  std::replace(name.begin(), name.end(), '/', '\\');
  // With UpperAscii the editor has already put the typed part in capitals, so UpperCase is left
  // out.
  return prompt.Editor.Letters == Casing::UpperAscii ? name : UpperCase(name);
}

bool ChooseAndOpen(Ui& ui, const FilePrompt& prompt, std::string& handOver, std::string_view openName,
                   const std::function<void(const std::string&)>& open) {
  while (const std::optional<std::string> name = ChooseName(ui, prompt, handOver)) {
    bool isOther = true;
    const bool succeeded = Attempt(ui, [&] {
      RefuseNameLostInHandOver(prompt, *name);
      // An empty `openName` means that no file is open, and then there is nothing to compare with.
      isOther = openName.empty() || !ui.Pc.Files.SameFile(*name, openName);
      if (isOther) open(*name);
    });
    if (succeeded) return isOther;
  }
  return false;
}

bool ChooseAndOpen(Ui& ui, const FilePrompt& prompt, SharedState& state,
                   const std::function<void(const std::string&)>& open) {
  // A copy of its own, so the name stays valid for the whole call even if `open` replaces the log.
  const std::string openName = state.Log ? state.Log->Name() : "";
  return ChooseAndOpen(ui, prompt, state.HandOverString, openName, open);
}

}  // namespace kotra
