// Loading the settings, and the data files that go with them.
#pragma once

#include "logger/state.h"
#include "platform/platform.h"

namespace kotra::logger {

// Also starts the form afresh, on the favourite band and mode. When a file fails, the state is unchanged.
void LoadSettings(const Platform& platform, LoggerState& state);

}  // namespace kotra::logger
