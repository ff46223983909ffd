// An open bank: the file of calls (*.BNK) and the configuration file (*.CFG) beside it, both held in memory.
#pragma once

#include <string>
#include <string_view>

#include "bank/bank_config.h"
#include "bank/bank_record.h"
#include "platform/file_system.h"

namespace kotra::bank {

class BankFile {
 public:
  // Missing files are created empty. Throws BadFileName for a bank that would be its own configuration file.
  BankFile(FileSystem& files, std::string_view name);

  const std::string& Name() const { return name_; }
  const std::string& ConfigName() const { return configName_; }
  const BankRecords& Records() const { return records_; }
  int BankCallCount() const { return static_cast<int>(records_.size()); }
  const BankConfig& Config() const { return config_; }

  // In memory only, until the configuration is next written.
  void ChangeSensitivity(int step) { SetSensitivity(config_, config_.Sensitivity + step); }
  void SaveConfig();

  // Adds the calls, which are sorted and distinct, and stores the statistics that count them. When the calls
  // cannot be written, the statistics stay as they were too.
  void MergeIntoBank(const BankRecords& added, const BankConfig& counted);

 private:
  FileSystem& files_;
  std::string name_;
  std::string configName_;
  BankConfig config_;
  RecordFile file_;
  BankRecords records_;
};

}  // namespace kotra::bank
