// The key decoder alone, on pastes of what no key is made of: its time per byte must not grow with the paste.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/input_decoder.h"

namespace kotra::bench {
namespace {

std::string Repeated(std::string_view start, char filler, std::size_t size) {
  std::string bytes(start);
  // The size includes the start: 10,000 bytes of UnfinishedSequence are its two bytes and 9,998
  // digits. A size below the start's length would cut it.
  bytes.resize(size, filler);
  return bytes;
}

// Digits are parameters of such a sequence and do not end it, so the decoder gets no final byte
// however long the paste is.
std::string UnfinishedSequence(std::size_t size) { return Repeated("\x1b[", '1', size); }
std::string UnfinishedAltSequence(std::size_t size) { return Repeated("\x1b\x1b[", '1', size); }
std::string Letters(std::size_t size) { return Repeated("", 'a', size); }

std::string RandomBytes(std::size_t size) {
  // Seeded with the size, so every run at one size decodes the same bytes.
  std::mt19937 random(size);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& each : bytes) each = static_cast<char>(byte(random));
  return bytes;
}

void DecodePaste(benchmark::State& state, std::string (*paste)(std::size_t)) {
  const std::string bytes = paste(state.range(0));
  for (auto _ : state) {
    InputDecoder decoder("xterm");
    for (const char byte : bytes) {
      decoder.Feed(byte);
      while (decoder.Next()) continue;
    }
    // No further byte will settle a sequence still open here, so the decoder is told that the wait
    // is over, and what that yields is drained too.
    decoder.Expire();
    while (decoder.Next()) continue;
  }
  // The rate is bytes times iterations over time, and inverting it gives seconds per byte: 10,000
  // bytes in 1 ms show as 100 ns.
  state.counters["per_byte"] =
      benchmark::Counter(static_cast<double>(bytes.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("the same time per byte at 10 KB and 1 MB");
}

[[maybe_unused]] const bool Registered = [] {
  const struct {
    const char* Name;
    std::string (*Paste)(std::size_t);
  } pastes[] = {
      {"UnfinishedSequence", UnfinishedSequence},
      {"UnfinishedAltSequence", UnfinishedAltSequence},
      {"RandomBytes", RandomBytes},
      {"Letters", Letters},
  };
  for (const auto& [name, paste] : pastes) {
    benchmark::RegisterBenchmark((std::string("InputDecoder/") + name).c_str(), DecodePaste, paste)
        ->Arg(10'000)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kotra::bench
