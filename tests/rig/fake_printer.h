// A printer on a pipe that the test holds: it takes what it is sent until it is told to stop answering, and
// then times out every line until it comes back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"
#include "rig/station.h"

namespace kotra::rig {

class FakePrinter {
 public:
  // Becomes the station's printer, with a patience of one millisecond. A printout may send it up to
  // `Capacity` bytes while the test does not look.
  explicit FakePrinter(Station& station);

  static constexpr std::size_t Capacity = 4096;

  // From now on it takes `bytes` more, and then nothing.
  void StopAfter(std::size_t bytes);
  // Takes everything again.
  void ComeBack();
  // What it has taken since the last call.
  std::string TakePrinted();

 private:
  void Drain();

  Descriptor reader_;
  Descriptor filler_;
  std::size_t fillerLeft_ = 0;  // bytes at the head of the pipe that no printout sent
  std::string printed_;
};

// The lines of a printout, each with its line end; the last one may have none.
std::vector<std::string> PrintedLines(std::string_view printed);

// The lines of `lines` whose numbers are listed, joined.
std::string Joined(const std::vector<std::string>& lines, const std::vector<std::size_t>& numbers);
// The first `count` of them, joined.
std::string Leading(const std::vector<std::string>& lines, std::size_t count);

}  // namespace kotra::rig
