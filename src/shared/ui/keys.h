// Waiting for the operator. Every wait first shows the screen as it has been drawn.
#pragma once

#include <optional>

#include "shared/ui/ui.h"

namespace kotra {

void ShowScreen(Ui& ui);

// The wait that all others are made of. `link` may be null.
Event AwaitEvent(Ui& ui, std::optional<Duration> timeout = std::nullopt, const SerialPort* link = nullptr);

Key WaitKey(Ui& ui);
// Nothing when the time runs out first.
std::optional<Key> WaitKeyFor(Ui& ui, Duration timeout);
// WaitKey that also serves the serial link in `ui.Watch`.
Key ReadKey(Ui& ui);

// A key ends the wait early and is used up.
void WaitSeconds(Ui& ui, int seconds);
// The same, but the key goes on to the next wait.
void WaitSecondsKeepingKey(Ui& ui, int seconds);
// Waits without looking at the keyboard.
void Pause(Ui& ui, Duration duration);

// For long work: shows the screen, but at most 30 times a second.
void ShowProgress(Ui& ui);
// For long work: takes one waiting key without waiting for one, and tells whether it was Esc.
bool EscPressed(Ui& ui);

}  // namespace kotra
