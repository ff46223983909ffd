/*
 * Tests how files are found, replaced and kept whole when an operation fails or the program dies.
 * Single files come first, then changes of several files, which go through a journal: it is
 * written as .CHANGE, renamed to .COMMIT once the new contents are on the disk, and deleted last.
 * A fault hook sees each file operation before it happens and can record it, fail it or kill the
 * process, so a change can be walked through step by step. CompleteOrTakeBackChanges plays the
 * next program start and must leave either the old set or the new one.
 */
#include "platform/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/change_journal.h"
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
  // The name comes in the DOS code page, where \x8E is the capital Ä, and still finds the file
  // spelled with ä and small letters. The backslash separates folders.
  EXPECT_EQ(files.Read("LOGS\\S\x8E\x8E.LOG"), "found");
  files.Replace("Logs\\new.log", "1");
  // B.LOG finds b.log and replaces it under the spelling it has; Linux would take a B.LOG beside
  // it for a different file. A new name such as a.log is created as A.LOG, and the dot that ends
  // "plain." is dropped.
  files.Replace("B.LOG", "2");
  files.Replace("a.log", "3");
  files.Replace("plain.", "4");
  EXPECT_EQ(
      station.Read("logs/NEW.LOG") + station.Read("b.log") + station.Read("A.LOG") + station.Read("PLAIN"),
      "1234");
  // The list is in capitals and in name order, and holds just the station folder: logs/NEW.LOG is
  // not in it.
  EXPECT_THAT(files.List(".LOG"), ElementsAre("A.LOG", "B.LOG"));
}

TEST_F(Files, BadNamesAndMissingFilesAreToldApart) {
  fs::create_directory(station.Folder / "DIR.LOG");
  mkfifo((station.Folder / "PIPE.LOG").c_str(), 0666);
  // The bad names are wildcards, a control character, no name, the folder itself, names held by a
  // folder or a pipe, a drive letter and a name longer than the 255 bytes that Linux file systems
  // commonly allow. Refusing the pipe matters, since opening one can wait for its other end.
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
  // The new contents take the place of the file the link leads to, not of the link. The write that
  // follows lands in the new file at offset 3, right behind "new", so the open RecordFile must
  // have moved on to it; a write to the replaced file would not be seen under the name.
  file.Rewrite([](Replacement& next) { next.Append("new"); });
  file.Write(3, "!");
  EXPECT_EQ(station.Read("cloud/mine.log"), "new!");
  EXPECT_TRUE(fs::is_symlink(station.Folder / "MY.LOG"));
  EXPECT_EQ(fs::status(station.Folder / "MY.LOG").permissions(), fs::perms{0640});

  // Four of the six bytes asked for lie past the end of the file. They come back as zeros, not as
  // the x that filled the buffer.
  std::string record(6, 'x');
  file.Read(2, record);
  EXPECT_EQ(record, "w!\0\0\0\0"s);
}

TEST_F(Files, NothingLandsOnAnOpenFile) {
  station.Write("MY.LOG", "precious");
  fs::create_symlink("MY.LOG", station.Folder / "ALIAS.LOG");
  {
    RecordFile open(files, "MY.LOG");
    // A link to the open file counts as the file itself, for replacing as well as for opening it a
    // second time. Even the open file's own Rewrite may not be given the file's name.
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
    // Zero lets the operation go on; an error number such as EIO makes it fail.
    return 0;
  });
  files.Replace("A", "1");
  // The contents are synced before the rename, or a power cut could leave the name on a file
  // without its data. The Open and Sync after the rename are for the folder, since the rename
  // itself is durable once the folder is synced.
  EXPECT_THAT(operations, ElementsAre(Open, Write, Sync, Rename, Open, Sync));

  // What is appended after a sync is synced again.
  operations.clear();
  {
    Replacement next(files, "A");
    next.Append("1");
    next.Sync();
    next.Append("2");
    next.Commit();
  }
  EXPECT_THAT(operations, ElementsAre(Open, Write, Sync, Write, Sync, Rename, Open, Sync));
  EXPECT_EQ(station.Read("A"), "12");
}

TEST_F(Files, FilesThatChangeTogetherAreSyncedAndJournalledBeforeTheFirstTakesItsName) {
  using enum FileOperation;
  station.Write("SPLIT1.LOG", "old");
  station.Write("SPLIT2.LOG", "old");
  std::vector<std::pair<FileOperation, std::string>> operations;
  files.SetFaultHook([&](FileOperation operation, const fs::path& path) {
    operations.emplace_back(operation, fs::is_directory(path) ? "folder" : path.filename().string());
    return 0;
  });
  ReplaceAll(files, ChangeKind::SplitLog, {{"SPLIT1.LOG", "1"}, {"SPLIT2.LOG", "2"}});
  using Step = std::pair<FileOperation, std::string>;
  // The journal is written under a scratch name first, so it has its own name only when it is
  // whole. Its rename to .COMMIT is the turning point: a next start takes the change back before
  // it and completes it after it. Each old file gets a second name by a link, and the new one is
  // then renamed over it, so the name is never missing. Writes are reported under the final name
  // though they go to the temporary.
  EXPECT_THAT(
      operations,
      ElementsAre(Step{Open, "~SPLIT1.LOG.CHANGE.$$$"}, Step{Write, "~SPLIT1.LOG.CHANGE.$$$"},
                  Step{Sync, "~SPLIT1.LOG.CHANGE.$$$"}, Step{Rename, "~SPLIT1.LOG.CHANGE"},
                  Step{Open, "folder"}, Step{Sync, "folder"},  // the journal is on the disk, whole
                  Step{Open, "~SPLIT1.LOG.$$$"}, Step{Open, "~SPLIT2.LOG.$$$"}, Step{Write, "SPLIT1.LOG"},
                  Step{Sync, "SPLIT1.LOG"}, Step{Write, "SPLIT2.LOG"}, Step{Sync, "SPLIT2.LOG"},
                  Step{Open, "folder"}, Step{Sync, "folder"}, Step{Rename, "~SPLIT1.LOG.COMMIT"},
                  Step{Open, "folder"}, Step{Sync, "folder"},  // committed
                  Step{Link, "~SPLIT1.LOG.OLD"}, Step{Rename, "SPLIT1.LOG"}, Step{Link, "~SPLIT2.LOG.OLD"},
                  Step{Rename, "SPLIT2.LOG"}, Step{Open, "folder"},
                  Step{Sync, "folder"},  // every file is new
                  Step{Delete, "~SPLIT1.LOG.OLD"}, Step{Delete, "~SPLIT2.LOG.OLD"}, Step{Open, "folder"},
                  Step{Sync, "folder"},  // no backup outlives the journal
                  Step{Delete, "~SPLIT1.LOG.COMMIT"}, Step{Open, "folder"}, Step{Sync, "folder"}));
  EXPECT_EQ(station.Contents(),
            (std::map<std::string, std::string>{{"SPLIT1.LOG", "1"}, {"SPLIT2.LOG", "2"}}));
}

