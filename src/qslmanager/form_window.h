// The window in which a QSO is edited or typed. It has no clock and makes no checks.
#pragma once

#include <optional>
#include <string_view>

#include "qslmanager/manager_state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// The QSO to be stored; nothing when the operator leaves the form. The caller restores the screen.
std::optional<QsoRecord> OpenQsoForm(Ui& ui, ManagerState& state, std::string_view title, QsoForm form);

}  // namespace kotra::qslmanager
