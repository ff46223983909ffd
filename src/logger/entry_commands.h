// The function keys and Alt keys of the entry form.
#pragma once

#include "logger/entry.h"
#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// False for a key that is no command. A command that cannot act now does nothing.
bool RunCommandKey(Ui& ui, LoggerState& state, Entry& entry, Key key);

}  // namespace kotra::logger
