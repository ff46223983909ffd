// The QSL service of the log program and the QSL manager: code keys, the QSL window and the jobs of its menu.
#pragma once

#include <optional>
#include <string_view>

#include "shared/print/address_labels.h"
#include "shared/print/listings.h"
#include "shared/ui/shared_state.h"
#include "shared/ui/ui.h"

namespace kotra {

// What Alt-0 to Alt-6 or Alt-D make of a code; nothing for any other key.
std::optional<QslCode> CodeAfterKey(Key key, QslCode code);
bool IsCodeKey(Key key);

struct QslWindowStyle {
  QslStateTexts StateTexts;
  std::string_view Arrow;        // the two characters that lead from the first two items to the fifth
  std::string_view BothText;     // the fifth item
  bool WantsNoDxccCards = true;  // whether a QSO of code "5" can be "WANTED QSLCARD"
};

// One key records what happened to the QSO's card, or prints its label. The window keeps clear of the cursor
// row of `state.Page`, and the caller restores the screen. True after an action that lets the QSL chain go
// on.
// The QSL chain, for working through a pile of cards in call order: a call that is found opens its QSL
// window, and an action there brings the callsign prompt back. The step that the log pages take next by
// themselves.
enum class QslChainStep { None, AskCall, OpenWindow };

bool QslServiceWindow(Ui& ui, SharedState& state, const QslWindowStyle& style, const LabelSetup& labels,
                      int recordNo);

// Runs item A to F of the QSL menu over `callOrder`, a view of `log`. False for a letter that is no item.
bool RunQslMenuItem(Ui& ui, char letter, LogFile& log, const LogView& callOrder, const LabelSetup& labels,
                    const ListingStyle& reports);

}  // namespace kotra
