#include "platform/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/file_change.h"
#include "rig/errors.h"
#include "rig/source_files.h"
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
  files.Replace("A", "1");
  EXPECT_THAT(operations, ElementsAre(Open, Write, Sync, Rename, Open, Sync));
}

TEST_F(Files, FilesThatChangeTogetherAreSyncedAndJournalledBeforeTheFirstTakesItsName) {
  using enum FileOperation;
  station.Write("A", "old");
  station.Write("B", "old");
  std::vector<std::pair<FileOperation, std::string>> operations;
  files.SetFaultHook([&](FileOperation operation, const fs::path& path) {
    operations.emplace_back(operation, fs::is_directory(path) ? "folder" : path.filename().string());
    return 0;
  });
  files.ReplaceAll({{"A", "1"}, {"B", "2"}});
  using Step = std::pair<FileOperation, std::string>;
  EXPECT_THAT(
      operations,
      ElementsAre(Step{Open, "~A.CHANGE"}, Step{Write, "~A.CHANGE"}, Step{Sync, "~A.CHANGE"},
                  Step{Open, "folder"}, Step{Sync, "~A.CHANGE"},  // the journal is on the disk
                  Step{Open, "~A.$$$"}, Step{Open, "~B.$$$"}, Step{Write, "A"}, Step{Sync, "A"},
                  Step{Write, "B"}, Step{Sync, "B"}, Step{Open, "folder"}, Step{Sync, "folder"},
                  Step{Rename, "~A.COMMIT"}, Step{Open, "folder"}, Step{Sync, "~A.COMMIT"},  // committed
                  Step{Rename, "~A.OLD"}, Step{Rename, "A"}, Step{Rename, "~B.OLD"}, Step{Rename, "B"},
                  Step{Open, "folder"}, Step{Sync, "folder"},  // every file is new
                  Step{Delete, "~A.OLD"}, Step{Delete, "~B.OLD"}, Step{Delete, "~A.COMMIT"},
                  Step{Open, "folder"}, Step{Sync, "folder"}));
  EXPECT_EQ(station.Contents(), (std::map<std::string, std::string>{{"A", "1"}, {"B", "2"}}));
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

// Three files change together, two of them there before; a change is whole when all are old or all new.
class FilesThatChangeTogether : public Files {
 protected:
  FilesThatChangeTogether() { StartAfresh(); }

  void StartAfresh() const {
    for (const auto& [name, content] : station.Contents()) station.Remove(name);
    station.Write("A", "old A");
    station.Write("B", "old B");
    station.Write("D", "old D");
  }

  void Change() {
    FileChange change(files, {{.Name = "A"},
                              {.Name = "B"},
                              {.Name = "C", .TemporaryName = "C.TMP"},
                              {.Name = "D", .Removed = true}});
    for (const auto& [index, content] : {std::pair{0, "new A"}, {1, "new B"}, {2, "new C"}}) {
      change.Content(index).Append(content);
    }
    change.Commit();
  }

  const std::map<std::string, std::string> old = {{"A", "old A"}, {"B", "old B"}, {"D", "old D"}};
  const std::map<std::string, std::string> changed = {{"A", "new A"}, {"B", "new B"}, {"C", "new C"}};
};

TEST_F(Files, TheJournalOfAChangeIsAsTheFileFormatsShowIt) {
  std::string journal;
  files.SetFaultHook([&](FileOperation operation, const fs::path&) {
    if (operation == FileOperation::Rename && journal.empty()) journal = station.Read("~BANK.CFG.CHANGE");
    return 0;
  });
  files.ReplaceAll({{"BANK.CFG", "counts"}, {"BANK.BNK", "calls", "~0tempxr.y$q"}});
  std::string documented;
  for (const std::string& line : rig::DocumentedExample("file-formats.md", "~BANK.CFG.CHANGE")) {
    documented += line + '\n';
  }
  EXPECT_EQ(journal, documented);
}

TEST_F(FilesThatChangeTogether, AKillAtAnyStepLeavesTheNextProgramAllOldOrAllNew) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("killed at operation " + std::to_string(n));
    StartAfresh();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int operations = 0;
      files.SetFaultHook([&](FileOperation, const fs::path&) {
        if (++operations == n) raise(SIGKILL);
        return 0;
      });
      Change();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    FinishChanges(files);
    EXPECT_THAT(station.Contents(), testing::AnyOf(old, changed));
    if (WIFEXITED(status)) {
      EXPECT_EQ(station.Contents(), changed);
      break;
    }
  }
}

TEST_F(FilesThatChangeTogether, AFailedStepLeavesEveryOldFile) {
  for (int n = 1; n == 1 || station.HasFailed(); ++n) {
    SCOPED_TRACE("operation " + std::to_string(n) + " fails");
    station.FailOperation(0);
    StartAfresh();
    station.FailOperation(n);
    const bool threw = ErrorOf([&] { Change(); }) == ErrorNumber::DeviceIo;
    const bool late = files.TakeLateError().has_value();
    EXPECT_EQ(threw || late, station.HasFailed());
    // Once every file is new, only tidying up is left, and a failure there is told too; the next program
    // removes what it left.
    if (late) FinishChanges(files);
    EXPECT_EQ(station.Contents(), threw ? old : changed);
  }
}

