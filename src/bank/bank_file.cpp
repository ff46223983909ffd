#include "bank/bank_file.h"

#include <utility>

#include "shared/log/companion_names.h"

namespace kotra::bank {
namespace {

BankRecords ReadRecords(const RecordFile& file) {
  std::string content(file.Size(), '\0');
  file.Read(0, content);
  return DecodeBank(content);
}

}  // namespace

BankFile::BankFile(FileSystem& files, std::string_view name)
    : files_(files),
      name_(name),
      configName_(DistinctCompanionName(files, name, ".CFG")),
      config_(DecodeConfig(files.ReadOrCreate(configName_))),
      file_(files, name),
      records_(ReadRecords(file_)) {}

void BankFile::SaveConfig() { files_.Replace(configName_, EncodeConfig(config_)); }

void BankFile::MergeIntoBank(const BankRecords& added, const BankConfig& counted) {
  // The statistics go onto the disk first and take effect last, so that a full disk changes neither file.
  Replacement newConfig(files_, configName_);
  newConfig.Append(EncodeConfig(counted));
  newConfig.Sync();
  if (!added.empty()) {
    BankRecords merged = MergeRecords(records_, added);
    file_.Rewrite([&merged](Replacement& bank) { bank.Append(EncodeBank(merged)); }, MergeTempFile);
    records_ = std::move(merged);
  }
  config_ = counted;
  newConfig.Commit();
}

}  // namespace kotra::bank
