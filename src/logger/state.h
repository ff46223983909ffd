// What the log program remembers from one key to the next.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "logger/settings_record.h"
#include "platform/screen.h"
#include "platform/serial_port.h"
#include "shared/log/log_view.h"
#include "shared/log/qso_form.h"
#include "shared/print/address_labels.h"
#include "shared/ui/shared_state.h"

namespace kotra::logger {

// What F1 to F10 send in the terminal.
using TerminalMacros = std::array<std::string, 10>;

struct ClusterLink {
  SerialPort Port;
  Position Cursor;
  Screen KeptScreen;  // the terminal as it was left, while the link is watched from other screens
};

// Where in the log a form that was opened on a stored QSO will be written.
struct FormTarget {
  int RecordNo = 0;
  bool Inserts = false;  // before that record, instead of replacing it
};

struct LoggerState : SharedState {
  LoggerSettings Settings;
  LabelSetup Labels;
  TerminalMacros Macros;

  CallIndex Index;                      // always of the open log
  std::array<CallText, 3> RecentCalls;  // of the log's last records, the newest last
  bool AutoSort = true;
  bool AlphabeticOrder = false;  // of the log pages

  QsoForm Form;  // the next new QSO
  int CurrentBand = 0;
  int CurrentMode = 0;
  bool RealtimeOff = false;
  bool WorkedBeforeOff = false;
  std::string PanelCall;  // the call that the panel has stopped on, so that it stops only once

  // Innermost last. A search leads from such a form to the log pages, where QSOs may come and go under it.
  std::vector<FormTarget> OpenForms;

  std::optional<ClusterLink> Cluster;
};

// The order of the log pages, and of the listings that are printed from them.
inline LogView BrowsingOrder(const LoggerState& state) {
  return state.AlphabeticOrder ? InIndexOrder(*state.Log, state.Index) : InRecordOrder(*state.Log);
}

}  // namespace kotra::logger
