// A bank's running statistics and its Sensitivity, and their 36 bytes in the configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bank/contest_log.h"

namespace kotra::bank {

struct BankConfig {
  std::int16_t LogsAdded = 0;
  std::int32_t QsosAdded = 0;
  std::int32_t Reserved = 0;  // written back as it was read
  std::array<std::int32_t, BandCount> BandQsos{};
  // A call that the bank holds at most this often on a band is a probable unique there.
  int Sensitivity = 1;
};

// What a short file lacks reads as 0.
BankConfig DecodeConfig(std::string_view content);
std::string EncodeConfig(const BankConfig& config);

// Keeps it within 1 to 5.
void SetSensitivity(BankConfig& config, int sensitivity);

BankConfig WithLogCounted(BankConfig config, const ContestLog& log);

}  // namespace kotra::bank
