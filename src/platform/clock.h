// The time of day, and a monotonic clock for waits.
#pragma once

#include <chrono>

namespace kotra {

using Duration = std::chrono::milliseconds;

struct LocalTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual LocalTime Now() const = 0;
  // Counts from an arbitrary start and never goes back.
  virtual Duration Elapsed() const = 0;
  virtual void Sleep(Duration duration) = 0;
};

class HostClock final : public Clock {
 public:
  LocalTime Now() const override;
  Duration Elapsed() const override;
  void Sleep(Duration duration) override;
};

}  // namespace kotra
