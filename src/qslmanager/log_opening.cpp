/*
 * Gives ChooseAndOpen the step that opens the chosen log.
 */
#include "qslmanager/log_opening.h"

#include "shared/ui/notices.h"

namespace kotra::qslmanager {

bool OpenLog(Ui& ui, ManagerState& state) {
  return ChooseAndOpen(ui, AbcPrompt, state, [&](const std::string& name) {
    ShowNotice(ui, {.Top = 6, .Bottom = 19, .Left = 45, .Width = 23}, Raised, 51,
               {{11, "Qrx please,"}, {13, "I'm checking"}, {14, "Your log.."}});
    // The new log is built before the assignment, so a failure keeps the old one.
    state.Log = LogFile(ui.Pc.Files, name);
  });
}

}  // namespace kotra::qslmanager
