// The changes of several files that the suite makes. There are few, each of a fixed kind with its files in a
// fixed order, and a program that finds a journal acts on it only when it is exactly one of these
// (change_journal.h). A change names its kind when it is made, so a change of a new kind has no journal until
// its files are declared here.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/file_names.h"

namespace kotra {

enum class ChangeKind {
  CountryFiles,   // the builder's three files
  DxccStatistic,  // KOTDXCC.DAT and the result files of the statistic
  SplitLog,       // the two halves of a split log
  BankMerge,      // a bank's statistics and the bank with the calls merged in
  BankRemoval,    // a bank and its statistics
};

// How a file of a change is named.
enum class KindName {
  Fixed,           // `Name`, in the station folder
  Bank,            // the bank that the operator picks, *.BNK, in the station folder or below it
  BankStatistics,  // the statistics of the bank of the same change: its name up to the first "." and ".CFG"
};

struct KindFile {
  KindName Naming = KindName::Fixed;
  std::string_view Name = {};
  std::string_view Temporary = {};  // the name of the temporary file beside it; empty for "~NAME.$$$"
  bool Removed = false;             // the change takes it away
};

inline constexpr KindFile CountryFilesChange[] = {
    {.Name = "KOTCOUNT.ABX", .Temporary = "KOTCTEMP.ABX"},
    {.Name = "KOTCOUNT.INX", .Temporary = "KOTCTEMP.INX"},
    {.Name = "KOTCOUNT.HDR", .Temporary = "KOTCTEMP.HDR"},
};
inline constexpr KindFile DxccStatisticChange[] = {
    {.Name = "KOTDXCC.DAT"}, {.Name = "DXCCALL.LOG"}, {.Name = "DXCCMIX.LOG"}, {.Name = "DXCCMIX.TXT"}};
inline constexpr KindFile SplitLogChange[] = {{.Name = "SPLIT1.LOG"}, {.Name = "SPLIT2.LOG"}};
inline constexpr KindFile BankMergeChange[] = {
    {.Naming = KindName::BankStatistics},
    {.Naming = KindName::Bank, .Temporary = MergeTemporaryName},
};
inline constexpr KindFile BankRemovalChange[] = {
    {.Naming = KindName::Bank, .Removed = true},
    {.Naming = KindName::BankStatistics, .Removed = true},
};

inline constexpr std::array<ChangeKind, 5> ChangeKinds = {ChangeKind::CountryFiles, ChangeKind::DxccStatistic,
                                                          ChangeKind::SplitLog, ChangeKind::BankMerge,
                                                          ChangeKind::BankRemoval};

constexpr std::span<const KindFile> FilesOf(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::CountryFiles: return CountryFilesChange;
    case ChangeKind::DxccStatistic: return DxccStatisticChange;
    case ChangeKind::SplitLog: return SplitLogChange;
    case ChangeKind::BankMerge: return BankMergeChange;
    case ChangeKind::BankRemoval: return BankRemovalChange;
  }
  return {};
}

// Whether `names` are the names of the files of `kind`, in its order: a program that names the files of its
// change itself checks them against the kind when it is compiled.
constexpr bool HasFixedNames(ChangeKind kind, std::initializer_list<std::string_view> names) {
  const std::span<const KindFile> files = FilesOf(kind);
  return std::ranges::equal(files, names, {}, &KindFile::Name);
}

}  // namespace kotra
