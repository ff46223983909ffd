#include "platform/change_journal.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "platform/error.h"
#include "platform/file_names.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Heading = "KOTRA change";
constexpr std::string_view Ending = "end";
constexpr std::string_view BegunEnding = ".CHANGE";
constexpr std::string_view CommittedEnding = ".COMMIT";
constexpr std::string_view ScratchEnding = ".$$$";

std::string_view EndingOf(JournalState state) {
  return state == JournalState::Begun ? BegunEnding : CommittedEnding;
}

// The path by which the kernel reaches `path`: the real path of its folder, and its own name. Empty when the
// folder is not there or the name is none of a file.
fs::path KernelPath(const fs::path& path) {
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return {};
  std::error_code error;
  const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
  return error ? fs::path() : folder / name;
}

bool IsBelow(const fs::path& path, const fs::path& folder) {
  const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end() && inPath != path.end();
}

bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

// The names by which a program reaches `file` from the station folder, as it shows them: its path below the
// folder, and the name of each link in the folder that leads to it.
std::vector<std::string> ShownNames(const fs::path& file, const StationFolder& station) {
  std::vector<std::string> names;
  if (IsBelow(file, station.Real)) {
    std::string shown;
    for (const fs::path& part : file.lexically_relative(station.Real)) {
      if (!shown.empty()) shown += '\\';
      shown += DisplayName(part);
    }
    names.push_back(shown);
  }
  if (const auto linked = station.Linked.find(file); linked != station.Linked.end()) {
    names.insert(names.end(), linked->second.begin(), linked->second.end());
  }
  return names;
}

constexpr std::string_view BankEnding = ".BNK";
constexpr std::string_view StatisticsEnding = ".CFG";

// A bank's statistics file: the bank's name up to the first "." of its last part, and ".CFG".
std::string StatisticsNameOf(std::string_view bank) {
  const std::size_t lastPart = bank.find_last_of('\\') + 1;
  return std::string(bank.substr(0, bank.find('.', lastPart))) + std::string(StatisticsEnding);
}

std::string Stored(const fs::path& path, const fs::path& folder) {
  if (path.empty()) return {};
  const fs::path relative = path.lexically_relative(folder);
  std::string stored = relative.empty() ? path.native() : relative.native();
  if (stored.empty() || stored.find('\n') != std::string::npos) {
    throw Error(ErrorNumber::BadFileName, DisplayName(path), "a journal cannot name the file");
  }
  return stored;
}

}  // namespace

fs::path JournalPath(const fs::path& folder, const fs::path& firstTarget, JournalState state) {
  return folder / ('~' + firstTarget.filename().native() + std::string(EndingOf(state)));
}

std::optional<JournalState> StateOfJournal(const fs::path& path) {
  const std::string name = path.filename().native();
  if (!name.starts_with('~')) return std::nullopt;
  if (name.ends_with(BegunEnding)) return JournalState::Begun;
  if (name.ends_with(CommittedEnding)) return JournalState::Committed;
  return std::nullopt;
}

fs::path ScratchOfJournal(const fs::path& journal) { return journal.native() + std::string(ScratchEnding); }

bool IsScratchOfJournal(const fs::path& path) {
  const std::string name = path.filename().native();
  return name.ends_with(ScratchEnding) &&
         StateOfJournal(name.substr(0, name.size() - ScratchEnding.size())) == JournalState::Begun;
}

fs::path BackupOf(const fs::path& target) {
  return target.parent_path() / ('~' + target.filename().native() + ".OLD");
}

std::string EncodeJournal(const std::vector<JournalEntry>& entries, const fs::path& folder) {
  std::string text = std::string(Heading) + '\n';
  for (const JournalEntry& entry : entries) {
    text += Stored(entry.Target, folder) + '\n';
    text += Stored(entry.Temporary, folder) + '\n';
    text += Stored(entry.Backup, folder) + '\n';
  }
  return text + std::string(Ending) + '\n';
}

DecodedJournal DecodeJournal(std::string_view text, const fs::path& folder) {
  const std::string heading = std::string(Heading) + '\n';
  if (!text.starts_with(heading)) return {DecodedJournal::OfAnotherKind, {}};
  if (text.size() > MostJournalBytes || text.find('\0') != std::string_view::npos) {
    return {DecodedJournal::Damaged, {}};
  }
  // The ending is the last line and no other, so a journal without it was cut short.
  const std::string ending = '\n' + std::string(Ending) + '\n';
  if (!text.ends_with(ending)) return {DecodedJournal::CutShort, {}};
  // The lines between the heading and the ending, and the line end of the last of them, which is the ending's
  // first byte: kept on purpose (the + 1), so that every line ends in '\n'. Without it the last find would
  // give npos, and removing npos + 1 bytes would remove none, for ever.
  text = text.substr(heading.size(), text.size() + 1 - heading.size() - ending.size());
  std::vector<std::string_view> lines;
  for (std::size_t end = 0; !text.empty(); text.remove_prefix(end + 1)) {
    end = text.find('\n');
    lines.push_back(text.substr(0, end));
  }
  if (lines.empty() || lines.size() % 3 != 0) return {DecodedJournal::Damaged, {}};

  const auto path = [&](std::string_view stored) { return stored.empty() ? fs::path() : folder / stored; };
  DecodedJournal journal{DecodedJournal::Whole, {}};
  for (std::size_t line = 0; line < lines.size(); line += 3) {
    if (lines[line].empty() || lines[line + 2].empty()) return {DecodedJournal::Damaged, {}};
    journal.Entries.push_back({path(lines[line]), path(lines[line + 1]), path(lines[line + 2])});
  }
  return journal;
}

