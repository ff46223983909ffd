#include "logger/qso_changes.h"

#include "logger/call_checks.h"
#include "logger/index_upkeep.h"
#include "shared/country/dxcc_status.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/notices.h"

namespace kotra::logger {
namespace {

void ShowLogFull(Ui& ui) {
  ShowNotice(ui, {.Top = 5, .Bottom = 21, .Left = 60, .Width = 14}, Raised, 62,
             {{12, "Your Log is"}, {14, "Full !!"}});
  Beep(ui);
}

void AppendNewQso(Ui& ui, LoggerState& state, const QsoForm& form) {
  QsoRecord qso = RecordOf(form);
  if (qso.Qsl == QslCode::None && CheckDupe(*state.Log, state.Index, form)) qso.Qsl = QslCode::FlagOff;
  state.Log->Append(qso);
  state.Index.Append(qso.Call);
  if (state.AutoSort) SortNewestEntry(ui, state);
}

void ReplaceQso(LoggerState& state, int recordNo, QsoRecord qso) {
  qso.Qsl = state.Log->Read(recordNo).Qsl;  // the log pages may have changed it since the form was opened
  state.Log->Write(recordNo, qso);
  state.Index.ChangeCall(recordNo, qso.Call);
}

// The unsorted index of the log once `call` is inserted, from the calls that the log held before.
CallIndex IndexAfterInsertion(const CallIndex& before, int recordNo, const CallText& call) {
  CallIndex after;
  for (int n = 1; n < recordNo; ++n) after.Append(before.Call(n));
  after.Append(call);
  for (int n = recordNo; n <= before.Count(); ++n) after.Append(before.Call(n));
  return after;
}

void InsertQso(Ui& ui, LoggerState& state, int recordNo, const QsoRecord& qso) {
  constexpr Position Window = {5, 19};
  const SavedScreen saved(ui);
  ShowActivity(ui, Window, "Inserting...");
  const CallIndex before(*state.Log);  // read first: once the log has changed, no read may fail
  state.Log->Insert(recordNo, qso);
  ShowActivity(ui, Window, "Reading... ");
  state.Index = IndexAfterInsertion(before, recordNo, qso.Call);
  for (FormTarget& target : state.OpenForms) {
    if (target.RecordNo >= recordNo) ++target.RecordNo;
  }
  ShowActivity(ui, Window, "Sorting... ");
  SortCallIndex(ui, state);
}

void WriteForm(Ui& ui, LoggerState& state, const QsoForm& form) {
  if (state.OpenForms.empty()) {
    AppendNewQso(ui, state, form);
  } else if (const FormTarget target = state.OpenForms.back(); target.Inserts) {
    InsertQso(ui, state, target.RecordNo, RecordOf(form));
  } else {
    ReplaceQso(state, target.RecordNo, RecordOf(form));
  }
  state.PanelCall.clear();
  LoadRecentCalls(state);
}

// Each name as a record holds it. Else a band whose line is not padded would be marked as the first band.
BandTable AsStored(BandTable bands) {
  for (std::string& name : bands.BandNames) name = Fit(name, decltype(QsoRecord::Band)::Width);
  return bands;
}

}  // namespace

bool StoreQso(Ui& ui, LoggerState& state, const QsoForm& form) {
  const bool addsQso = state.OpenForms.empty() || state.OpenForms.back().Inserts;
  const bool fits = !addsQso || state.Log->QsoCount() < MostIndexedQsos;
  if (fits) {
    WriteForm(ui, state, form);
  } else {
    ShowLogFull(ui);
  }
  // Last and on its own, so that nothing which goes wrong with the mark can cost the QSO.
  Attempt(ui, [&] { UpdateDxccImmediate(ui.Pc.Files, AsStored(state.Bands), RecordOf(form)); });
  return fits;
}

void DeleteQso(Ui& ui, LoggerState& state, int recordNo) {
  constexpr int QuestionWidth = 22;
  const SavedScreen saved(ui);
  if (!ConfirmDelete(ui, recordNo, QuestionWidth)) return;
  ShowActivity(ui, {16, 22}, "Deleting...");
  state.Log->Delete(recordNo);
  state.Index.Remove(recordNo);
  for (FormTarget& target : state.OpenForms) {
    // A form whose QSO is gone must not overwrite the next one. If it is stored, it takes the old place
    // again.
    if (target.RecordNo == recordNo) target.Inserts = true;
    if (target.RecordNo > recordNo) --target.RecordNo;
  }
  LoadRecentCalls(state);
}

// From the index, where no read can fail after the log has been changed.
void LoadRecentCalls(LoggerState& state) {
  const int count = state.Index.Count();
  const int oldestShown = count - static_cast<int>(state.RecentCalls.size()) + 1;
  // Kept on purpose; the manual lists it as deliberate: "After a deletion in a log of fewer than three QSOs".
  state.RecentCalls = {};
  for (int position = 1; position <= count; ++position) {
    const int place = state.Index.RecordNo(position) - oldestShown;
    if (place >= 0) state.RecentCalls[place] = state.Index.Call(position);
  }
}

}  // namespace kotra::logger
