#include "shared/log/abc_file.h"

#include "shared/log/call_index.h"
#include "shared/log/companion_names.h"

namespace kotra {

std::string AbcFileName(const LogFile& log) { return CompanionName(log.Name(), ".ABC"); }

bool CanHaveAbcFile(const FileSystem& files, const LogFile& log) {
  return !files.SameFile(log.Name(), AbcFileName(log));
}

void WriteAbcFile(FileSystem& files, const LogFile& log) {
  CallIndex index(log);
  index.SortCallIndex();
  index.TimesortCalls(log);
  const std::vector<QsoRecord> qsos = log.ReadAll();
  // Kept on purpose; the manual lists it as deliberate: "copy again replaces it".
  Replacement copy(files, AbcFileName(log));
  for (int position = 1; position <= index.Count(); ++position) {
    copy.Append(EncodeQso(qsos[index.RecordNo(position) - 1]));
  }
  copy.Commit();
}

}  // namespace kotra
