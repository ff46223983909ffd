// kotlabel: prints copies of one four-line label. It takes no command line.
#pragma once

#include "platform/platform.h"

namespace kotra::labelcopier {

void LabelMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::labelcopier
