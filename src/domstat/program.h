// domstat: lists the domestic stations that a log has worked in one year. Its screens are in Finnish.
#pragma once

#include "platform/platform.h"

namespace kotra::domstat {

void DomStatMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::domstat
