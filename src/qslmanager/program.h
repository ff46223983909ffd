// kotraman: the QSL work on the callsign-sorted copy of a log (*.ABC), which may be of any length.
#pragma once

#include "platform/platform.h"

namespace kotra::qslmanager {

void ManagerMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::qslmanager
