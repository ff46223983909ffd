/*
 * Times the real vaultix program on a bank of 100,000 calls: adding and checking a result file,
 * searching, paging and idling. Each benchmark builds its own RunningBank, whose constructor
 * returns once the main screen is up. Where keys lead up to a step, they are sent untimed and
 * their effect is awaited; then the step's own key is timed until its result shows.
 */
#include <chrono>

#include "bank/bank_record.h"
#include "bank/buttons.h"
#include "measuring.h"
#include "shared/text/format.h"

namespace kotra::bench {
namespace {

constexpr int BankCalls = 100000;
constexpr int ResultQsos = 5000;

// Ascending with the number, and as alike as the calls of a real bank are.
std::string CallNo(int number) {
  std::string call = "QA0AAA";
  // Fills the three letters from the right in base 26 and leaves the rest as the digit: 27 gives
  // QA0ABB and 17,576 gives QA1AAA. From 175,760 on, that character would run past 9.
  for (int place = 5; place >= 3; --place, number /= 26) call[place] = static_cast<char>('A' + number % 26);
  call[2] = static_cast<char>('0' + number);
  return call;
}

// A bank of 100,000 calls, and in drive A: a result file in which every tenth call is new to it.
void AddBankAndResults(const rig::Station& station) {
  bank::BankRecords records;
  for (int number = 0; number < BankCalls; ++number)
    records.push_back({CallText(CallNo(number)), {0, 0, 0, 9}});
  station.Write("BANK.BNK", bank::EncodeBank(records));
  std::string results;
  for (int i = 0; i < ResultQsos; ++i) {
    // 7919 shares no factor with 100,000, so the 5,000 calls all differ. The suffix makes 500 of
    // them new, the number that BankChecking waits for.
    const std::string call = CallNo(i * 7919 % BankCalls) + (i % 10 == 0 ? "/P/QRP" : "");
    results += Format("10/30/93 1200       20 \\             \\599\r\n", call);
  }
  station.Write("A/BIG.RES", results);
}

// The real program on its main screen.
struct RunningBank {
  RunningBank() {
    AddBankAndResults(Station);
    Await(Run, "VaultixName");
    Await(Run.Press(Key::Enter), "100,000");
  }

  // Must stay ahead of Run, whose initializer uses it; the session then also ends before its
  // station goes.
  rig::Station Station;
  rig::TerminalSession Run{Station, {.Program = "vaultix"}};
};

void BankAdding(benchmark::State& state) {
  RunningBank vaultix;
  int logs = 0;
  for (auto _ : state) {
    Await(vaultix.Run.Press(Key::F2), "Insert Floppy");
    // The same file is added each time, so only the rising number of logs tells this round's
    // result from the last one's.
    Measure(state, [&] { AwaitAt(vaultix.Run.Type("a"), 9, 12, Format("###,###", ++logs)); });
  }
  state.counters["bare_copy_ms"] = BareCopyMs(vaultix.Station, "BANK.BNK");
  state.SetLabel("at most 100 ms");
}
BENCHMARK(BankAdding)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BankChecking(benchmark::State& state) {
  RunningBank vaultix;
  for (auto _ : state) {
    Await(vaultix.Run.Press(Key::F3), "Insert Floppy");
    Measure(state, [&] { Await(vaultix.Run.Type("a"), "500 Propably Uniques"); });
    vaultix.Run.Press(Key::Esc);
  }
  state.SetLabel("at most 100 ms");
}
BENCHMARK(BankChecking)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The call has no similar ones, so the whole bank is searched.
void BankSuperCheck(benchmark::State& state) {
  RunningBank vaultix;
  Await(vaultix.Run.Press(Key::F3).Type("a"), "Propably Uniques");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Await(vaultix.Run.Press(Key::Enter), "[Ready]");
    // Measure would count the button's pause as well, so the time is taken here and PressTime
    // subtracted.
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start - bank::PressTime;
    state.SetIterationTime(time.count());
    AwaitAt(vaultix.Run.Press(Key::Space), 19, 44, "   0   ");
  }
  state.SetLabel("at most 20 ms, the button's pause aside");
}
BENCHMARK(BankSuperCheck)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BankPaging(benchmark::State& state) {
  RunningBank vaultix;
  Await(vaultix.Run.Press(Key::F1), "Callsigns");
  int lastShown = 17;
  for (auto _ : state) {
    // The last row moves on by 17 calls a page: 34, 51 and so on, up to 34,017 after 2,000 pages,
    // well within the bank.
    const std::string call = CallNo(lastShown += 17);
    Measure(state, [&] { AwaitAt(vaultix.Run.Press(Key::PgDn), 22, 6, call); });
  }
  state.SetLabel("at most 1 ms");
}
BENCHMARK(BankPaging)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BankIdling(benchmark::State& state) {
  RunningBank vaultix;
  MeasureIdling(state, vaultix.Run);
  state.SetLabel("no processor time");
}
BENCHMARK(BankIdling)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kotra::bench