TEST_F(Files, WhicheverOperationFailsTheFileIsOldOrNewAndTheFailureIsKnown) {
  // The first change writes four bytes at offset 2 and so makes the three-byte file six bytes
  // long: old becomes olwxyz. The second keeps the bytes from 1 up to 3, the ld of old.
  const struct {
    std::function<void(RecordFile&)> Change;
    std::string Changed;
  } cases[] = {
      {[](RecordFile& file) { file.Write(2, "wxyz"); }, "olwxyz"},
      {[](RecordFile& file) { file.Rewrite([&](Replacement& next) { file.CopyTo(next, 1, 3); }); }, "ld"},
  };
  for (const auto& [change, changed] : cases) {
    // Each round fails one operation further on. HasFailed is read after the round: when n lies
    // beyond the last operation nothing failed, that round has checked the plain success, and the
    // loop ends. The test n == 1 lets the first round start.
    for (int n = 1; n == 1 || station.HasFailed(); ++n) {
      SCOPED_TRACE(n);
      station.FailOperation(0);
      station.Write("F", "old");
      RecordFile file(files, "F");
      // Set after the file has been written and opened, so n counts from the change itself.
      station.FailOperation(n);
      const bool threw = ErrorOf([&, &change = change] { change(file); }) == ErrorNumber::DeviceIo;
      // A failure is told in one of two ways: it is thrown, and then the file is still old, or it
      // comes after the new contents are in place and waits as a late error. A fault that shows in
      // neither would be lost.
      EXPECT_EQ(threw || files.TakeLateError(), station.HasFailed());
      EXPECT_EQ(station.Contents(), (std::map<std::string, std::string>{{"F", threw ? "old" : changed}}));
      EXPECT_EQ(file.Size(), station.Read("F").size());
    }
  }
}

using Contents = std::map<std::string, std::string>;

// The files of a DXCC statistic and a bank, and three changes of them: one that replaces files and makes one,
// a merge under its own temporary name, and one that only takes files away. A change is whole when all of its
// files are old or all new.
class FilesThatChangeTogether : public Files {
 protected:
  FilesThatChangeTogether() { StartAfresh(); }

  // Takes away whatever the round before left, journals and temporaries too, before it writes the
  // old files.
  void StartAfresh() const {
    for (const auto& [name, content] : station.Contents()) station.Remove(name);
    for (const auto& [name, content] : old) station.Write(name, content);
  }

  void Change() {
    // Names and order of the files are fixed by the kind, and the first one names the journal,
    // here ~KOTDXCC.DAT. DXCCMIX.TXT is not among the old files, so this change also covers a file
    // that has no old contents and must vanish again when the change is taken back.
    FileChange change(
        files, ChangeKind::DxccStatistic,
        {{.Name = "KOTDXCC.DAT"}, {.Name = "DXCCALL.LOG"}, {.Name = "DXCCMIX.LOG"}, {.Name = "DXCCMIX.TXT"}});
    for (const auto& [index, content] :
         {std::pair{0, "new status"}, {1, "new all"}, {2, "new mix"}, {3, "new text"}}) {
      change.Content(index).Append(content);
    }
    change.Commit();
  }

  void Merge() {
    // BANK.CFG comes first, so the journal is named for it and not for the bank. The bank's
    // contents are prepared under MergeTemporaryName and not under the usual name made from its
    // own.
    FileChange change(files, ChangeKind::BankMerge,
                      {{.Name = "BANK.CFG"}, {.Name = "BANK.BNK", .TemporaryName = MergeTemporaryName}});
    change.Content(0).Append("new counts");
    change.Content(1).Append("new calls");
    change.Commit();
  }

  void Removal() {
    // Nothing is written here, so the list of new files is empty; the two names at the end are
    // taken away. With no replaced file the journal takes its name from BANK.BNK.
    FileChange change(files, ChangeKind::BankRemoval, {}, {"BANK.BNK", "BANK.CFG"});
    change.Commit();
  }

  const Contents old = {{"KOTDXCC.DAT", "old status"},
                        {"DXCCALL.LOG", "old all"},
                        {"DXCCMIX.LOG", "old mix"},
                        {"BANK.BNK", "old calls"},
                        {"BANK.CFG", "old counts"}};
  const Contents changed = {{"KOTDXCC.DAT", "new status"}, {"DXCCALL.LOG", "new all"},
                            {"DXCCMIX.LOG", "new mix"},    {"DXCCMIX.TXT", "new text"},
                            {"BANK.BNK", "old calls"},     {"BANK.CFG", "old counts"}};
  const Contents merged = {{"KOTDXCC.DAT", "old status"},
                           {"DXCCALL.LOG", "old all"},
                           {"DXCCMIX.LOG", "old mix"},
                           {"BANK.BNK", "new calls"},
                           {"BANK.CFG", "new counts"}};
  const Contents removed = {
      {"KOTDXCC.DAT", "old status"}, {"DXCCALL.LOG", "old all"}, {"DXCCMIX.LOG", "old mix"}};

