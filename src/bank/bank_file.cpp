/*
 * Loads a bank's calls and configuration into memory on construction and writes them back through
 * the file system. A merge builds the new list first, commits both files as one change, and only
 * then replaces the copies in memory, so an exception before that leaves them as they were.
 */
#include "bank/bank_file.h"

#include <utility>

#include "platform/file_change.h"
#include "platform/file_names.h"
#include "shared/log/companion_names.h"

namespace kotra::bank {
namespace {

BankRecords ReadRecords(const RecordFile& file) {
  std::string content(file.Size(), '\0');
  file.Read(0, content);
  return DecodeBank(content);
}

}  // namespace

// The members are initialised in the order the class declares them, and two depend on it: config_
// needs configName_, and records_ is read through file_.
BankFile::BankFile(FileSystem& files, std::string_view name)
    : files_(files),
      name_(name),
      configName_(DistinctCompanionName(files, name, ".CFG")),
      config_(DecodeConfig(files.ReadOrCreate(configName_))),
      file_(files, name),
      records_(ReadRecords(file_)) {}

void BankFile::SaveConfig() { files_.Replace(configName_, EncodeConfig(config_)); }

void BankFile::MergeIntoBank(const BankRecords& added, const BankConfig& counted) {
  // The calls and the statistics change as one, so that no result file is ever counted without its calls.
  if (added.empty()) {
    files_.Replace(configName_, EncodeConfig(counted));
    config_ = counted;
    return;
  }
  BankRecords merged = MergeRecords(records_, added);
  FileChange change(
      files_, ChangeKind::BankMerge,
      {{.Name = configName_}, {.Name = name_, .TemporaryName = MergeTemporaryName, .OpenFile = &file_}});
  // The contents are numbered as in the list above: 0 is the configuration, 1 the bank.
  change.Content(0).Append(EncodeConfig(counted));
  change.Content(1).Append(EncodeBank(merged));
  change.Commit();
  records_ = std::move(merged);
  config_ = counted;
}

}  // namespace kotra::bank
