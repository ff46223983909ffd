// The label copier's screen with its three fields, and the information window.
#pragma once

#include <span>
#include <string>

#include "labelcopier/label_job.h"
#include "shared/ui/ui.h"

namespace kotra::labelcopier {

// The first character of each field.
constexpr Position CodePlace = {7, 12};
constexpr Position TextPlace = {12, 12};
constexpr Position CopiesPlace = {20, 12};

void DrawLabelScreen(Ui& ui);

// Both leave the pen in the colours of the fields.
void ShowLabelFields(Ui& ui, const LabelJob& job);
void ShowLabelLines(Ui& ui, std::span<const std::string> lines);

// Covers the menu's entries with the keys of the editor.
void ShowEditLegend(Ui& ui);
// Waits for a key.
void ShowLabelInfo(Ui& ui);

}  // namespace kotra::labelcopier
