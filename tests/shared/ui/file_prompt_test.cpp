#include "shared/ui/file_prompt.h"

#include <gmock/gmock.h>

#include "rig/session.h"

namespace kotra {
namespace {

using namespace rig;

TEST(FilePrompt, GivesANameThatACommandLineCanCarry) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" sää ", "S\x8E\x8E.LOG"}, {"test.dat", "TEST.DAT"}, {"old/my", "OLD\\MY.LOG"}, {"", ""}};
  Station station;
  for (const auto& [typed, expected] : cases) {
    std::optional<std::string> name;
    Session(station, [&](Ui& ui) { name = AskLogName(ui, {}); }).Type(typed).Press(Key::Enter);
    EXPECT_EQ(name, expected);
  }
}

}  // namespace
}  // namespace kotra
