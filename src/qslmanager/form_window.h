// The window in which a QSO is edited or typed. It has no clock and makes no checks.
#pragma once

#include <functional>

#include "qslmanager/state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

enum class FormPurpose { Edit, Insert };

using QsoStore = std::function<void(const QsoRecord&)>;

// Runs until the operator leaves the form or `store` has taken its QSO. When that fails, the form stays open
// with all that was typed. The caller restores the screen.
void OpenQsoForm(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm form, const QsoStore& store);

}  // namespace kotra::qslmanager
