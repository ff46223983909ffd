/*
 * Types names into the log prompt of a simulated session and checks which names come back and
 * which ones bring the prompt up again.
 */
#include "shared/ui/file_prompt.h"

#include <gmock/gmock.h>

#include "rig/session.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::chrono_literals;

TEST(FilePrompt, GivesANameThatACommandLineCanCarry) {
  // Blanks are trimmed, letters raised, "/" becomes "\" and ".LOG" is added where no extension was
  // typed. Empty input stays empty and gains no ".LOG".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" sää ", "S\x8E\x8E.LOG"}, {"test.dat", "TEST.DAT"}, {"old/my", "OLD\\MY.LOG"}, {"", ""}};
  Station station;
  for (const auto& [typed, expected] : cases) {
    std::optional<std::string> name;
    Session(station, [&](Ui& ui) { name = AskLogName(ui, {}); }).Type(typed).Press(Key::Enter);
    EXPECT_EQ(name, expected);
  }
}

TEST(FilePrompt, ALogNameThatTheNextProgramWouldReadOtherwiseIsAskedForAgain) {
  Station station;
  for (const std::string_view lost : {"my log", "x.logs", "a.log.log"}) {
    std::vector<std::string> opened;
    std::string noHandOver;
    Session run(station, [&](Ui& ui) {
      ChooseAndOpen(ui, {.HandedOn = true}, noHandOver, {},
                    [&](const std::string& name) { opened.push_back(name); });
    });
    // The message holds the screen for three seconds before the prompt returns. The final check on
    // opened proves that the callback did not run for the rejected name.
    EXPECT_TRUE(run.Type(lost).Press(Key::Enter).Shows("   Bad Filename !!!")) << lost;
    EXPECT_TRUE(run.Wait(3s).Shows("Type Your Logfilename"));
    run.Type("test.dat").Press(Key::Enter);
    EXPECT_THAT(opened, testing::ElementsAre("TEST.DAT")) << lost;
  }
}

}  // namespace
}  // namespace kotra
