// The race screen keeping up with the race: a 16-runner race shown on the
// real screen (offscreen) at full speed, from the first tick to the first
// place, the introduction's pauses shortened and left out.
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/game.h"
#include "race_preview/race_preview.h"
#include "ui/form_race.h"
#include "ui/japanese.h"
#include "ui/silent_player.h"

namespace zekra {
namespace {

using Clock = std::chrono::steady_clock;

// 日本ダービー, 2400 m with sixteen runners, for a horse of class 5.
preview::PreviewOptions derby(std::uint64_t seed) {
  preview::PreviewOptions options;
  options.seed = seed;
  options.week = 43;
  options.horseClass = 5;
  options.pauseScale = 0.01;
  return options;
}

void BM_RaceScreenAtFullSpeed(benchmark::State& state) {
  double ticks = 0;
  double seconds = 0;
  double screenNanoseconds = 0;
  double rendered = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    QTemporaryDir data;
    ui::SilentPlayer ranch;
    ui::SilentPlayer race;
    preview::RacePreview shown(derby(seed++), ranch, race, data.path().toStdString(), "Sound");
    shown.show();
    ui::FormRace& screen = *shown.screen();
    const RaceState& running = *shown.game().Race;

    Clock::time_point firstTick;
    long long renderedBefore = 0;
    long long ticksBefore = 0;
    QEventLoop untilFirstPlace;
    // Connected after the screen's own handler, so it sees each tick done.
    QObject::connect(&screen.tickTimer(), &ui::CadenceTimer::timeout, &untilFirstPlace, [&] {
      if (running.Tick == 1) {
        firstTick = Clock::now();
        renderedBefore = screen.renderNanoseconds();
        ticksBefore = screen.ticksRendered();
      }
      if (running.PlacesGiven >= 1) untilFirstPlace.quit();
    });
    screen.startButton().click();
    if (running.PlacesGiven == 0) untilFirstPlace.exec();
    const std::chrono::duration<double> wall = Clock::now() - firstTick;
    const double raceTicks = running.Tick - 1;
    state.SetIterationTime(wall.count());
    ticks += raceTicks;
    seconds += wall.count();
    screenNanoseconds += static_cast<double>(screen.renderNanoseconds() - renderedBefore);
    rendered += static_cast<double>(screen.ticksRendered() - ticksBefore);
    state.counters["runners"] = static_cast<double>(running.runners());
  }
  state.counters["ticks_per_second"] = ticks / seconds;
  state.counters["screen_ms_per_tick"] = screenNanoseconds / rendered / 1e6;
}
BENCHMARK(BM_RaceScreenAtFullSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zekra

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  zekra::ui::UseJapanese(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
