#include "platform/change_journal.h"

#include <algorithm>
#include <array>
#include <set>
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

// The country files grow under names of their own, KOTCOUNT.ABX as KOTCTEMP.ABX.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> FixedTemporaries = {
    {{"KOTCOUNT.", "KOTCTEMP."}},
};

// The files that a change removes: a bank and its statistics.
constexpr std::array<std::string_view, 2> RemovedKinds = {".BNK", ".CFG"};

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

bool IsTemporaryNameOf(const fs::path& temporary, const fs::path& target) {
  if (temporary.parent_path() != target.parent_path()) return false;
  const std::string name = temporary.filename().native();
  if (temporary == DefaultTemporaryOf(target) || name == MergeTemporaryName) return true;
  const std::string shown = DisplayName(target);
  return std::ranges::any_of(FixedTemporaries, [&](const auto& fixed) {
    const auto& [file, grown] = fixed;
    return shown.starts_with(file) && name == std::string(grown) + shown.substr(file.size());
  });
}

bool IsOfARemovedKind(const fs::path& target) {
  const std::string shown = DisplayName(target);
  return std::ranges::any_of(RemovedKinds, [&](std::string_view kind) { return shown.ends_with(kind); });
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
    if (IsLink(file)) station.Linked.insert(KernelPath(FollowLinks(file)));
  }
  return station;
}

bool IsOfTheSuite(const fs::path& journal, const std::vector<JournalEntry>& entries,
                  const StationFolder& station) {
  if (station.Real.empty() || entries.empty()) return false;
  const std::string firstName = entries.front().Target.filename().native();
  const std::string name = journal.filename().native();
  if (name != JournalPath(station.Path, firstName, JournalState::Begun).filename() &&
      name != JournalPath(station.Path, firstName, JournalState::Committed).filename()) {
    return false;
  }

  std::set<fs::path> named = {KernelPath(journal)};
  const auto isNew = [&](const fs::path& path) { return !path.empty() && named.insert(path).second; };
  return std::ranges::all_of(entries, [&](const JournalEntry& entry) {
    const fs::path target = KernelPath(entry.Target);
    if (!isNew(target) || IsLink(target)) return false;
    if (!IsBelow(target, station.Real) && !station.Linked.contains(target)) return false;
    const fs::path backup = KernelPath(entry.Backup);
    if (!isNew(backup) || IsLink(backup) || backup != BackupOf(target)) return false;
    if (entry.Temporary.empty()) return IsOfARemovedKind(target);
    const fs::path temporary = KernelPath(entry.Temporary);
    return isNew(temporary) && !IsLink(temporary) && IsTemporaryNameOf(temporary, target);
  });
}

}  // namespace kotra
