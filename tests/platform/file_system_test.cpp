#include "platform/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/file_change.h"
#include "platform/file_names.h"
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
  ReplaceAll(files, {{"A", "1"}, {"B", "2"}});
  using Step = std::pair<FileOperation, std::string>;
  EXPECT_THAT(operations,
              ElementsAre(Step{Open, "~A.CHANGE.$$$"}, Step{Write, "~A.CHANGE.$$$"},
                          Step{Sync, "~A.CHANGE.$$$"}, Step{Rename, "~A.CHANGE"}, Step{Open, "folder"},
                          Step{Sync, "folder"},  // the journal is on the disk, whole
                          Step{Open, "~A.$$$"}, Step{Open, "~B.$$$"}, Step{Write, "A"}, Step{Sync, "A"},
                          Step{Write, "B"}, Step{Sync, "B"}, Step{Open, "folder"}, Step{Sync, "folder"},
                          Step{Rename, "~A.COMMIT"}, Step{Open, "folder"}, Step{Sync, "folder"},  // committed
                          Step{Link, "~A.OLD"}, Step{Rename, "A"}, Step{Link, "~B.OLD"}, Step{Rename, "B"},
                          Step{Open, "folder"}, Step{Sync, "folder"},  // every file is new
                          Step{Delete, "~A.OLD"}, Step{Delete, "~B.OLD"}, Step{Open, "folder"},
                          Step{Sync, "folder"},  // no backup outlives the journal
                          Step{Delete, "~A.COMMIT"}, Step{Open, "folder"}, Step{Sync, "folder"}));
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

// Three files change together, two of them there before, and a fourth goes; a change is whole when all are
// old or all new.
class FilesThatChangeTogether : public Files {
 protected:
  FilesThatChangeTogether() { StartAfresh(); }

  void StartAfresh() const {
    for (const auto& [name, content] : station.Contents()) station.Remove(name);
    station.Write("A", "old A");
    station.Write("B", "old B");
    station.Write("D.CFG", "old D");
  }

  void Change() {
    FileChange change(
        files, {{.Name = "A"}, {.Name = "B"}, {.Name = "C", .TemporaryName = MergeTemporaryName}}, {"D.CFG"});
    for (const auto& [index, content] : {std::pair{0, "new A"}, {1, "new B"}, {2, "new C"}}) {
      change.Content(index).Append(content);
    }
    change.Commit();
  }

  // A change that only takes a file away.
  void Removal() {
    FileChange change(files, {}, {"D.CFG"});
    change.Commit();
  }

  const std::map<std::string, std::string> old = {{"A", "old A"}, {"B", "old B"}, {"D.CFG", "old D"}};
  const std::map<std::string, std::string> changed = {{"A", "new A"}, {"B", "new B"}, {"C", "new C"}};
  const std::map<std::string, std::string> removed = {{"A", "old A"}, {"B", "old B"}};
};

TEST_F(Files, TheJournalOfAChangeIsAsTheFileFormatsShowIt) {
  std::string journal;
  files.SetFaultHook([&](FileOperation operation, const fs::path& path) {
    if (operation == FileOperation::Rename && path.filename() == "~BANK.CFG.COMMIT") {
      journal = station.Read("~BANK.CFG.CHANGE");
    }
    return 0;
  });
  ReplaceAll(files, {{"BANK.CFG", "counts"}, {"BANK.BNK", "calls", "~0tempxr.y$q"}});
  std::string documented;
  for (const std::string& line : rig::DocumentedExample("file-formats.md", "~BANK.CFG.CHANGE")) {
    documented += line + '\n';
  }
  EXPECT_EQ(journal, documented);
}