  struct Made {
    std::string Name;
    std::function<void()> Make;
    Contents After;
  };
  // Declared after the sets above because each entry copies one of them, and members are made in
  // the order in which they stand. The actions capture this, so they work on the files of the
  // running test.
  const std::vector<Made> changes = {{"files replaced and made", [&] { Change(); }, changed},
                                     {"a bank merged", [&] { Merge(); }, merged},
                                     {"a bank removed", [&] { Removal(); }, removed}};
};

TEST_F(Files, TheJournalOfAChangeIsAsTheFileFormatsShowIt) {
  std::string journal;
  files.SetFaultHook([&](FileOperation operation, const fs::path& path) {
    // The hook runs before the rename, so the journal still stands under .CHANGE and is complete
    // at this moment. Once the change is over it is gone.
    if (operation == FileOperation::Rename && path.filename() == "~BANK.CFG.COMMIT") {
      journal = station.Read("~BANK.CFG.CHANGE");
    }
    return 0;
  });
  ReplaceAll(files, ChangeKind::BankMerge, {{"BANK.CFG", "counts"}, {"BANK.BNK", "calls", "~0tempxr.y$q"}});
  std::string documented;
  // The expected text is taken from the example in file-formats.md, so the format and its
  // description have to be changed together.
  for (const std::string& line : rig::DocumentedExample("file-formats.md", "~BANK.CFG.CHANGE")) {
    documented += line + '\n';
  }
  EXPECT_EQ(journal, documented);
}

TEST_F(FilesThatChangeTogether, AKillAtAnyStepLeavesEveryNameWholeAndTheNextProgramAllOldOrAllNew) {
  for (const auto& [name, make, made] : changes) {
    // There is no fixed end: n grows until the child gets through without reaching its n-th
    // operation, which the exit branch at the bottom sees.
    for (int n = 1;; ++n) {
      SCOPED_TRACE(name + ", killed at operation " + std::to_string(n));
      StartAfresh();
      // A real process is killed, since nothing it holds in memory can then tidy up, neither
      // destructors nor handlers. The hook is set in the child's copy of the memory, so the parent
      // completes the change without faults.
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int operations = 0;
        files.SetFaultHook([&](FileOperation, const fs::path&) {
          if (++operations == n) raise(SIGKILL);
          return 0;
        });
        make();
        // _exit leaves at once, so the child does not run the rest of the test program or flush
        // its output a second time.
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL) << "the change crashed";
      // Before any program starts again, each name holds a whole file, old or new; a removed one may be gone.
      for (const std::string file :
           {"KOTDXCC.DAT", "DXCCALL.LOG", "DXCCMIX.LOG", "DXCCMIX.TXT", "BANK.BNK", "BANK.CFG"}) {
        // A missing file gets a word of its own, so that absence can be compared like contents:
        // DXCCMIX.TXT is absent in the old set, the bank's files in the set after a removal.
        const std::string found = station.Has(file) ? station.Read(file) : "(gone)";
        const auto as = [&](const Contents& set) { return set.contains(file) ? set.at(file) : "(gone)"; };
        EXPECT_THAT(found, testing::AnyOf(as(old), as(made))) << file;
      }
      CompleteOrTakeBackChanges(files);
      // Here the files are compared as one set, so a mixture fails, and so does a journal,
      // temporary or backup left lying about.
      EXPECT_THAT(station.Contents(), testing::AnyOf(old, made));
      if (WIFEXITED(status)) {
        EXPECT_EQ(station.Contents(), made);
        break;
      }
    }
  }
}

TEST_F(FilesThatChangeTogether, AFailedStepLeavesEveryOldFile) {
  for (const auto& [name, make, made] : changes) {
    for (int n = 1; n == 1 || station.HasFailed(); ++n) {
      SCOPED_TRACE(name + ", operation " + std::to_string(n) + " fails");
      station.FailOperation(0);
      StartAfresh();
      station.FailOperation(n);
      // Unlike after a kill, the change puts things back itself: once it has thrown, the old files
      // must be there without a next start.
      const bool threw = ErrorOf(make) == ErrorNumber::DeviceIo;
      const bool late = files.TakeLateError().has_value();
      EXPECT_EQ(threw || late, station.HasFailed());
      // Once every file is new, only tidying up is left, and a failure there is told too; the next program
      // removes what it left.
      if (late) CompleteOrTakeBackChanges(files);
      EXPECT_EQ(station.Contents(), threw ? old : made);
    }
  }
}

TEST_F(FilesThatChangeTogether, BackupsThatAnEarlierChangeLeftGiveWayToTheNextChange) {
  // As when the operator has removed the journal of a change that could not be completed.
  for (const std::string name : {"KOTDXCC.DAT", "DXCCALL.LOG", "DXCCMIX.LOG"}) {
    // A hard link cannot be made under a name that exists, so a backup left over has to give way
    // before a new one can be linked there.
    station.Write(BackupOf(name).string(), "left by an earlier change");
  }
  EXPECT_EQ(ErrorOf([&] { Change(); }), std::nullopt);
  EXPECT_EQ(station.Contents(), changed);
}

