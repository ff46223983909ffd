/*
 * Runs one import from the first question to the last appended QSO, steered by the ImportFormat it
 * is given. All questions come first and any cancelled one ends the import, so by then no file has
 * been read and the log is untouched. The whole file is then parsed in memory, the answers are
 * stamped on every QSO, and only after that does the log get them in one AppendAll.
 */
#include "tools/import_frame.h"

#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/file_prompt.h"
#include "tools/tool_windows.h"

namespace kotra::tools {
namespace {

struct ImportAnswers {
  std::string FileName;
  QslCode Code = QslCode::None;
  // Empty when the format does not ask for it. A cancelled question never shows up here, since
  // AskQuestions then returns nothing at all.
  std::optional<std::string> ContestDate;
  std::optional<std::string> Note;
};

// Any six characters are taken for a date, and fewer cancel.
std::optional<std::string> AskContestDate(Ui& ui) {
  constexpr int DateWidth = 6;
  DrawBox(ui, {.Top = 12, .Bottom = 16, .Left = 28, .Width = 23}, ColBlue, Sunken);
  PrintKeyCap(ui, 13, 30, "[DATE]");
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 13, 38, "Format Yymmdd");
  PrintAt(ui, 15, 30, "Date nro 1   ");
  SetColour(ui, ColBlack, ColWhite);
  std::optional<std::string> date = EditLine(ui, {15, 43}, Blanks(DateWidth), {});
  // Testing `date` first keeps a cancelled prompt from being dereferenced. Only the length after
  // trimming counts: "940528" and "94 528" both pass, while "94052" has five characters and
  // cancels the import.
  if (date && Trim(*date).size() != DateWidth) return std::nullopt;
  return date;
}

std::optional<std::string> AskImportNote(Ui& ui) {
  DrawBox(ui, {.Top = 12, .Bottom = 18, .Left = 9, .Width = 44}, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, 14, 12, "Note max 38 character");
  SetColour(ui, ColWhite, ColBlack);
  PrintAt(ui, 14, 36, "[Enter]");
  PrintAt(ui, 14, 45, "[ Esc ]");
  SetColour(ui, ColBrightWhite, ColBlack);
  return EditLine(ui, {16, 13}, Blanks(NoteText::Width), {});
}

// Gives either a full set of answers or none. AskQslCode resets and moves state.ChoiceIndex, so
// that changes even if a later question is cancelled.
std::optional<ImportAnswers> AskQuestions(Ui& ui, ToolsState& state, const ImportFormat& format) {
  if (!format.Extension.empty()) ShowFileNames(ui, format.Extension);
  const std::optional<std::string> name = AskSourceName(ui, {{9, "Adding"},
                                                             {10, format.Title},
                                                             {11, format.Subtitle},
                                                             {13, "Would You name"},
                                                             {14, format.Question}});
  if (!name) return std::nullopt;
  const std::optional<QslCode> code = AskQslCode(ui, state, CodeForAllQsos);
  if (!code) return std::nullopt;

  ImportAnswers answers{*name, *code};
  if (format.AsksContestDate) {
    answers.ContestDate = AskContestDate(ui);
    if (!answers.ContestDate) return std::nullopt;
  }
  if (format.AsksNote) {
    answers.Note = AskImportNote(ui);
    if (!answers.Note) return std::nullopt;
  }
  return answers;
}

}  // namespace

// Has unused parameters because it must match the type of ImportFormat::ShowWork, whose default it
// is.
void ShowReading(Ui& ui, std::string_view /*content*/, int /*qsoCount*/) {
  ShowCheckingStep(ui, "Reading... ");
}

void RunImport(Ui& ui, ToolsState& state, const ImportFormat& format) {
  const std::optional<ImportAnswers> answers = AskQuestions(ui, state, format);
  if (!answers) return;

  ShowCheckingLog(ui);
  FileSystem& files = ui.Pc.Files;
  // Must outlive the parsing and the appending, as Parse and both Show hooks get only views of
  // this string.
  const std::string content =
      format.CreatesMissingFile ? files.ReadOrCreate(answers->FileName) : files.Read(answers->FileName);
  // The string made by value_or lives only until this statement ends, so Parse may use the
  // ContestDate view during the call but must not keep it.
  std::vector<QsoRecord> qsos = format.Parse({.Content = content,
                                              .Bands = state.Bands,
                                              .CurrentBand = state.CurrentBand,
                                              .ContestDate = answers->ContestDate.value_or(""),
                                              .ThisYear = ui.Pc.Time.Now().Year});
  // A file without usable QSOs ends here, before the log is touched.
  if (qsos.empty()) return;
  if (format.ShowWork != nullptr) format.ShowWork(ui, content, static_cast<int>(qsos.size()));

  // The chosen code replaces whatever the parser set. The note is replaced only if the format asks
  // for one, so notes read from the file, as in ParseLokiLoki, survive otherwise.
  for (QsoRecord& qso : qsos) {
    qso.Qsl = answers->Code;
    if (answers->Note) qso.Note = *answers->Note;
  }
  state.Log->AppendAll(qsos, [&](int added) {
    if (format.ShowAdded != nullptr) format.ShowAdded(ui, content, added);
  });
}

}  // namespace kotra::tools
