// What goes into the files that are derived from a log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/log/log_file.h"

namespace kotra::tools {

// In record order.
std::vector<QsoRecord> SelectQsos(const LogFile& log, const std::function<bool(const QsoRecord&)>& wanted);

// The QSOs that have a call, by date and time.
std::vector<QsoRecord> InTimeOrder(const std::vector<QsoRecord>& qsos);

// Every field but the QSL code, with a blank between two; without a line end.
std::string AsciiExportLine(const QsoRecord& qso);

}  // namespace kotra::tools