// A failed change is put back, or given up before its commit; a second failure there leaves its journal, and
// every name a whole file, for the next program that starts.
TEST_F(FilesThatChangeTogether, AFailureWhileAFailedChangeIsUndoneLeavesItToTheNextStart) {
  // These two count how often each way out was taken. They are checked at the end, so the test
  // cannot pass just because no second failure ever hit an undo.
  int completedAfterAFailedPutBack = 0;
  int takenBackAfterAFailedAbandon = 0;
  const auto left = [&](std::string_view ending) {
    return std::ranges::any_of(station.Contents(),
                               [&](const auto& file) { return file.first.ends_with(ending); });
  };
  for (const auto& [name, make, made] : changes) {
    // first is the operation that fails, and second is how many operations later the next one
    // fails. firstFailed is cleared for each first and stays 0 when the change has fewer
    // operations, which ends the outer loop.
    for (int first = 1, firstFailed = 1; firstFailed != 0; ++first) {
      firstFailed = 0;
      for (int second = 1;; ++second) {
        SCOPED_TRACE(name + ", operations " + std::to_string(first) + " and " +
                     std::to_string(first + second) + " fail");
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
        const bool threw = ErrorOf(make) == ErrorNumber::DeviceIo;
        files.SetFaultHook(nullptr);
        // Either way a larger second would bring nothing new, so the next first is tried.
        if (!threw || !secondFailed) break;  // every file new already, or nothing failed twice
        for (const std::string file :
             {"KOTDXCC.DAT", "DXCCALL.LOG", "DXCCMIX.LOG", "DXCCMIX.TXT", "BANK.BNK", "BANK.CFG"}) {
          const std::string found = station.Has(file) ? station.Read(file) : "(gone)";
          const auto as = [&](const Contents& set) { return set.contains(file) ? set.at(file) : "(gone)"; };
          EXPECT_THAT(found, testing::AnyOf(as(old), as(made))) << file;
        }
        // Looked up before the next start, which removes them. A journal still named .COMMIT makes
        // that start finish the change, so the new set is expected even though the change had
        // thrown; without one the old set is.
        const bool committed = left(".COMMIT");
        const bool begun = left(".CHANGE");
        CompleteOrTakeBackChanges(files);
        EXPECT_EQ(station.Contents(), committed ? made : old);
        completedAfterAFailedPutBack += committed ? 1 : 0;
        takenBackAfterAFailedAbandon += begun ? 1 : 0;
      }
      files.TakeLateError();
    }
  }
  EXPECT_GT(completedAfterAFailedPutBack, 0);
  EXPECT_GT(takenBackAfterAFailedAbandon, 0);
}

// A change in a child that waits at the first operation that `pauses`, once, while this process starts as
// another program would.
class ChangeInAnotherProgram {
 public:
  // Forks and returns once the child stands still before the chosen operation. Two pipes keep both
  // in step: the child sends one byte when it pauses and then waits in a read, and the parent
  // waits for that byte. The child ends inside this constructor, so the arguments captured by
  // reference live long enough.
  ChangeInAnotherProgram(FileSystem& files, const std::function<void()>& change,
                         const std::function<bool(FileOperation, const fs::path&)>& pauses) {
    EXPECT_EQ(pipe(paused_), 0);
    EXPECT_EQ(pipe(resume_), 0);
    child_ = fork();
    if (child_ == 0) {
      // paused is kept in the hook itself, which is why the lambda is mutable; without it the
      // child would stop again at later operations that match, and nobody would wake it.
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
    // One byte lets the child go on, and the wait reaps it. Call this once for each object: until
    // then the child stays in its read, and the descriptors left open are closed here.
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
        // The journal is committed by now, so a start would complete the change if its program had
        // died. It must not while that program lives.
        return operation == FileOperation::Rename && path.filename() == "DXCCALL.LOG";
      });
  // Halfway through: the first file is new, the second not yet. Another program starting now must not
  // finish it.
  const Contents halfway = station.Contents();
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Contents(), halfway);
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), "new status");
  EXPECT_EQ(station.Read("DXCCALL.LOG"), "old all");
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, AProgramThatStartsWhileAJournalIsWrittenLeavesIt) {
  ChangeInAnotherProgram change(
      files, [&] { Change(); },
      [](FileOperation operation, const fs::path&) {
        // The first write of a change goes to the journal's scratch file, so the pause comes
        // before the journal has its name. A start has to leave that scratch too: were it removed,
        // the rename after the pause would fail.
        return operation == FileOperation::Write;  // the journal's
      });
  EXPECT_FALSE(station.Has("~KOTDXCC.DAT.CHANGE")) << "the journal has its name before it is whole";
  CompleteOrTakeBackChanges(files);
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, ALineThatSaysAnotherProgramChangesTheFilesNamesItsJournal) {
  ChangeInAnotherProgram change(
      files, [&] { Change(); },
      [](FileOperation operation, const fs::path& path) {
        return operation == FileOperation::Link && path.filename() == "~DXCCALL.LOG.OLD";
      });
  try {
    Change();
    ADD_FAILURE() << "a second change of the same files went through";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(),
                testing::HasSubstr("~KOTDXCC.DAT.COMMIT: another program is changing these files"));
  }
  EXPECT_TRUE(change.Resume());
  EXPECT_EQ(station.Contents(), changed);
}

