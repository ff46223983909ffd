/*
 * Changes the QSL codes of many QSOs in the open log at once: all of them, those with a given
 * code, or the dupes. The tools differ in the test they hand to SetQslCodes, which gets the record
 * number and the present code. The first two ask for confirmation before they write, while the
 * dupe tool starts right away.
 */
#include "tools/flag_tools.h"

#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "tools/dupes.h"
#include "tools/qsl_flags.h"
#include "tools/tool_windows.h"

namespace kotra::tools {
namespace {

constexpr int QuestionRow = 21;
constexpr int QuestionColumn = 6;

// Only F1 says yes.
bool ConfirmChange(Ui& ui, std::string_view question) {
  DrawBox(ui, {.Top = 20, .Bottom = 22, .Left = 5, .Width = 34}, ColWhite, Raised);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, QuestionRow, QuestionColumn, question);
  // Set right behind the question: 26 characters from column 6 put the key cap at columns 32 to
  // 37, the last ones inside the frame. A longer question would push it over the edge.
  PrintKeyCap(ui, QuestionRow, QuestionColumn + static_cast<int>(question.size()), "[ F1 ]");
  return WaitKey(ui) == Key::F1;
}

void ShowChanging(Ui& ui, int column, std::string_view text) {
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, QuestionRow, column, text);
  ShowProgress(ui);
}

}  // namespace

void ChangeAllQslFlags(Ui& ui, ToolsState& state) {
  const std::optional<QslCode> code = AskQslCode(ui, state, CodeForAllQsos);
  if (!code) return;
  DrawBox(ui, {.Top = 20, .Bottom = 22, .Left = 10, .Width = 23}, ColWhite, Sunken);
  {
    // Saved after the small box is drawn and restored at the end of the block, so the wider
    // question vanishes and the progress text fits into the small box again. A refusal restores it
    // too.
    const SavedScreen smallerBox(ui);
    if (!ConfirmChange(ui, Format(" Change All QslFlags -> & ", CodeText(*code)))) return;
  }
  ShowChanging(ui, 11, "  Changing, Qrx...   ");
  SetQslCodes(*state.Log, *code, [](int, QslCode) { return true; });
}

void ChangeSourceQslFlag(Ui& ui, ToolsState& state) {
  const std::optional<QslCode> source = AskQslCode(ui, state, {{5, 15}, "to Source Flags "});
  if (!source) return;
  const std::optional<QslCode> target = AskQslCode(ui, state, {{8, 42}, "to Target Flags "});
  // With equal codes there would be nothing to change, so the question is skipped.
  if (!target || target == source) return;
  if (!ConfirmChange(ui, Format(" Change QslFlags & -> &   ", CodeText(*source), CodeText(*target)))) return;
  ShowChanging(ui, QuestionColumn, " Checking & Changing, Qrx...    ");
  SetQslCodes(*state.Log, *target, [source](int, QslCode code) { return code == source; });
}

void FlagDupesInLog(Ui& ui, ToolsState& state) {
  // A dupe needs an earlier QSO, so a log with fewer than two has none.
  if (state.Log->QsoCount() < 2) return;
  ShowCheckingLog(ui);
  ShowCheckingStep(ui, "Sorting... ");
  const DupeIndex index(*state.Log);
  ShowCheckingStep(ui, "Checking.. ");
  const std::vector<bool> isDupe =
      index.FindDupes([&ui](const CallText& call) { ShowCheckingStep(ui, call); });
  // The dupes are all known before the first code is written, and the earliest QSO of a group
  // keeps its code.
  SetQslCodes(*state.Log, QslCode::FlagOff, [&isDupe](int recordNo, QslCode) { return isDupe[recordNo]; });
}

}  // namespace kotra::tools
