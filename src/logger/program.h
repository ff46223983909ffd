// kotra, the log program: its start-up and its main menu.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace kotra::logger {

void LoggerMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::logger
