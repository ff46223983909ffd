// The super check: logged calls that differ from the typed one in at most one place.
#pragma once

#include <string_view>

#include "shared/log/call_index.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// Waits for a key, and then puts the screen back.
void SuperCheckPartial(Ui& ui, const CallIndex& index, std::string_view callField);

}  // namespace kotra::logger
