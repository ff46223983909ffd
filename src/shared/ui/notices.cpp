/*
 * Draws small windows at set places, some of which only inform while others wait for an answer.
 * The informing ones hide the cursor and end in ShowProgress, so the work can go on at once. The
 * two text questions draw PromptBox with their own title and share EditPromptField for the answer.
 */
#include "shared/ui/notices.h"

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/ui/keys.h"

namespace kotra {
namespace {

constexpr Box PromptBox = {.Top = 16, .Bottom = 20, .Left = 15, .Width = 24};

std::optional<std::string> EditPromptField(Ui& ui, const EditorRules& rules) {
  // Sets the pen again because the editor writes in the current one, and AskSearchTarget has just
  // left it gray.
  SetColour(ui, ColBlack, ColWhite);
  // The 20 blanks set the width of the field.
  const std::optional<std::string> text = EditLine(ui, {19, 18}, Blanks(20), rules);
  if (!text) return std::nullopt;
  // Leading blanks stay. A field left blank gives an empty text, which differs from the missing
  // value of a cancelled prompt.
  return std::string(TrimRight(*text));
}

}  // namespace

void ShowNotice(Ui& ui, Box box, BoxStyle style, int column, std::initializer_list<RowText> texts) {
  HideCursor(ui);
  DrawBox(ui, box, ColBlue, style);
  SetColour(ui, ColYellow, ColBlue);
  PrintColumn(ui, column, texts);
  // If the last frame is too recent, ShowProgress skips this one, and the window appears with the
  // next frame shown.
  ShowProgress(ui);
}

void ShowCheckingWindow(Ui& ui, std::string_view activity) {
  ShowNotice(ui, {.Top = 6, .Bottom = 19, .Left = 45, .Width = 23}, Raised, 51,
             {{11, "Qrx please,"}, {13, "I'm checking"}, {14, "Your log"}, {17, activity}});
}

void ShowActivity(Ui& ui, Position at, std::string_view activity, ColourSlot foreground) {
  HideCursor(ui);
  DrawBox(ui, {.Top = at.Row, .Bottom = at.Row + 2, .Left = at.Column, .Width = 16}, ColBlue, Raised);
  SetColour(ui, foreground, ColBlue);
  PrintAt(ui, at.Row + 1, at.Column + 3, activity);
  ShowProgress(ui);
}

// Only asks; the deleting is up to the caller. One key decides, and whatever does not count as Y,
// Esc included, means no.
bool ConfirmDelete(Ui& ui, int recordNo, int boxWidth) {
  DrawBox(ui, {.Top = 9, .Bottom = 14, .Left = 18, .Width = boxWidth}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintColumn(ui, 20,
              {{10, "Delete Qso # " + NumberText(recordNo)}, {11, "Are You Sure !!"}, {13, "\"Y\" Yes"}});
  PrintKeyCap(ui, 13, 30, "[Else..]");
  return LetterOf(WaitKey(ui)) == 'Y';
}

std::optional<std::string> AskCallsign(Ui& ui, const EditorRules& rules) {
  DrawBox(ui, PromptBox, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, 17, 18, "Type Callsign");
  return EditPromptField(ui, rules);
}

std::optional<std::string> AskSearchTarget(Ui& ui, const EditorRules& rules) {
  DrawBox(ui, PromptBox, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  // The trailing blanks fill columns 28 to 31, up to where the gray hint starts.
  PrintAt(ui, 17, 17, "Type Target    ");
  SetColour(ui, ColGray, ColWhite);
  PrintAt(ui, 17, 32, "D/T/C/N");
  return EditPromptField(ui, rules);
}

}  // namespace kotra
