/*
 * Supplies the shared QSL window and menu with this program's texts, labels and listing style. The
 * QSO and the label setup are taken from the state at each use, so nothing has to be refreshed
 * here after a change of the settings.
 */
#include "qslmanager/qsl_cards.h"

#include "qslmanager/styles.h"
#include "shared/ui/keys.h"
#include "shared/ui/menus.h"
#include "shared/ui/qsl_service.h"

namespace kotra::qslmanager {
namespace {

constexpr QslWindowStyle WindowStyle = {
    .StateTexts = {" QSL code negative ", " Sent not Received ", " Received not Sent ", " Sent + Received   ",
                   " QSL flag is off   ", " Sent + Received, No DXCC ", " Sent + Received, DXCC Force "},
    .Arrow = "->",
    .BothText = "Sent+Received",
    .WantsNoDxccCards = false};

// Every label code prints as on a dot-matrix printer.
LabelSetup LabelsOf(const ManagerState& state) {
  // ApplySettings sets both the sheet and the settings, so the layout and the fourth line belong
  // together.
  return {.Layout = state.Sheet, .LabelLine4 = state.Settings.LabelLine4, .EscSendsCancel = true};
}

}  // namespace

bool OpenQslWindow(Ui& ui, ManagerState& state) {
  // Works on the record under the cursor, so a jump to a call must be finished before this runs.
  return QslServiceWindow(ui, state, WindowStyle, LabelsOf(state), state.Page.Position());
}

void QslServiceMenu(Ui& ui, ManagerState& state) {
  DrawLetterMenu(ui, {.Frame = {.Top = 9, .Bottom = 23, .Left = 10, .Width = 39},
                      .Title = "QSL Label & Print Service",
                      .EscColumn = 41,
                      .ItemColumn = 24,
                      .Items = {"All Qsos      ( Label )", "Only new ones ( Label )", "Report for open data",
                                "Received Qsl Cards", "Waiting  Qsl Cards", "Qsl Service Data"}});
  LogFile& log = *state.Log;
  // Unlike the printing menu, this one stays open while RunQslMenuItem gives false, and reads
  // another key.
  for (Key key = WaitKey(ui); key != Key::Esc; key = WaitKey(ui)) {
    if (RunQslMenuItem(ui, LetterOf(key), log, InRecordOrder(log), LabelsOf(state), ManagerListings)) return;
  }
}

}  // namespace kotra::qslmanager
