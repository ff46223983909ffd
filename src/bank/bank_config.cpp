/*
 * Turns a bank's statistics into their bytes and back, and counts a newly added log into them.
 */
#include "bank/bank_config.h"

#include <algorithm>

#include "shared/text/fields.h"

namespace kotra::bank {

BankConfig DecodeConfig(std::string_view content) {
  FieldReader fields(content);
  // Braced initializers run in order, so the fields are read as EncodeConfig writes them: 2, 4, 4,
  // six times 4 and 2 bytes.
  BankConfig config{.LogsAdded = fields.Int16(), .QsosAdded = fields.Int32(), .Reserved = fields.Int32()};
  for (std::int32_t& qsos : config.BandQsos) qsos = fields.Int32();
  // A short file's 0 becomes 1 here.
  SetSensitivity(config, fields.Int16());
  return config;
}

std::string EncodeConfig(const BankConfig& config) {
  std::string bytes;
  AppendInt16(bytes, config.LogsAdded);
  AppendInt32(bytes, config.QsosAdded);
  AppendInt32(bytes, config.Reserved);
  for (const std::int32_t qsos : config.BandQsos) AppendInt32(bytes, qsos);
  AppendInt16(bytes, config.Sensitivity);
  return bytes;
}

void SetSensitivity(BankConfig& config, int sensitivity) {
  config.Sensitivity = std::clamp(sensitivity, 1, 5);
}

BankConfig WithLogCounted(BankConfig config, const ContestLog& log) {
  AddToCount(config.LogsAdded, 1);
  AddToCount(config.QsosAdded, std::ssize(log.Qsos));
  // The band must be an index from 0 to 5. The counts stop at their type's limit, LogsAdded at
  // 32,767.
  for (const ContestQso& qso : log.Qsos) AddToCount(config.BandQsos[qso.Band], 1);
  return config;
}

}  // namespace kotra::bank
