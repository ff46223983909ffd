/*
 * Changes the log by one QSO at a time. Editing and inserting open the same form and differ in the
 * callback that stores its result. An edit that keeps the call overwrites the record in place; one
 * that changes it goes through StoreUnderNewCall.
 */
#include "qslmanager/qso_changes.h"

#include <cstdlib>

#include "qslmanager/call_order.h"
#include "qslmanager/form_window.h"
#include "shared/ui/notices.h"

namespace kotra::qslmanager {
namespace {

// Beyond these a waiting window is shown.
constexpr int LongestQuietMove = 500;
constexpr int LargestQuietInsert = 50;

template <typename Names>
int LastIndexOf(const Names& names, std::string_view name, int otherwise) {
  // Searched from the back, so the later of two equal names wins. The index is signed so that it
  // can reach -1 and end the loop, which an empty list does at once.
  for (int index = static_cast<int>(names.size()) - 1; index >= 0; --index) {
    if (names[index] == name) return index;
  }
  return otherwise;
}

void StoreUnderNewCall(Ui& ui, LogFile& log, const NumberedQso& edited) {
  // The log cannot be empty here, as it still holds the edited QSO under its old call.
  const NumberedQso neighbour = FindNeighbour(log, edited.Qso.Call);
  // From record 900 to 400 is a distance of 500 and stays quiet; to 399 shows the window.
  if (std::abs(neighbour.RecordNo - edited.RecordNo) > LongestQuietMove)
    ShowActivity(ui, {16, 22}, "Swapping....");
  RepositionRecord(log, edited, neighbour);
}

}  // namespace

void EditQso(Ui& ui, ManagerState& state, int recordNo) {
  const QsoRecord old = state.Log->Read(recordNo);
  // Lets the band and mode lists start from this QSO's own entries. A name that is not listed
  // leaves the earlier choice.
  state.CurrentBand = LastIndexOf(state.Bands.BandNames, old.Band, state.CurrentBand);
  state.CurrentMode = LastIndexOf(ModeNames, old.Mode, state.CurrentMode);
  OpenQsoForm(ui, state, FormPurpose::Edit, FormOf(old), [&](const QsoRecord& qso) {
    if (qso.Call == old.Call) {
      state.Log->Write(recordNo, qso);
    } else {
      StoreUnderNewCall(ui, *state.Log, {recordNo, qso});
    }
  });
}

void InsertQso(Ui& ui, ManagerState& state, int recordNo) {
  // The form works on a copy, so what is typed does not change the start values of the next new
  // QSO.
  OpenQsoForm(ui, state, FormPurpose::Insert, state.NewQso, [&](const QsoRecord& qso) {
    if (state.Log->QsoCount() > LargestQuietInsert) ShowActivity(ui, {5, 19}, "Inserting..");
    // Kept on purpose; the manual lists it as deliberate: "A QSO inserted there stands where you put it".
    state.Log->Insert(recordNo, qso);
  });
}

void DeleteQso(Ui& ui, LogFile& log, int recordNo) {
  constexpr int QuestionWidth = 20;
  if (!ConfirmDelete(ui, recordNo, QuestionWidth)) return;
  ShowActivity(ui, {16, 22}, "Deleting...");
  log.Delete(recordNo);
}

}  // namespace kotra::qslmanager
