// kottools: start-up and main menu. The command line may name the log and the colour set.
#pragma once

#include "platform/platform.h"

namespace kotra::tools {

void ToolsMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::tools