TEST_F(FilesThatChangeTogether, AKillAtAnyStepLeavesEveryNameWholeAndTheNextProgramAllOldOrAllNew) {
  const struct {
    std::string Name;
    std::function<void()> Make;
    std::map<std::string, std::string> Made;
  } changes[] = {{"files replaced, made and removed", [&] { Change(); }, changed},
                 {"a file removed", [&] { Removal(); }, removed}};
  for (const auto& [name, make, made] : changes) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(name + ", killed at operation " + std::to_string(n));
      StartAfresh();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int operations = 0;
        files.SetFaultHook([&](FileOperation, const fs::path&) {
          if (++operations == n) raise(SIGKILL);
          return 0;
        });
        make();
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL) << "the change crashed";
      // Before any program starts again, each name holds a whole file, old or new; a removed one may be gone.
      for (const std::string file : {"A", "B", "C", "D.CFG"}) {
        const std::string found = station.Has(file) ? station.Read(file) : "(gone)";
        const auto as = [&](const std::map<std::string, std::string>& set) {
          return set.contains(file) ? set.at(file) : "(gone)";
        };
        EXPECT_THAT(found, testing::AnyOf(as(old), as(made))) << file;
      }
      CompleteOrTakeBackChanges(files);
      EXPECT_THAT(station.Contents(), testing::AnyOf(old, made));
      if (WIFEXITED(status)) {
        EXPECT_EQ(station.Contents(), made);
        break;
      }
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
    if (late) CompleteOrTakeBackChanges(files);
    EXPECT_EQ(station.Contents(), threw ? old : changed);
  }
}

// A failed change is put back, or given up before its commit; a second failure there leaves its journal, and
// every name a whole file, for the next program that starts.
TEST_F(FilesThatChangeTogether, AFailureWhileAFailedChangeIsUndoneLeavesItToTheNextStart) {
  int completedAfterAFailedPutBack = 0;
  int takenBackAfterAFailedAbandon = 0;
  for (int first = 1, firstFailed = 1; firstFailed != 0; ++first) {
    firstFailed = 0;
    for (int second = 1;; ++second) {
      SCOPED_TRACE("operations " + std::to_string(first) + " and " + std::to_string(first + second) +
                   " fail");
      files.SetFaultHook(nullptr);
      StartAfresh();
      int operations = 0;
      bool secondFailed = false;
      files.SetFaultHook([&](FileOperation, const fs::path&) {
        ++operations;
        firstFailed += operations == first ? 1 : 0;
        secondFailed = secondFailed || operations == first + second;
        return operations == first || operations == first + second ? EIO : 0;
      });
      const bool threw = ErrorOf([&] { Change(); }) == ErrorNumber::DeviceIo;
      files.SetFaultHook(nullptr);
      if (!threw || !secondFailed) break;  // every file new already, or nothing failed twice
      for (const std::string file : {"A", "B", "C", "D.CFG"}) {
        const std::string found = station.Has(file) ? station.Read(file) : "(gone)";
        const auto as = [&](const std::map<std::string, std::string>& set) {
          return set.contains(file) ? set.at(file) : "(gone)";
        };
        EXPECT_THAT(found, testing::AnyOf(as(old), as(changed))) << file;
      }
      const bool committed = station.Has("~A.COMMIT");
      const bool begun = station.Has("~A.CHANGE");
      CompleteOrTakeBackChanges(files);
      EXPECT_EQ(station.Contents(), committed ? changed : old);
      completedAfterAFailedPutBack += committed ? 1 : 0;
      takenBackAfterAFailedAbandon += begun ? 1 : 0;
    }
    files.TakeLateError();
  }
  EXPECT_GT(completedAfterAFailedPutBack, 0);
  EXPECT_GT(takenBackAfterAFailedAbandon, 0);
}

// A change in a child that waits at the first operation that `pauses`, once, while this process starts as
// another program would.
class ChangeInAnotherProgram {
 public:
  ChangeInAnotherProgram(FileSystem& files, const std::function<void()>& change,
                         const std::function<bool(FileOperation, const fs::path&)>& pauses) {
    EXPECT_EQ(pipe(paused_), 0);
    EXPECT_EQ(pipe(resume_), 0);
    child_ = fork();
    if (child_ == 0) {
      files.SetFaultHook([&, paused = false](FileOperation operation, const fs::path& path) mutable {
        if (!paused && pauses(operation, path)) {
          paused = true;
          char go = 0;
          (void)!write(paused_[1], "p", 1);
          (void)!read(resume_[0], &go, 1);
        }
        return 0;
      });
      change();
      _exit(0);
    }
    close(paused_[1]);  // so that a child that never pauses ends the read
    close(resume_[0]);
    char got = 0;
    EXPECT_EQ(read(paused_[0], &got, 1), 1) << "the change never paused";
  }

