#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "sound/music.h"
#include "sound_sdl/sdl_music.h"

namespace zekra {
namespace {

std::string trackPath(Integer track) {
  return (std::filesystem::path(ZEKRA_SOUND_FOLDER) / TrackFile(track)).string();
}

// Switching a player from the piece it plays to another: SDL2_mixer reads
// the new file and, for MIDI, the whole soundfont before it starts, then the
// old piece is freed. The screen waits that long.
void BM_SetUrlNewPiece(benchmark::State& state) {
  SdlMusic music;
  MediaPlayer& ranch = music.player(Player::Ranch);
  const auto track = static_cast<Integer>(state.range(0));
  const std::string path = trackPath(track);
  const std::string before = trackPath(track == track::kRanch ? track::kTitle : track::kRanch);
  for (auto _ : state) {
    state.PauseTiming();
    ranch.setUrl(before);
    state.ResumeTiming();
    ranch.setUrl(path);
  }
  state.SetLabel(std::filesystem::path(path).filename().string() +
                 (music.audible() ? "" : " (no device)"));
}
BENCHMARK(BM_SetUrlNewPiece)
    ->DenseRange(1, 12)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The ranch's refresh: the same URL again and play, on a piece that plays.
void BM_RefreshPlayingPiece(benchmark::State& state) {
  SdlMusic music;
  MediaPlayer& ranch = music.player(Player::Ranch);
  const std::string path = trackPath(track::kRanch);
  ranch.setUrl(path);
  for (auto _ : state) {
    ranch.setUrl(path);
    ranch.play();
  }
}
BENCHMARK(BM_RefreshPlayingPiece)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zekra

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
