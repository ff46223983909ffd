// kotcount: builds the three lookup files from the country list. It takes no keys and no command line.
#pragma once

#include "platform/platform.h"

namespace kotra::countbuild {

void BuilderMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::countbuild