  // Whether the change went through once it went on.
  bool Resume() {
    EXPECT_EQ(write(resume_[1], "g", 1), 1);
    int status = 0;
    EXPECT_EQ(waitpid(child_, &status, 0), child_);
    close(paused_[0]);
    close(resume_[1]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  int paused_[2] = {};
  int resume_[2] = {};
  pid_t child_ = -1;
};

TEST_F(FilesThatChangeTogether, AChangeWhoseProgramStillRunsIsLeftToIt) {
  ChangeInAnotherProgram change(
      files, [&] { Change(); },
      [](FileOperation operation, const fs::path& path) {
        return operation == FileOperation::Rename && path.filename() == "B";
      });
  // Halfway through: A is new, B not yet. Another program starting now must not finish it.
  const std::map<std::string, std::string> halfway = station.Contents();
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Contents(), halfway);
  EXPECT_EQ(station.Read("A"), "new A");
  EXPECT_EQ(station.Read("B"), "old B");
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, AProgramThatStartsWhileAJournalIsWrittenLeavesIt) {
  ChangeInAnotherProgram change(
      files, [&] { Change(); },
      [](FileOperation operation, const fs::path&) {
        return operation == FileOperation::Write;  // the journal's
      });
  EXPECT_FALSE(station.Has("~A.CHANGE")) << "the journal has its name before it is whole";
  CompleteOrTakeBackChanges(files);
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, ALineThatSaysAnotherProgramChangesTheFilesNamesItsJournal) {
  ChangeInAnotherProgram change(
      files, [&] { Change(); },
      [](FileOperation operation, const fs::path& path) {
        return operation == FileOperation::Link && path.filename() == "~B.OLD";
      });
  try {
    Change();
    ADD_FAILURE() << "a second change of the same files went through";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("~A.COMMIT: another program is changing these files"));
  }
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, AJournalActsOnlyOnFilesOfTheStationAndBesideThem) {
  station.Write("cloud/LINKED.LOG", "old linked");
  station.Write("cloud/~LINKED.LOG.$$$", "new linked");
  fs::create_symlink("cloud/LINKED.LOG", station.Folder / "MY.LOG");
  station.Write("elsewhere/PRECIOUS", "the operator's own");
  station.Write("elsewhere/~PRECIOUS.OLD", "the operator's own too");
  const std::string journal = "KOTRA change\n";
  // A journal that a change of the suite can write: a file reached through a link in the station folder.
  station.Write("~LINKED.LOG.COMMIT",
                journal + "cloud/LINKED.LOG\ncloud/~LINKED.LOG.$$$\ncloud/~LINKED.LOG.OLD\nend\n");
  // And three that it cannot: a file outside, a temporary away from its file, a backup of another name.
  station.Write("~PRECIOUS.COMMIT", journal + "elsewhere/PRECIOUS\nA\nelsewhere/~PRECIOUS.OLD\nend\n");
  station.Write("~A.CHANGE", journal + "A\nelsewhere/PRECIOUS\n~A.OLD\nend\n");
  station.Write("~B.COMMIT", journal + "B\n~B.$$$\nelsewhere/~PRECIOUS.OLD\nend\n");
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Read("MY.LOG"), "new linked");
  EXPECT_FALSE(station.Has("~LINKED.LOG.COMMIT"));
  EXPECT_EQ(station.Read("A"), "old A");
  EXPECT_EQ(station.Read("elsewhere/PRECIOUS"), "the operator's own");
  EXPECT_EQ(station.Read("elsewhere/~PRECIOUS.OLD"), "the operator's own too");
  for (const char* left : {"~PRECIOUS.COMMIT", "~A.CHANGE", "~B.COMMIT"}) {
    EXPECT_TRUE(station.Has(left)) << left;
  }
}

// Everything under a folder: each file with its content, each link with where it leads.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      tree[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return tree;
}

