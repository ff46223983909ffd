// The callsign-sorted copy of a log (*.ABC), which the QSL manager works on.
#pragma once

#include <string>

#include "shared/log/log_file.h"

namespace kotra {

std::string AbcFileName(const LogFile& log);

// False for a log that is itself its *.ABC file.
bool CanHaveAbcFile(const FileSystem& files, const LogFile& log);

// Replaces the copy by all QSOs in the order of their whole calls, and of date and time within a call.
void WriteAbcFile(FileSystem& files, const LogFile& log);

}  // namespace kotra
