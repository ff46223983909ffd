// The function keys and Alt keys of the entry form.
#pragma once

#include "logger/entry.h"
#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// False for a key that is no command. A command that cannot act now does nothing.
bool RunCommandKey(Ui& ui, LoggerState& state, Entry& entry, Key key);
// The note editor, which F8 opens as well.
void EditNote(Ui& ui, LoggerState& state, Entry& entry);

}  // namespace kotra::logger
