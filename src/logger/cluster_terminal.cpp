/*
 * Runs a terminal on a serial link that can outlive its window. The link is kept in the state with
 * its cursor and its last screen. Showing the terminal puts that screen up and loops over keys and
 * received text; on leaving, the link is either dropped or put under watch, and the watch calls
 * back here to show the terminal again.
 */
#include "logger/cluster_terminal.h"

#include <algorithm>

#include "logger/terminal_text.h"
#include "logger/terminal_window.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"

namespace kotra::logger {
namespace {

enum class Parting { CloseLink, WatchLink };

// Nothing when the link has failed, which the operator has then been told.
std::optional<std::string> Receive(Ui& ui, ClusterLink& link) {
  std::optional<std::string> received;
  Attempt(ui, [&] { received = link.Port.Receive(); });
  return received;
}

Parting TerminalLoop(Ui& ui, ClusterLink& link, const TerminalMacros& macros) {
  bool sendFailed = false;  // the link then stays open for one more text, which may tell why
  while (true) {
    // The text position may lie past the last column; only the cursor shown is held at the edge,
    // and the link's own position stays as it is.
    ShowCursor(ui, link.Cursor.Row, std::min(link.Cursor.Column, ScreenColumns));
    const Event event = AwaitEvent(ui, std::nullopt, &link.Port);
    if (const Key* key = std::get_if<Key>(&event)) {
      switch (*key) {
        case Key::Esc: return Parting::CloseLink;
        case Key::AltF1: return Parting::WatchLink;
        case Key::AltC: ClearTerminalWindow(ui, link.Cursor); break;
        case Key::AltF: ShowFunctionKeyList(ui, macros); break;
        // Once set, the flag stays set: a later send is still tried, but its success does not
        // clear it.
        default: sendFailed |= !Attempt(ui, [&] { link.Port.Send(BytesToSend(*key, macros)); });
      }
      continue;
    }
    const std::optional<std::string> received = Receive(ui, link);
    if (!received) return Parting::CloseLink;
    PrintTerminalText(ui, link.Cursor, CleanTerminalText(*received));
    // Tested after printing, so the operator sees the last text before the link closes. An empty
    // read does not use up the chance.
    if (sendFailed && !received->empty()) return Parting::CloseLink;
  }
}

void CloseLink(Ui& ui, LoggerState& state) {
  // The watch goes first, because it points to the port that the reset destroys.
  ui.Watch = {};
  state.Cluster.reset();
}

void OpenLink(Ui& ui, LoggerState& state) {
  SetColour(ui, ColWhite, ColBlue);
  // Cleared before the link is made, so that its kept screen starts out empty.
  ClearScreen(ui);
  state.Cluster = {
      .Port = SerialPort(ui.Pc.Devices, Concat(TerminalOpenText(state.Settings), ",CD0,CS0,DS0")),
      .KeptScreen = ui.Display};
}

void ShowTerminal(Ui& ui, LoggerState& state, const std::string& received) {
  ClusterLink& link = *state.Cluster;
  ui.Display = link.KeptScreen;
  DrawTerminalKeys(ui, TerminalOpenText(state.Settings));
  SetColour(ui, ColWhite, ColBlue);
  PrintTerminalText(ui, link.Cursor, CleanTerminalText(received));
  if (TerminalLoop(ui, link, state.Macros) == Parting::CloseLink) {
    CloseLink(ui, state);
    return;
  }
  // Must be kept here, before the caller's SavedScreen puts the other screen back.
  link.KeptScreen = ui.Display;
  ui.Watch = {&link.Port, [&ui, &state] { PollTerminal(ui, state); }};
}

}  // namespace

void RunTerminal(Ui& ui, LoggerState& state) {
  if (TerminalOpenText(state.Settings).empty()) return;
  const SavedScreen saved(ui);
  if (!state.Cluster) OpenLink(ui, state);
  ShowTerminal(ui, state, "");
}

void PollTerminal(Ui& ui, LoggerState& state) {
  // Needs an open link. The watch that leads here is set only while there is one, and CloseLink
  // removes both. The screen is touched only when text has come.
  const std::optional<std::string> received = Receive(ui, *state.Cluster);
  if (!received) {
    CloseLink(ui, state);
  } else if (!received->empty()) {
    const SavedScreen saved(ui);
    ShowTerminal(ui, state, *received);
  }
}

}  // namespace kotra::logger
