#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "cli/bench_command.h"
#include "race/race_view.h"
#include "race/set_up.h"
#include "race/tick.h"
#include "state/rng.h"

// Every allocation of the process is counted, so the tick's benchmark can show
// that a tick allocates nothing.
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace zekra {
namespace {

constexpr std::int32_t kMidRace = 600;  // one minute of race time

RaceState midRace(Rng& rng) {
  ZekraRecord horse = cli::benchHorse();
  RaceState race;
  SetUpRace(race, horse, cli::benchRace(), rng);
  while (race.Tick < kMidRace) RaceTick(race, rng);
  return race;
}

// One tick of a 16-runner field in mid-race. When the field nears the line
// the race goes back to its mid-race snapshot, outside the clock.
void BM_RaceTick16(benchmark::State& state) {
  SeededRng rng(7);
  const RaceState snapshot = midRace(rng);
  RaceState race = snapshot;
  PrepareRaceTexts(race);
  long long allocationsInTicks = 0;
  long long ticks = 0;
  for (auto _ : state) {
    if (race.FieldCentre > race.RaceDef.Distance - 200) {
      state.PauseTiming();
      race = snapshot;
      PrepareRaceTexts(race);
      state.ResumeTiming();
    }
    const long long before = allocations.load(std::memory_order_relaxed);
    RaceTick(race, rng);
    allocationsInTicks += allocations.load(std::memory_order_relaxed) - before;
    ++ticks;
  }
  state.counters["allocations_per_tick"] =
      benchmark::Counter(static_cast<double>(allocationsInTicks) / static_cast<double>(ticks));
}
BENCHMARK(BM_RaceTick16);

// A whole 16-runner 2400 m race, set-up included.
void BM_WholeRace2400(benchmark::State& state) {
  SeededRng rng(11);
  const RaceData def = cli::benchRace();
  long long ticks = 0;
  long long allocationsInTicks = 0;
  for (auto _ : state) {
    ZekraRecord horse = cli::benchHorse();
    RaceState race;
    SetUpRace(race, horse, def, rng);
    const long long before = allocations.load(std::memory_order_relaxed);
    while (!FinishRace(race)) RaceTick(race, rng);
    allocationsInTicks += allocations.load(std::memory_order_relaxed) - before;
    ticks += race.Tick;
    benchmark::DoNotOptimize(race.PlacesGiven);
  }
  state.counters["ticks_per_race"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
  state.counters["allocations_in_ticks"] = benchmark::Counter(
      static_cast<double>(allocationsInTicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRace2400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekra

BENCHMARK_MAIN();
