/*
 * Draws the windows in which tools ask for a file name or a QSL code and report their progress.
 * The name prompt and the waiting window share one box, so the second covers the first.
 */
#include "tools/tool_windows.h"

#include "shared/text/text.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/pick_lists.h"

namespace kotra::tools {
namespace {

// The waiting window takes the place of the name prompt.
constexpr Box PromptBox = {.Top = 6, .Bottom = 18, .Left = 40, .Width = 23};

}  // namespace

void ShowCheckingLog(Ui& ui) {
  ShowNotice(ui, PromptBox, Raised, 46, {{11, "Qrx please,"}, {12, "I'm checking"}, {13, "Your log"}});
}

// Sets no colours and draws no box, so it relies on ShowCheckingLog having been called before. Row
// 16 lies inside that box, which spans rows 6 to 18.
void ShowCheckingStep(Ui& ui, std::string_view step) {
  PrintAt(ui, 16, 46, step);
  ShowProgress(ui);
}

// An empty result means cancelled; a name of blanks only comes back as an empty string instead.
std::optional<std::string> AskSourceName(Ui& ui, std::initializer_list<RowText> texts) {
  ShowNotice(ui, PromptBox, Sunken, 45, texts);
  const std::optional<std::string> typed = EditLine(ui, {16, 45}, Blanks(FileNameWidth), {});
  if (!typed) return std::nullopt;
  return std::string(Trim(*typed));
}

std::optional<QslCode> AskQslCode(Ui& ui, ToolsState& state, const QslCodeWindow& window) {
  const auto [top, left] = window.Corner;
  DrawBox(ui, {.Top = top, .Bottom = top + 14, .Left = left, .Width = 23}, ColWhite, Sunken);
  SetColour(ui, ColGray, ColWhite);
  PrintLines(ui, top + 3, left + 3, {"QSL Code Choice", window.Subtitle});

  const PickList codes{
      .At = {top + 6, left + 1},
      .Entries = {"  Negative           0 ", "  Sent not Received  1 ", "  Received not Sent  2 ",
                  "  Sent + Received    3 ", "  Qsl Flag off       4 ", "  S + R, No DXCC     5 ",
                  "  S + R, DXCC Force  6 "}};
  // The list starts at "Negative" each time, whatever was chosen before. The entries stand in the
  // order of their codes, so the row index is the code number: "Sent + Received" is index 3 and
  // code 3.
  state.ChoiceIndex = 0;
  if (!RunPickList(ui, codes, state.ChoiceIndex)) return std::nullopt;
  return QslCodeOfNumber(state.ChoiceIndex);
}

}  // namespace kotra::tools