TEST_F(FilesThatChangeTogether, AChangeWhoseProgramStillRunsIsLeftToIt) {
  int paused[2];
  int resume[2];
  ASSERT_EQ(pipe(paused), 0);
  ASSERT_EQ(pipe(resume), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files.SetFaultHook([&](FileOperation operation, const fs::path& path) {
      if (operation == FileOperation::Rename && path.filename() == "B") {
        char go = 0;
        (void)!write(paused[1], "p", 1);
        (void)!read(resume[0], &go, 1);
      }
      return 0;
    });
    Change();
    _exit(0);
  }
  close(paused[1]);  // so that a child that never pauses ends the read
  close(resume[0]);
  char got = 0;
  ASSERT_EQ(read(paused[0], &got, 1), 1);
  // Halfway through: A is new, B not yet. Another program starting now must not finish it.
  const std::map<std::string, std::string> halfway = station.Contents();
  FinishChanges(files);
  EXPECT_EQ(station.Contents(), halfway);
  EXPECT_EQ(station.Read("A"), "new A");
  EXPECT_EQ(station.Read("B"), "");

  ASSERT_EQ(write(resume[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(station.Contents(), changed);
  close(paused[0]);
  close(resume[1]);
}

TEST_F(FilesThatChangeTogether, AJournalActsOnlyOnFilesOfTheStationAndBesideThem) {
  station.Write("cloud/LINKED.LOG", "old linked");
  station.Write("cloud/~LINKED.LOG.$$$", "new linked");
  fs::create_symlink("cloud/LINKED.LOG", station.Folder / "MY.LOG");
  station.Write("elsewhere/PRECIOUS", "the operator's own");
  station.Write("elsewhere/~PRECIOUS.OLD", "the operator's own too");
  const std::string journal = "KOTRA change\n";
  // A journal that a change of the suite can write: a file reached through a link in the station folder.
  station.Write("~MY.LOG.COMMIT",
                journal + "cloud/LINKED.LOG\ncloud/~LINKED.LOG.$$$\ncloud/~LINKED.LOG.OLD\nend\n");
  // And three that it cannot: a file outside, a temporary away from its file, a backup of another name.
  station.Write("~X.COMMIT", journal + "elsewhere/PRECIOUS\nA\nelsewhere/~PRECIOUS.OLD\nend\n");
  station.Write("~Y.CHANGE", journal + "A\nelsewhere/PRECIOUS\n~A.OLD\nend\n");
  station.Write("~Z.COMMIT", journal + "B\n~B.$$$\nelsewhere/~PRECIOUS.OLD\nend\n");
  FinishChanges(files);
  EXPECT_EQ(station.Read("MY.LOG"), "new linked");
  EXPECT_FALSE(station.Has("~MY.LOG.COMMIT"));
  EXPECT_EQ(station.Read("A"), "old A");
  EXPECT_EQ(station.Read("elsewhere/PRECIOUS"), "the operator's own");
  EXPECT_EQ(station.Read("elsewhere/~PRECIOUS.OLD"), "the operator's own too");
  for (const char* left : {"~X.COMMIT", "~Y.CHANGE", "~Z.COMMIT"}) EXPECT_TRUE(station.Has(left)) << left;
}

TEST_F(FilesThatChangeTogether, AChangeThatCannotBeCompletedIsToldAndKeptForTheNextStart) {
  station.Write("~A.$$$", "new A");
  station.Write("~B.$$$", "new B");
  station.Write("~A.COMMIT", "KOTRA change\nA\n~A.$$$\n~A.OLD\nB\n~B.$$$\n~B.OLD\nend\n");
  station.FailOperation(2);
  EXPECT_EQ(ErrorOf([&] { FinishChanges(files); }), ErrorNumber::DeviceIo);
  EXPECT_TRUE(station.Has("~A.COMMIT"));
  station.FailOperation(0);
  FinishChanges(files);
  EXPECT_EQ(station.Contents(),
            (std::map<std::string, std::string>{{"A", "new A"}, {"B", "new B"}, {"D", "old D"}}));
}

TEST_F(FilesThatChangeTogether, AJournalCutShortOrOfAnotherKindIsRemovedWithNothingElse) {
  // Cut short while it was written, so before any file of it was made: whatever it names is not its own.
  station.Write("~A.CHANGE", "KOTRA change\nA\nC.TMP\n");
  station.Write("C.TMP", "the operator's own");
  station.Write("~X.COMMIT", "not a journal");
  station.Write("~NOTES.TXT", "the operator's own");
  FinishChanges(files);
  EXPECT_EQ(station.Contents(), (std::map<std::string, std::string>{{"A", "old A"},
                                                                    {"B", "old B"},
                                                                    {"D", "old D"},
                                                                    {"C.TMP", "the operator's own"},
                                                                    {"~NOTES.TXT", "the operator's own"}}));
}

}  // namespace
}  // namespace kotra
