// Painting the Log Writing screen: its frames, the status texts, the form and the side panel.
#pragma once

#include "logger/entry.h"
#include "logger/state.h"
#include "shared/ui/qso_form_window.h"

namespace kotra::logger {

constexpr Position NotePosition = {20, 17};

// Only the key that stores a QSO leaves the call.
constexpr QsoFormShape EntryShape = {
    .Frame = {.Top = 10, .Bottom = 21, .Left = 6, .Width = 50},
    .DateBox = {.Top = 11, .Bottom = 19, .Left = 8, .Width = 8},
    .BandBox = {.Top = 11, .Bottom = 19, .Left = 33, .Width = 21},
    .BandKey = {12, 37},
    .Labels = {{{{12, 11}, "DATE"},
                {{16, 11}, "TIME"},
                {{20, 11}, "NOTE"},
                {{16, 20}, "CALL"},
                {{16, 39}, "SENT"},
                {{16, 49}, "RCVD"}}},
    .Fields = {{{{14, 10}, 6}, {{18, 11}, 4}, {{18, 20}, 12}, {{18, 40}, 5}, {{18, 50}, 4}}},
    .Band = {{14, 37}, 7},
    .Mode = {{14, 49}, 6},
    .Note = NotePosition,
    .FullCallMovesOn = false};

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