TEST_F(FilesThatChangeTogether, AJournalActsOnlyOnFilesOfTheStationAndBesideThem) {
  station.Write("cloud/LINKED.LOG", "old linked");
  station.Write("cloud/~LINKED.LOG.$$$", "new linked");
  station.Write("~SPLIT2.LOG.$$$", "new second half");
  fs::create_symlink("cloud/LINKED.LOG", station.Folder / "SPLIT1.LOG");
  station.Write("elsewhere/PRECIOUS", "the operator's own");
  station.Write("elsewhere/~PRECIOUS.OLD", "the operator's own too");
  station.Write("~KOTDXCC.DAT.$$$", "new status");
  // After the heading each file has three lines: its name, its temporary, which is blank for a
  // file that is taken away, and its backup. The line "end" closes the list.
  const std::string journal = "KOTRA change\n";
  // A journal that a change of the suite can write: a split whose first half is reached through a link in the
  // station folder.
  station.Write("~LINKED.LOG.COMMIT", journal +
                                          "cloud/LINKED.LOG\ncloud/~LINKED.LOG.$$$\ncloud/~LINKED.LOG.OLD\n"
                                          "SPLIT2.LOG\n~SPLIT2.LOG.$$$\n~SPLIT2.LOG.OLD\nend\n");
  // And three that it cannot: a file of no change, a temporary away from its file, a backup of another name.
  station.Write("~PRECIOUS.COMMIT",
                journal + "elsewhere/PRECIOUS\nKOTDXCC.DAT\nelsewhere/~PRECIOUS.OLD\nend\n");
  // In this list of four just the first temporary is wrong: it is the operator's file, which would
  // be lost if this begun change were taken back and its temporaries deleted.
  station.Write("~KOTDXCC.DAT.CHANGE", journal +
                                           "KOTDXCC.DAT\nelsewhere/PRECIOUS\n~KOTDXCC.DAT.OLD\n"
                                           "DXCCALL.LOG\n~DXCCALL.LOG.$$$\n~DXCCALL.LOG.OLD\n"
                                           "DXCCMIX.LOG\n~DXCCMIX.LOG.$$$\n~DXCCMIX.LOG.OLD\n"
                                           "DXCCMIX.TXT\n~DXCCMIX.TXT.$$$\n~DXCCMIX.TXT.OLD\nend\n");
  // Both files are to be taken away, as the blank lines say, but the backup named for BANK.BNK is
  // the operator's file. Backups are deleted at the end of a change, so following this journal
  // would cost that file.
  station.Write("~BANK.BNK.COMMIT",
                journal + "BANK.BNK\n\nelsewhere/~PRECIOUS.OLD\nBANK.CFG\n\n~BANK.CFG.OLD\nend\n");
  CompleteOrTakeBackChanges(files);
  EXPECT_EQ(station.Read("SPLIT1.LOG"), "new linked");
  EXPECT_EQ(station.Read("SPLIT2.LOG"), "new second half");
  EXPECT_FALSE(station.Has("~LINKED.LOG.COMMIT"));
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), "old status");
  EXPECT_EQ(station.Read("~KOTDXCC.DAT.$$$"), "new status");
  EXPECT_EQ(station.Read("BANK.BNK"), "old calls");
  EXPECT_EQ(station.Read("elsewhere/PRECIOUS"), "the operator's own");
  EXPECT_EQ(station.Read("elsewhere/~PRECIOUS.OLD"), "the operator's own too");
  for (const char* left : {"~PRECIOUS.COMMIT", "~KOTDXCC.DAT.CHANGE", "~BANK.BNK.COMMIT"}) {
    EXPECT_TRUE(station.Has(left)) << left;
  }
}

// Everything under a folder: each file with its content, each link with where it leads, and what else stands
// there.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    // Links are asked for first because is_regular_file would follow them and show the target's
    // content. The iterator does not go into folders behind a link, so a link counts as one entry.
    if (entry.is_symlink()) {
      tree[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
    } else {
      tree[name] = entry.is_directory() ? "(folder)" : entry.is_fifo() ? "(pipe)" : "(device)";
    }
  }
  return tree;
}

// What stands under a name instead of a regular file. Gives false where it cannot be made.
enum class Special { Pipe, Folder, Device, Link };

bool Make(const fs::path& path, Special kind) {
  // mkfifo, mknod and create_symlink fail on a name that exists, so what the tree has there goes
  // first. Removing a missing file is no error.
  fs::remove(path);
  switch (kind) {
    case Special::Pipe: return mkfifo(path.c_str(), 0666) == 0;
    case Special::Folder: return fs::create_directory(path);
    // Making a device takes privileges that an ordinary user lacks; false then lets the caller
    // leave the case out.
    case Special::Device: return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    case Special::Link: fs::create_symlink("KOTMAIN.LOG", path); return true;
  }
  return false;
}

