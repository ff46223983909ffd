/*
 * Changes the codes in a copy of the log held in memory, then rewrites the log in its old order if
 * at least one code differs.
 */
#include "tools/qsl_flags.h"

namespace kotra::tools {

void SetQslCodes(LogFile& log, QslCode code, const std::function<bool(int, QslCode)>& selects) {
  std::vector<QsoRecord> qsos = log.ReadAll();
  bool changed = false;
  int recordNo = 0;
  for (QsoRecord& qso : qsos) {
    // `selects` is tested first, so it is called for every QSO in record order, counted from 1,
    // even where the code is already right.
    if (!selects(++recordNo, qso.Qsl) || qso.Qsl == code) continue;
    qso.Qsl = code;
    changed = true;
  }
  if (!changed) return;
  log.Rewrite([&qsos](LogWriter& writer) {
    for (const QsoRecord& qso : qsos) writer.Add(qso);
  });
}

}  // namespace kotra::tools
