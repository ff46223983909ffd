// Painting the Log Writing screen: its frames, the status texts, the form and the side panel.
#pragma once

#include "logger/entry.h"
#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

constexpr Position NotePosition = {20, 17};

constexpr int PanelTop = 6;
constexpr int PanelHeight = 15;
constexpr int PanelColumn = 61;

Position PositionOf(FormField field);

void DrawEntryScreen(Ui& ui, const LoggerState& state);
// The white frame of the form with its labels.
void DrawEntryFrame(Ui& ui);

void ShowNextQsoAndTime(Ui& ui, const LoggerState& state);
// How long the time on the screen stays right.
Duration TimeToNextMinute(const Ui& ui);

// Paints the clock, the status texts and the form.
void DrawStatusBar(Ui& ui, const LoggerState& state, const Entry& entry);
// All but the field that is being edited.
void DrawQsoForm(Ui& ui, const LoggerState& state, const Entry& entry);
// Says what Enter does now.
void DrawEnterLabel(Ui& ui, std::string_view label);

// Blanks the panel from `firstRow` down, and leaves the pen yellow on blue.
void ClearPanel(Ui& ui, int firstRow = PanelTop);

}  // namespace kotra::logger
