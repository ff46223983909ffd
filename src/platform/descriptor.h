// An owned file descriptor, and writing to one that may be slow or stuck.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/clock.h"

namespace kotra {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_ = -1;
};

// Writes all of `bytes` and gives 0, or the errno value of the failure: ETIMEDOUT when a non-blocking
// descriptor took nothing for as long as `patience`.
int WriteAll(int descriptor, std::string_view bytes, std::optional<Duration> patience = std::nullopt);

}  // namespace kotra
