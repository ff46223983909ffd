// The windows that several tools share. Each stays on the screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shared/log/qsl_code.h"
#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

// The waiting window of the checks and imports. The pen stays yellow on blue.
void ShowCheckingLog(Ui& ui);
// Its last line, which names the step or the call that is under way.
void ShowCheckingStep(Ui& ui, std::string_view step);

// The name of a file to be added, without surrounding blanks.
std::optional<std::string> AskSourceName(Ui& ui, std::initializer_list<RowText> texts);

struct QslCodeWindow {
  Position Corner;
  std::string_view Subtitle;
};

// Asks for the code that all QSOs of an import, or of the log, are to get.
constexpr QslCodeWindow CodeForAllQsos = {{7, 43}, "to Readable QSOs"};

std::optional<QslCode> AskQslCode(Ui& ui, ToolsState& state, const QslCodeWindow& window);

}  // namespace kotra::tools
