#include "platform/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "rig/errors.h"
#include "rig/station.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using rig::ErrorOf;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  rig::Station station;
  FileSystem& files = station.Files;
};

TEST_F(Files, NamesMatchInAnyCaseAndAreCreatedInUpperCase) {
  station.Write("logs/sää.Log", "found");
  station.Write("b.log", "");
  EXPECT_EQ(files.Read("LOGS\\S\x8E\x8E.LOG"), "found");
  files.Replace("Logs\\new.log", "1");
  files.Replace("B.LOG", "2");
  files.Replace("a.log", "3");
  files.Replace("plain.", "4");
  EXPECT_EQ(
      station.Read("logs/NEW.LOG") + station.Read("b.log") + station.Read("A.LOG") + station.Read("PLAIN"),
      "1234");
  EXPECT_THAT(files.List(".LOG"), ElementsAre("A.LOG", "B.LOG"));
}

TEST_F(Files, BadNamesAndMissingFilesAreToldApart) {
  fs::create_directory(station.Folder / "DIR.LOG");
  mkfifo((station.Folder / "PIPE.LOG").c_str(), 0666);
  for (const std::string& name : {"*.LOG"s, "A?.LOG"s, "A\nB"s, ""s, "."s, "DIR.LOG"s, "PIPE.LOG"s,
                                  "C:\\LOGS\\X.LOG"s, std::string(300, 'N')}) {
    EXPECT_EQ(ErrorOf([&] { RecordFile(files, name); }), ErrorNumber::BadFileName) << name;
  }
  EXPECT_EQ(ErrorOf([&] { files.Read("NONE.DAT"); }), ErrorNumber::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.DeleteFile("NONE.DAT"); }), std::nullopt);
}

TEST_F(Files, AReplacementKeepsTheModeAndFollowsALink) {
  station.Write("cloud/mine.log", "old");
  fs::permissions(station.Folder / "cloud/mine.log", fs::perms{0640});
  fs::create_symlink("cloud/mine.log", station.Folder / "MY.LOG");
  RecordFile file(files, "MY.LOG");
  file.Rewrite([](Replacement& next) { next.Append("new"); });
  file.Write(3, "!");
  EXPECT_EQ(station.Read("cloud/mine.log"), "new!");
  EXPECT_TRUE(fs::is_symlink(station.Folder / "MY.LOG"));
  EXPECT_EQ(fs::status(station.Folder / "MY.LOG").permissions(), fs::perms{0640});

  std::string record(6, 'x');
  file.Read(2, record);
  EXPECT_EQ(record, "w!\0\0\0\0"s);
}

TEST_F(Files, NothingLandsOnAnOpenFile) {
  station.Write("MY.LOG", "precious");
  fs::create_symlink("MY.LOG", station.Folder / "ALIAS.LOG");
  {
    RecordFile open(files, "MY.LOG");
    EXPECT_EQ(ErrorOf([&] { files.Replace("alias.log", ""); }), ErrorNumber::BadFileName);
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("my.log"); }), ErrorNumber::BadFileName);
    EXPECT_EQ(ErrorOf([&] { RecordFile(files, "ALIAS.LOG"); }), ErrorNumber::BadFileName);
    EXPECT_EQ(ErrorOf([&] { open.Rewrite([](Replacement&) {}, "MY.LOG"); }), ErrorNumber::BadFileName);
    EXPECT_EQ(station.Read("MY.LOG"), "precious");
  }
  files.DeleteFile("MY.LOG");
  EXPECT_FALSE(station.Has("MY.LOG"));
}

TEST_F(Files, AChangeIsSyncedBeforeItTakesTheName) {
  using enum FileOperation;
  std::vector<FileOperation> operations;
  files.SetFaultHook([&](FileOperation operation, const fs::path&) {
    operations.push_back(operation);
    return 0;
  });
  files.ReplaceAll({{"A", "1"}, {"B", "2"}});
  EXPECT_THAT(operations,
              ElementsAre(Open, Write, Sync, Open, Write, Sync, Rename, Open, Sync, Rename, Open, Sync));
}

TEST_F(Files, WhicheverOperationFailsTheFileIsOldOrNewAndTheFailureIsKnown) {
  const struct {
    std::function<void(RecordFile&)> Change;
    std::string Changed;
  } cases[] = {
      {[](RecordFile& file) { file.Write(2, "wxyz"); }, "olwxyz"},
      {[](RecordFile& file) { file.Rewrite([&](Replacement& next) { file.CopyTo(next, 1, 3); }); }, "ld"},
  };
  for (const auto& [change, changed] : cases) {
    for (int n = 1; n == 1 || station.HasFailed(); ++n) {
      SCOPED_TRACE(n);
      station.FailOperation(0);
      station.Write("F", "old");
      RecordFile file(files, "F");
      station.FailOperation(n);
      const bool threw = ErrorOf([&, &change = change] { change(file); }) == ErrorNumber::DeviceIo;
      EXPECT_EQ(threw || files.TakeLateError(), station.HasFailed());
      EXPECT_EQ(station.Contents(), (std::map<std::string, std::string>{{"F", threw ? "old" : changed}}));
      EXPECT_EQ(file.Size(), station.Read("F").size());
    }
  }
}

}  // namespace
}  // namespace kotra
