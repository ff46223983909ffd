// Small windows that several programs show while they work, and their shared questions. None restores the
// screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shared/ui/box.h"
#include "shared/ui/line_editor.h"

namespace kotra {

// A blue window with yellow texts in one column. It is shown at once, and the pen stays yellow on blue.
void ShowNotice(Ui& ui, Box box, BoxStyle style, int column, std::initializer_list<RowText> texts);

// "Qrx please, I'm checking Your log", with `activity` below it.
void ShowCheckingWindow(Ui& ui, std::string_view activity);
// One line, such as "Deleting...", in a box whose top left corner is `at`.
void ShowActivity(Ui& ui, Position at, std::string_view activity, ColourSlot foreground = ColYellow);

bool ConfirmDelete(Ui& ui, int recordNo, int boxWidth);

// The white prompt of 20 characters under its title. The text comes without trailing blanks.
std::optional<std::string> AskCallsign(Ui& ui, const EditorRules& rules);
std::optional<std::string> AskSearchTarget(Ui& ui, const EditorRules& rules);

}  // namespace kotra
