// The screen of the cluster terminal: a scrolling window over a line of key names.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

void DrawTerminalKeys(Ui& ui, std::string_view openText);

// These write in the present pen, and move `cursor`. It may stand one place behind a full row.
void ClearTerminalWindow(Ui& ui, Position& cursor);
void PrintTerminalText(Ui& ui, Position& cursor, std::string_view text);

// Waits for a key, and then puts the screen back.
void ShowFunctionKeyList(Ui& ui, const TerminalMacros& macros);

}  // namespace kotra::logger
