/*
 * Runs a line editor over the job's label code, text lines and number of copies, and stores a text
 * only when the editor hands one back. The one-line fields share a routine, while the text lines
 * go through the form editor with a callback that repaints them and places the cursor.
 */
#include "labelcopier/field_editors.h"

#include <algorithm>

#include "labelcopier/label_screen.h"
#include "shared/ui/line_editor.h"

namespace kotra::labelcopier {
namespace {

constexpr EditorRules Editor = {.F1 = KeyRole::Accepts, .Up = KeyRole::Cancels, .Down = KeyRole::Cancels};

void EditInPlace(Ui& ui, Position at, std::string& text) {
  ShowEditLegend(ui);
  SetColour(ui, ColYellow, ColBlue);
  text = EditLine(ui, at, text, Editor).value_or(text);
}

}  // namespace

void EditLabelCode(Ui& ui, LabelJob& job) { EditInPlace(ui, CodePlace, job.LabelCode); }

void EditLabelText(Ui& ui, LabelJob& job) {
  const auto enterLine = [&ui](FormState& form) {
    // An index of -1 becomes 0 and one of 4 becomes 3, so with four lines the cursor stays on rows
    // 12 to 15.
    form.Index = std::clamp(form.Index, 0, static_cast<int>(form.Fields.size()) - 1);
    ShowLabelLines(ui, form.Fields);
    return Position{TextPlace.Row + form.Index, TextPlace.Column};
  };
  ShowEditLegend(ui);
  if (const auto lines = EditForm(ui, {job.LabelLines.begin(), job.LabelLines.end()}, Editor, enterLine))
    std::copy(lines->begin(), lines->end(), job.LabelLines.begin());
}

void EditCopies(Ui& ui, LabelJob& job) { EditInPlace(ui, CopiesPlace, job.CopiesText); }

}  // namespace kotra::labelcopier
