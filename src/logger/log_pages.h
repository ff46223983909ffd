// The log pages: browsing the log in record order or call order, and working on the QSO under the cursor.
#pragma once

#include "logger/state.h"
#include "shared/ui/text_search.h"

namespace kotra::logger {

// In the QSL service, Enter and F3 lead to the cards instead of the QSO's details and the listings.
enum class PagesMode { Browsing, QslService };

// Runs until Esc, and then puts the screen back.
void LogPages(Ui& ui, LoggerState& state, PagesMode mode);

// True when a hit was chosen; the log pages then stand on it, in record order.
bool SearchAndJump(Ui& ui, LoggerState& state, const SearchStyle& style, std::string_view target);

}  // namespace kotra::logger