// A station folder with a log, banks, the files of a split and of the country builder, a link to a folder
// outside and the operator's own files there, and a journal that no change of the suite can have written, or
// one that does not read, or a name of a change held by something else than a regular file.
TEST(HostileJournals, TouchNothingButTheirOwnName) {
  // ItStandsInTheWay: the start goes on, and the builder's change, which needs the name, says what is there
  // and stops before it has changed anything.
  enum Outcome { LeftAlone, OnlyItGoes, ItStaysAndTheProgramEnds, ItStandsInTheWay };
  const std::string heading = "KOTRA change\n";
  // The texts stop short of the closing "end" line, which a case adds, or leaves out to have a
  // journal cut short.
  const std::string split =
      heading +
      "SPLIT1.LOG\n~SPLIT1.LOG.$$$\n~SPLIT1.LOG.OLD\nSPLIT2.LOG\n~SPLIT2.LOG.$$$\n~SPLIT2.LOG.OLD\n";
  const std::string secondHalf = "SPLIT2.LOG\n~SPLIT2.LOG.$$$\n~SPLIT2.LOG.OLD\n";
  const std::string removal = heading + "BANK.BNK\n\n~BANK.BNK.OLD\nBANK.CFG\n\n~BANK.CFG.OLD\n";
  const std::string countryRest =
      "KOTCOUNT.INX\nKOTCTEMP.INX\n~KOTCOUNT.INX.OLD\nKOTCOUNT.HDR\nKOTCTEMP.HDR\n~KOTCOUNT.HDR.OLD\n";
  // A name ending in .CHANGE is a journal of a change begun, one in .COMMIT of a change committed,
  // and the ending decides what damage means. Cut short and begun, it can go, for no file had been
  // touched. Begun and damaged but with its end line, it is left alone. Committed, it may stand
  // for files that are half changed, so it stays and the start ends with an error. One that reads
  // but fits no change is left alone in both forms.
  const struct {
    std::string Case;
    std::string Name;
    std::string Text;
    Outcome Expected;
    std::string At = {};  // a name that holds something else than a regular file
    Special Is = {};
  } journals[] = {
      // Names that hold no regular file.
      {"a pipe as a temporary, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone,
       "~SPLIT1.LOG.$$$", Special::Pipe},
      {"a pipe as a temporary, begun", "~SPLIT1.LOG.CHANGE", split + "end\n", LeftAlone, "~SPLIT1.LOG.$$$",
       Special::Pipe},
      {"a pipe as the temporary of the log", "~KOTMAIN.LOG.COMMIT",
       heading + "KOTMAIN.LOG\n~KOTMAIN.LOG.$$$\n~KOTMAIN.LOG.OLD\nend\n", LeftAlone, "~KOTMAIN.LOG.$$$",
       Special::Pipe},
      {"a folder as a temporary, begun", "~SPLIT1.LOG.CHANGE", split + "end\n", LeftAlone, "~SPLIT1.LOG.$$$",
       Special::Folder},
      {"a folder as a temporary, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone,
       "~SPLIT2.LOG.$$$", Special::Folder},
      {"a device as a temporary, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone,
       "~SPLIT1.LOG.$$$", Special::Device},
      {"a pipe as a file, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone, "SPLIT1.LOG",
       Special::Pipe},
      {"a folder as a file, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone, "SPLIT2.LOG",
       Special::Folder},
      {"a device as a file, begun", "~SPLIT1.LOG.CHANGE", split + "end\n", LeftAlone, "SPLIT1.LOG",
       Special::Device},
      {"a link as a file, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone, "SPLIT1.LOG",
       Special::Link},
      {"a pipe as a removed bank", "~BANK.BNK.COMMIT", removal + "end\n", LeftAlone, "BANK.BNK",
       Special::Pipe},
      {"a pipe as a backup, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone, "~SPLIT1.LOG.OLD",
       Special::Pipe},
      {"a folder as a backup, begun", "~SPLIT1.LOG.CHANGE", split + "end\n", LeftAlone, "~SPLIT2.LOG.OLD",
       Special::Folder},
      {"a folder as a backup, committed", "~SPLIT1.LOG.COMMIT", split + "end\n", LeftAlone, "~SPLIT1.LOG.OLD",
       Special::Folder},
      {"a device as a backup, committed", "~BANK.BNK.COMMIT", removal + "end\n", LeftAlone, "~BANK.CFG.OLD",
       Special::Device},
      // Files of no change.
      {"the log as the first half of a split", "~KOTMAIN.LOG.COMMIT",
       heading + "KOTMAIN.LOG\n~KOTMAIN.LOG.$$$\n~KOTMAIN.LOG.OLD\n" + secondHalf + "end\n", LeftAlone},
      {"the country list as a country file", "~KOTCOUNT.ASC.COMMIT",
       heading + "KOTCOUNT.ASC\nKOTCTEMP.ASC\n~KOTCOUNT.ASC.OLD\n" + countryRest + "end\n", LeftAlone},
      {"another journal as a file", "~~X.COMMIT.COMMIT",
       heading + "~X.COMMIT\n~~X.COMMIT.$$$\n~~X.COMMIT.OLD\n" + secondHalf + "end\n", LeftAlone},
      {"another journal as a removed bank", "~~X.COMMIT.COMMIT",
       heading + "~X.COMMIT\n\n~~X.COMMIT.OLD\n~X.CFG\n\n~~X.CFG.OLD\nend\n", LeftAlone},
      // Sets that are no kind's.
      {"a split with a file too many", "~SPLIT1.LOG.COMMIT",
       split + "SPLIT3.LOG\n~SPLIT3.LOG.$$$\n~SPLIT3.LOG.OLD\nend\n", LeftAlone},
      {"half a split", "~SPLIT1.LOG.COMMIT", heading + "SPLIT1.LOG\n~SPLIT1.LOG.$$$\n~SPLIT1.LOG.OLD\nend\n",
       LeftAlone},
      {"a split out of order", "~SPLIT2.LOG.COMMIT",
       heading + secondHalf + "SPLIT1.LOG\n~SPLIT1.LOG.$$$\n~SPLIT1.LOG.OLD\nend\n", LeftAlone},
      {"the removal of two banks", "~BANK.BNK.COMMIT",
       removal + "OTHER.BNK\n\n~OTHER.BNK.OLD\nOTHER.CFG\n\n~OTHER.CFG.OLD\nend\n", LeftAlone},
      {"the removal of two banks without statistics", "~BANK.BNK.COMMIT",
       heading + "BANK.BNK\n\n~BANK.BNK.OLD\nOTHER.BNK\n\n~OTHER.BNK.OLD\nend\n", LeftAlone},
      {"the removal of a bank with the statistics of another", "~BANK.BNK.COMMIT",
       heading + "BANK.BNK\n\n~BANK.BNK.OLD\nOTHER.CFG\n\n~OTHER.CFG.OLD\nend\n", LeftAlone},
      {"a merge with the statistics of another bank", "~OTHER.CFG.COMMIT",
       heading + "OTHER.CFG\n~OTHER.CFG.$$$\n~OTHER.CFG.OLD\nBANK.BNK\n~0tempxr.y$q\n~BANK.BNK.OLD\nend\n",
       LeftAlone},
      {"a removed bank with a temporary", "~BANK.BNK.COMMIT",
       heading + "BANK.BNK\n~BANK.BNK.$$$\n~BANK.BNK.OLD\nBANK.CFG\n\n~BANK.CFG.OLD\nend\n", LeftAlone},
      {"a country file with the temporary of another file", "~KOTCOUNT.ABX.COMMIT",
       heading + "KOTCOUNT.ABX\n~KOTCOUNT.ABX.$$$\n~KOTCOUNT.ABX.OLD\n" + countryRest + "end\n", LeftAlone},
      {"a split under the merge's temporary", "~SPLIT1.LOG.COMMIT",
       heading + "SPLIT1.LOG\n~0tempxr.y$q\n~SPLIT1.LOG.OLD\n" + secondHalf + "end\n", LeftAlone},
      {"the temporary of a split reached by .. through a link", "~SPLIT1.LOG.COMMIT",
       heading + "SPLIT1.LOG\nlink/../~SPLIT1.LOG.$$$\n~SPLIT1.LOG.OLD\n" + secondHalf + "end\n", LeftAlone},
      {"a bank reached by .. through a link", "~PRECIOUS.BNK.COMMIT",
       heading + "link/../PRECIOUS.BNK\n\nlink/../~PRECIOUS.BNK.OLD\nlink/../PRECIOUS.CFG\n\n"
                 "link/../~PRECIOUS.CFG.OLD\nend\n",
       LeftAlone},
      // A name that the builder's change needs.
      {"a file of another kind under the builder's journal name", "~KOTCOUNT.ABX.CHANGE",
       "the operator's notes", ItStandsInTheWay},
      {"a journal of no change under the builder's journal name", "~KOTCOUNT.ABX.COMMIT",
       heading + "KOTCOUNT.ABX\nKOTCTEMP.ABX\n~KOTCOUNT.ABX.OLD\nend\n", ItStandsInTheWay},
      {"a folder under the builder's journal name", "~KOTCOUNT.ABX.CHANGE", "", ItStandsInTheWay,
       "~KOTCOUNT.ABX.CHANGE", Special::Folder},
      {"a pipe under the scratch of the builder's journal", "~KOTCOUNT.ABX.CHANGE.$$$", "", ItStandsInTheWay,
       "~KOTCOUNT.ABX.CHANGE.$$$", Special::Pipe},
      {"a folder under the name of a builder's temporary", "KOTCTEMP.HDR", "", ItStandsInTheWay,
       "KOTCTEMP.HDR", Special::Folder},
      // Journals of no change, and journals that do not read.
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
  for (const auto& [what, name, text, expected, at, is] : journals) {
    SCOPED_TRACE(what);
    rig::Station world;
    // The program's folder is one level down, so that outside can stand beside it and still be
    // seen by Tree.
    const fs::path folder = world.Folder / "station";
    world.Write("station/KOTMAIN.LOG", "the QSOs of a lifetime");
    world.Write("station/~KOTMAIN.LOG.$$$", "a stranger's");
    world.Write("station/KOTCOUNT.ASC", "the country list");
    for (const std::string country : {"ABX", "INX", "HDR", "ASC"}) {
      if (country != "ASC") world.Write("station/KOTCOUNT." + country, "a country file");
      world.Write("station/KOTCTEMP." + country, "a builder's remains");
    }
    world.Write("station/~KOTCOUNT.ABX.$$$", "a stranger's");
    world.Write("station/SPLIT1.LOG", "a split");
    world.Write("station/SPLIT2.LOG", "a split");
    world.Write("station/SPLIT3.LOG", "a log");
    for (const std::string half : {"1", "2", "3"}) {
      world.Write("station/~SPLIT" + half + ".LOG.$$$", "a split's remains");
    }
    world.Write("station/BANK.BNK", "calls");
    world.Write("station/BANK.CFG", "counts");
    world.Write("station/OTHER.BNK", "other calls");
    world.Write("station/OTHER.CFG", "other counts");
    world.Write("station/~BANK.BNK.$$$", "a merge's remains");
    world.Write("station/~OTHER.CFG.$$$", "a merge's remains");
    world.Write("station/~0tempxr.y$q", "a merge's remains");
    // A journal of no known kind lies there in each case. It serves as a file that other journals
    // name and has to survive by itself too.
    world.Write("station/~X.COMMIT", heading + "X\n~X.$$$\n~X.OLD\nend\n");
    world.Write("station/~~X.COMMIT.$$$", "a stranger's");
    world.Write("outside/PRECIOUS", "the operator's own");
    world.Write("outside/~PRECIOUS.$$$", "the operator's own too");
    world.Write("outside/~SPLIT1.LOG.$$$", "the operator's own too");
    world.Write("outside/PRECIOUS.BNK", "the operator's own bank");
    world.Write("outside/PRECIOUS.CFG", "the operator's own counts");
    world.Write("outside/deep/FILE", "a file");
    // The system resolves link/../PRECIOUS through the link to outside/PRECIOUS, while the text
    // alone reads as PRECIOUS in the station folder. A check that only shortens the text would let
    // such a name out.
    fs::create_symlink("../outside/deep", folder / "link");
    fs::create_symlink("KOTMAIN.LOG", folder / "LINK.LOG");
    world.Write("station/LINK.LOG.$$$", "");
    world.Write("station/" + name, text);
    if (!at.empty() && !Make(folder / at, is)) {
      std::cerr << what << ": cannot be made here\n";
      continue;
    }
    const std::map<std::string, std::string> before = Tree(world.Folder);

    FileSystem files(folder);
    std::string line;
    try {
      CompleteOrTakeBackChanges(files);
    } catch (const Error& error) {
      line = error.what();
    }
    if (expected == ItStaysAndTheProgramEnds) {
      // A start that gives up has to name the journal, or the operator could not tell which file
      // to look at.
      EXPECT_THAT(line, testing::HasSubstr(name));
    } else {
      EXPECT_EQ(line, "");  // the start goes on
    }
    if (expected == ItStandsInTheWay) {
      try {
        // A proper change by the country builder, which needs the very names that the case has
        // taken. Should it go through, line stays empty and the comparison below fails.
        ReplaceAll(files, ChangeKind::CountryFiles,
                   {{"KOTCOUNT.ABX", "new", "KOTCTEMP.ABX"},
                    {"KOTCOUNT.INX", "new", "KOTCTEMP.INX"},
                    {"KOTCOUNT.HDR", "new", "KOTCTEMP.HDR"}});
      } catch (const Error& error) {
        line = error.what();
      }
      EXPECT_EQ(line, "error 57: " + name + ": a file of another kind stands in the way");
    }
    std::map<std::string, std::string> after = before;
    if (expected == OnlyItGoes) after.erase("station/" + name);
    // Outside and station are compared together. Where a name stands in the way, this also shows
    // that the refused change left no temporary or journal behind.
    EXPECT_EQ(Tree(world.Folder), after);
  }
}

TEST_F(FilesThatChangeTogether, AChangeThatCannotBeCompletedIsToldNamingItsJournalAndKeptForTheNextStart) {
  station.Write("~SPLIT1.LOG.$$$", "new 1");
  station.Write("~SPLIT2.LOG.$$$", "new 2");
  station.Write("~SPLIT1.LOG.COMMIT",
                "KOTRA change\nSPLIT1.LOG\n~SPLIT1.LOG.$$$\n~SPLIT1.LOG.OLD\n"
                "SPLIT2.LOG\n~SPLIT2.LOG.$$$\n~SPLIT2.LOG.OLD\nend\n");
  files.SetFaultHook([](FileOperation operation, const fs::path& path) {
    return operation == FileOperation::Rename && path.filename() == "SPLIT2.LOG" ? EIO : 0;
  });
  try {
    CompleteOrTakeBackChanges(files);
    ADD_FAILURE() << "the failure was not told";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo);
    EXPECT_THAT(error.what(), testing::HasSubstr("SPLIT2.LOG: Input/output error"));
    // The message has to carry both: the file that failed with the system's reason, and the
    // journal that waits.
    EXPECT_THAT(error.what(), testing::HasSubstr("~SPLIT1.LOG.COMMIT"));
  }
  EXPECT_TRUE(station.Has("~SPLIT1.LOG.COMMIT"));
  // With the fault gone the same journal must still serve, whatever the first try had already
  // renamed.
  files.SetFaultHook(nullptr);
  CompleteOrTakeBackChanges(files);
  Contents split = old;
  split.insert({{"SPLIT1.LOG", "new 1"}, {"SPLIT2.LOG", "new 2"}});
  EXPECT_EQ(station.Contents(), split);
}