// A station folder with a log, a bank, the files of a split, a link to a folder outside and the operator's
// own files there, and a journal that no change of the suite can have written, or one that does not read.
TEST(HostileJournals, TouchNothingButTheirOwnName) {
  enum Outcome { LeftAlone, OnlyItGoes, ItStaysAndTheProgramEnds };
  const std::string heading = "KOTRA change\n";
  const struct {
    std::string Case;
    std::string Name;
    std::string Text;
    Outcome Expected;
  } journals[] = {
      {"a temporary reached by .. through a link", "~A.CHANGE",
       heading + "A\nlink/../PRECIOUS\n~A.OLD\nend\n", LeftAlone},
      {"a file reached by .. through a link", "~PRECIOUS.COMMIT",
       heading + "link/../PRECIOUS\nlink/../~PRECIOUS.$$$\nlink/../~PRECIOUS.OLD\nend\n", LeftAlone},
      {"a removed file reached by .. through a link", "~PRECIOUS.BNK.COMMIT",
       heading + "link/../PRECIOUS.BNK\n\nlink/../~PRECIOUS.BNK.OLD\nend\n", LeftAlone},
      {"the log as the temporary of a begun change", "~SPLIT1.LOG.CHANGE",
       heading + "SPLIT1.LOG\nKOTMAIN.LOG\n~SPLIT1.LOG.OLD\nend\n", LeftAlone},
      {"the log as the temporary of a committed change", "~SPLIT1.LOG.COMMIT",
       heading + "SPLIT1.LOG\nKOTMAIN.LOG\n~SPLIT1.LOG.OLD\nend\n", LeftAlone},
      {"the log as a removed file", "~KOTMAIN.LOG.COMMIT", heading + "KOTMAIN.LOG\n\n~KOTMAIN.LOG.OLD\nend\n",
       LeftAlone},
      {"a temporary that is its own file, begun", "~KOTMAIN.LOG.CHANGE",
       heading + "KOTMAIN.LOG\nKOTMAIN.LOG\n~KOTMAIN.LOG.OLD\nend\n", LeftAlone},
      {"a temporary that is its own file, committed", "~KOTMAIN.LOG.COMMIT",
       heading + "KOTMAIN.LOG\nKOTMAIN.LOG\n~KOTMAIN.LOG.OLD\nend\n", LeftAlone},
      {"a temporary that is its own file, by a temporary's name", "~~0tempxr.y$q.CHANGE",
       heading + "~0tempxr.y$q\n~0tempxr.y$q\n~~0tempxr.y$q.OLD\nend\n", LeftAlone},
      {"a file named twice", "~BANK.BNK.COMMIT",
       heading + "BANK.BNK\n~BANK.BNK.$$$\n~BANK.BNK.OLD\nBANK.BNK\n\n~BANK.BNK.OLD\nend\n", LeftAlone},
      {"a file that is a link", "~LINK.LOG.COMMIT", heading + "LINK.LOG\n~LINK.LOG.$$$\n~LINK.LOG.OLD\nend\n",
       LeftAlone},
      {"a journal named for another file", "~BANK.CFG.COMMIT",
       heading + "BANK.BNK\n~BANK.BNK.$$$\n~BANK.BNK.OLD\nend\n", LeftAlone},
      {"another heading", "~BANK.BNK.COMMIT", "KOTRA CHANGE\nBANK.BNK\n~BANK.BNK.$$$\n~BANK.BNK.OLD\nend\n",
       LeftAlone},
      {"an empty file", "~BANK.BNK.CHANGE", "", LeftAlone},
      {"binary", "~BANK.BNK.COMMIT", std::string("\0\xFF\x1A\n\r\x80", 6) + std::string(300, '\x01'),
       LeftAlone},
      {"huge, begun", "~BANK.BNK.CHANGE", heading + std::string(1 << 20, 'A') + "\nend\n", LeftAlone},
      {"damaged, begun", "~BANK.BNK.CHANGE", heading + "BANK.BNK\n~BANK.BNK.$$$\nend\n", LeftAlone},
      {"cut short, begun", "~BANK.BNK.CHANGE", heading + "BANK.BNK\n~BANK.BNK.$$$\n~BANK", OnlyItGoes},
      {"cut short, committed", "~BANK.BNK.COMMIT", heading + "BANK.BNK\n~BANK.BNK.$$$\n~BANK.BNK.OLD\n",
       ItStaysAndTheProgramEnds},
      {"damaged, committed", "~BANK.BNK.COMMIT", heading + "BANK.BNK\n~BANK.BNK.$$$\nend\n",
       ItStaysAndTheProgramEnds},
      {"huge, committed", "~BANK.BNK.COMMIT", heading + std::string(1 << 20, 'A') + "\nend\n",
       ItStaysAndTheProgramEnds},
  };
  for (const auto& [what, name, text, expected] : journals) {
    SCOPED_TRACE(what);
    rig::Station world;
    const fs::path folder = world.Folder / "station";
    world.Write("station/KOTMAIN.LOG", "the QSOs of a lifetime");
    world.Write("station/SPLIT1.LOG", "a split");
    world.Write("station/~SPLIT1.LOG.$$$", "a split's remains");
    world.Write("station/BANK.BNK", "calls");
    world.Write("station/BANK.CFG", "counts");
    world.Write("station/~BANK.BNK.$$$", "a merge's remains");
    world.Write("station/~0tempxr.y$q", "a merge's remains");
    world.Write("outside/PRECIOUS", "the operator's own");
    world.Write("outside/~PRECIOUS.$$$", "the operator's own too");
    world.Write("outside/PRECIOUS.BNK", "the operator's own bank");
    world.Write("outside/deep/FILE", "a file");
    fs::create_symlink("../outside/deep", folder / "link");
    fs::create_symlink("KOTMAIN.LOG", folder / "LINK.LOG");
    world.Write("station/LINK.LOG.$$$", "");
    world.Write("station/" + name, text);
    const std::map<std::string, std::string> before = Tree(world.Folder);

    FileSystem files(folder);
    std::string line;
    try {
      CompleteOrTakeBackChanges(files);
    } catch (const Error& error) {
      line = error.what();
    }
    std::map<std::string, std::string> after = before;
    if (expected == OnlyItGoes) after.erase("station/" + name);
    EXPECT_EQ(Tree(world.Folder), after);
    if (expected == ItStaysAndTheProgramEnds) {
      EXPECT_THAT(line, testing::HasSubstr(name));
    } else {
      EXPECT_EQ(line, "");
    }
  }
}

