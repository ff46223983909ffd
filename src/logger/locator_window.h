// Asking for a locator, and showing where it lies as seen from home.
#pragma once

#include <string_view>

#include "shared/ui/ui.h"

namespace kotra::logger {

// The prompt goes away again; the result stays in the side panel.
void AskLocator(Ui& ui, std::string_view home);

}  // namespace kotra::logger