TEST_F(FilesThatChangeTogether, AJournalCutShortGoesWithNothingElse) {
  // Cut short while it was written, so before any file of it was made: whatever it names is not its own.
  station.Write("~KOTDXCC.DAT.CHANGE", "KOTRA change\nKOTDXCC.DAT\n~KOTDXCC.DAT.$$$\n");
  station.Write("~KOTDXCC.DAT.$$$", "the operator's own");
  // Without the heading it is no journal, so it neither acts nor stops the start, although its
  // name ends in .COMMIT.
  station.Write("~X.COMMIT", "not a journal");
  station.Write("~NOTES.TXT", "the operator's own");
  // And the scratch of a journal that a killed program was writing.
  station.Write("~BANK.CFG.CHANGE.$$$", "KOTRA ch");
  CompleteOrTakeBackChanges(files);
  Contents kept = old;
  kept.insert({{"~KOTDXCC.DAT.$$$", "the operator's own"},
               {"~X.COMMIT", "not a journal"},
               {"~NOTES.TXT", "the operator's own"}});
  EXPECT_EQ(station.Contents(), kept);
}

TEST_F(FilesThatChangeTogether, FilesThatAreNotAChangeOfTheirKindAreRefusedBeforeAnythingChanges) {
  // Each set breaks a rule of its kind: which names, how many, in what order, with which
  // temporaries, and whether files are replaced or removed.
  const struct {
    std::string Case;
    ChangeKind Kind;
    std::vector<ChangedFile> Files;
    std::vector<std::string_view> Removed = {};
  } refused[] = {
      {"a temporary that is another file",
       ChangeKind::SplitLog,
       {{.Name = "SPLIT1.LOG"}, {.Name = "SPLIT2.LOG", .TemporaryName = "KOTDXCC.DAT"}}},
      {"a temporary of another name",
       ChangeKind::SplitLog,
       {{.Name = "SPLIT1.LOG"}, {.Name = "SPLIT2.LOG", .TemporaryName = "SPLIT2.TMP"}}},
      {"out of order", ChangeKind::SplitLog, {{.Name = "SPLIT2.LOG"}, {.Name = "SPLIT1.LOG"}}},
      {"a file too many",
       ChangeKind::SplitLog,
       {{.Name = "SPLIT1.LOG"}, {.Name = "SPLIT2.LOG"}, {.Name = "SPLIT3.LOG"}}},
      {"a file too few",
       ChangeKind::DxccStatistic,
       {{.Name = "KOTDXCC.DAT"}, {.Name = "DXCCALL.LOG"}, {.Name = "DXCCMIX.LOG"}}},
      {"another kind's files",
       ChangeKind::CountryFiles,
       {{.Name = "SPLIT1.LOG", .TemporaryName = "KOTCTEMP.ABX"},
        {.Name = "SPLIT2.LOG", .TemporaryName = "KOTCTEMP.INX"},
        {.Name = "KOTDXCC.DAT", .TemporaryName = "KOTCTEMP.HDR"}}},
      {"the statistics of another bank", ChangeKind::BankRemoval, {}, {"BANK.BNK", "OTHER.CFG"}},
      {"a removal of what is no bank", ChangeKind::BankRemoval, {}, {"KOTDXCC.DAT", "KOTDXCC.CFG"}},
      {"a lone removal: of the log of a lifetime, say", ChangeKind::BankRemoval, {}, {"BANK.BNK"}},
      {"a removal in a merge", ChangeKind::BankMerge, {{.Name = "BANK.CFG"}}, {"BANK.BNK"}},
      {"a merge without its temporary", ChangeKind::BankMerge, {{.Name = "BANK.CFG"}, {.Name = "BANK.BNK"}}},
      {"a merge into what is no bank",
       ChangeKind::BankMerge,
       {{.Name = "DXCCALL.CFG"}, {.Name = "DXCCALL.LOG", .TemporaryName = MergeTemporaryName}}},
  };
  for (const auto& [what, kind, change, takenAway] : refused) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ErrorOf([&, kind = kind, &change = change, &takenAway = takenAway] {
                FileChange refusedChange(files, kind, change, takenAway);
              }),
              ErrorNumber::BadFileName);
    // The whole contents are compared, so a journal or an empty temporary would show as well.
    EXPECT_EQ(station.Contents(), old);
  }
  // A change of no files is a mistake of the caller and not of a name, so it comes as
  // invalid_argument and without an error number.
  EXPECT_THROW(FileChange(files, ChangeKind::SplitLog, {}), std::invalid_argument);
  EXPECT_EQ(station.Contents(), old);
}

}  // namespace
}  // namespace kotra