bool MayBeginJournal(std::string_view text) {
  const std::string heading = std::string(Heading) + '\n';
  return text.starts_with(heading) || std::string_view(heading).starts_with(text);
}

StationFolder ResolveStationFolder(const fs::path& folder) {
  StationFolder station{.Path = folder};
  std::error_code error;
  station.Real = fs::canonical(folder, error);
  for (const fs::path& file : FilesIn(folder)) {
    if (IsLink(file)) station.Linked[KernelPath(FollowLinks(file))].push_back(DisplayName(file));
  }
  return station;
}

bool IsChangeOf(ChangeKind kind, const std::vector<JournalEntry>& entries, const StationFolder& station) {
  const std::span<const KindFile> files = FilesOf(kind);
  if (station.Real.empty() || entries.size() != files.size()) return false;
  std::set<fs::path> named;
  const auto isNew = [&](const fs::path& path) { return !path.empty() && named.insert(path).second; };
  std::vector<std::string> banks;
  std::vector<std::string> statistics;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const JournalEntry& entry = entries[index];
    const KindFile& file = files[index];
    const fs::path target = KernelPath(entry.Target);
    if (!isNew(target)) return false;
    const fs::path backup = KernelPath(entry.Backup);
    if (backup != BackupOf(target) || !isNew(backup)) return false;
    if (file.Removed != entry.Temporary.empty()) return false;
    if (!file.Removed) {
      const fs::path temporary = KernelPath(entry.Temporary);
      const fs::path expected =
          file.Temporary.empty() ? DefaultTemporaryOf(target) : target.parent_path() / file.Temporary;
      if (temporary != expected || !isNew(temporary)) return false;
    }
    // A file that no name in the station folder leads to is none of the station's.
    std::vector<std::string> names = ShownNames(target, station);
    if (file.Naming == KindName::Bank) {
      std::erase_if(names, [](const std::string& name) { return !name.ends_with(BankEnding); });
    }
    if (names.empty()) return false;
    switch (file.Naming) {
      case KindName::Fixed:
        if (std::ranges::find(names, file.Name) == names.end()) return false;
        break;
      case KindName::Bank: banks = std::move(names); break;
      case KindName::BankStatistics: statistics = std::move(names); break;
    }
  }
  // The statistics are the bank's own: those of another bank would be lost with it or counted for it.
  const bool hasBank =
      std::ranges::any_of(files, [](const KindFile& file) { return file.Naming == KindName::Bank; });
  return !hasBank || std::ranges::any_of(banks, [&](const std::string& bank) {
    return std::ranges::find(statistics, StatisticsNameOf(bank)) != statistics.end();
  });
}

std::optional<fs::path> NameOfAnotherKind(const std::vector<JournalEntry>& entries) {
  for (const JournalEntry& entry : entries) {
    for (const fs::path& path : {entry.Target, entry.Temporary, entry.Backup}) {
      if (path.empty()) continue;
      std::error_code error;
      const fs::file_type type = fs::symlink_status(path, error).type();
      if (type != fs::file_type::not_found && type != fs::file_type::regular) return path;
    }
  }
  return std::nullopt;
}

bool IsOfTheSuite(const fs::path& journal, const std::vector<JournalEntry>& entries,
                  const StationFolder& station) {
  if (entries.empty()) return false;
  const std::string firstName = entries.front().Target.filename().native();
  const std::string name = journal.filename().native();
  if (name != JournalPath(station.Path, firstName, JournalState::Begun).filename() &&
      name != JournalPath(station.Path, firstName, JournalState::Committed).filename()) {
    return false;
  }
  if (std::ranges::none_of(ChangeKinds,
                           [&](ChangeKind kind) { return IsChangeOf(kind, entries, station); })) {
    return false;
  }
  std::vector<JournalEntry> resolved;
  for (const JournalEntry& entry : entries) {
    resolved.push_back({KernelPath(entry.Target), KernelPath(entry.Temporary), KernelPath(entry.Backup)});
  }
  return !NameOfAnotherKind(resolved);
}

}  // namespace kotra