TEST_F(FilesThatChangeTogether, AChangeThatCannotBeCompletedIsToldNamingItsJournalAndKeptForTheNextStart) {
  station.Write("~A.$$$", "new A");
  station.Write("~B.$$$", "new B");
  station.Write("~A.COMMIT", "KOTRA change\nA\n~A.$$$\n~A.OLD\nB\n~B.$$$\n~B.OLD\nend\n");
  files.SetFaultHook([](FileOperation operation, const fs::path& path) {
    return operation == FileOperation::Rename && path.filename() == "B" ? EIO : 0;
  });
  try {
    CompleteOrTakeBackChanges(files);
    ADD_FAILURE() << "the failure was not told";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo);
    EXPECT_THAT(error.what(), testing::HasSubstr("B: Input/output error"));
    EXPECT_THAT(error.what(), testing::HasSubstr("~A.COMMIT"));
  }
  EXPECT_TRUE(station.Has("~A.COMMIT"));
  files.SetFaultHook(nullptr);
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Contents(),
            (std::map<std::string, std::string>{{"A", "new A"}, {"B", "new B"}, {"D.CFG", "old D"}}));
}

TEST_F(FilesThatChangeTogether, AJournalCutShortGoesWithNothingElse) {
  // Cut short while it was written, so before any file of it was made: whatever it names is not its own.
  station.Write("~A.CHANGE", "KOTRA change\nA\n~A.$$$\n");
  station.Write("~A.$$$", "the operator's own");
  station.Write("~X.COMMIT", "not a journal");
  station.Write("~NOTES.TXT", "the operator's own");
  // And the scratch of a journal that a killed program was writing.
  station.Write("~B.CHANGE.$$$", "KOTRA ch");
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Contents(), (std::map<std::string, std::string>{{"A", "old A"},
                                                                    {"B", "old B"},
                                                                    {"D.CFG", "old D"},
                                                                    {"~A.$$$", "the operator's own"},
                                                                    {"~X.COMMIT", "not a journal"},
                                                                    {"~NOTES.TXT", "the operator's own"}}));
}

TEST_F(FilesThatChangeTogether, FilesThatNoJournalMayChangeTogetherAreRefusedBeforeAnythingChanges) {
  const std::vector<std::pair<std::vector<ChangedFile>, std::vector<std::string_view>>> refused = {
      {{{.Name = "A"}, {.Name = "B", .TemporaryName = "A"}}, {}},  // a temporary that is another file
      {{{.Name = "A"}, {.Name = "B", .TemporaryName = "B.TMP"}}, {}},
      {{}, {"A"}},  // the log of a lifetime, say
  };
  for (const auto& [replaced, taken] : refused) {
    EXPECT_EQ(ErrorOf([&, &replaced = replaced, &taken = taken] {
                FileChange refusedChange(files, replaced, taken);
              }),
              ErrorNumber::BadFileName);
    EXPECT_EQ(station.Contents(), old);
  }
  EXPECT_THROW(FileChange(files, {}), std::invalid_argument);
  EXPECT_EQ(station.Contents(), old);
}

}  // namespace
}  // namespace kotra
