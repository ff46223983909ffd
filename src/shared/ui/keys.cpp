/*
 * Shows the screen and waits for keys, time limits or the serial link. The waits for events go
 * through NextEvent, which gives out a key kept in `ui.KeptKey` before it asks the operator's
 * device. ShowScreen notes when it last ran, and ShowProgress uses that to limit how often long
 * work redraws.
 */
#include "shared/ui/keys.h"

#include <algorithm>
#include <utility>

namespace kotra {
namespace {

constexpr Duration FrameTime{34};

Event NextEvent(Ui& ui, std::optional<Duration> timeout, const SerialPort* link) {
  // Taking the kept key also clears it, so it is delivered once.
  if (const std::optional<Key> kept = std::exchange(ui.KeptKey, std::nullopt)) return *kept;
  return ui.Pc.Operator.Await(timeout, link);
}

}  // namespace

void ShowScreen(Ui& ui) {
  ui.Pc.Operator.Show(ui.Display);
  ui.LastShown = ui.Pc.Time.Elapsed();
}

Event AwaitEvent(Ui& ui, std::optional<Duration> timeout, const SerialPort* link) {
  ShowScreen(ui);
  return NextEvent(ui, timeout, link);
}

Key WaitKey(Ui& ui) {
  while (true) {
    const Event event = AwaitEvent(ui);
    if (const Key* key = std::get_if<Key>(&event)) return *key;
  }
}

std::optional<Key> WaitKeyFor(Ui& ui, Duration timeout) {
  // The end is fixed beforehand, so an event that is neither a key nor a timeout does not lengthen
  // the wait.
  const Duration end = ui.Pc.Time.Elapsed() + timeout;
  while (true) {
    const Event event = AwaitEvent(ui, std::max(end - ui.Pc.Time.Elapsed(), Duration::zero()));
    if (const Key* key = std::get_if<Key>(&event)) return *key;
    if (std::holds_alternative<TimedOut>(event)) return std::nullopt;
  }
}

Key ReadKey(Ui& ui) {
  while (true) {
    // The link is read anew on each turn, because the callback may have changed the watch.
    const Event event = AwaitEvent(ui, std::nullopt, ui.Watch.Link);
    if (const Key* key = std::get_if<Key>(&event)) return *key;
    if (std::holds_alternative<LinkActivity>(event)) {
      const std::function<void()> onActivity = ui.Watch.OnActivity;  // it may end or renew the watch
      onActivity();
    }
  }
}

void WaitSeconds(Ui& ui, int seconds) { WaitKeyFor(ui, std::chrono::seconds(seconds)); }

void WaitSecondsKeepingKey(Ui& ui, int seconds) {
  // A timeout stores no key. A key that was already kept ends this wait at once and is kept again.
  ui.KeptKey = WaitKeyFor(ui, std::chrono::seconds(seconds));
}

void Pause(Ui& ui, Duration duration) {
  ShowScreen(ui);
  ui.Pc.Time.Sleep(duration);
}

void ShowProgress(Ui& ui) {
  if (!ui.LastShown || ui.Pc.Time.Elapsed() - *ui.LastShown >= FrameTime) ShowScreen(ui);
}

bool EscPressed(Ui& ui) {
  ShowProgress(ui);
  // Any other key found here is used up and lost.
  return NextEvent(ui, Duration::zero(), nullptr) == Event(Key::Esc);
}

}  // namespace kotra
