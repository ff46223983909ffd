// Changing the settings, and putting them into effect.
#pragma once

#include "qslmanager/state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// Also reads the label layout and the band table anew, and takes the time for the QSOs to be inserted.
void ApplySettings(Platform& platform, ManagerState& state, const ManagerSettings& settings);

void EditSettings(Ui& ui, ManagerState& state);

}  // namespace kotra::qslmanager
