#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "sound_sdl/sdl_music.h"

namespace zekra {
namespace {

// start.mp3 decoded the way the game plays it, through SDL2_mixer: about a
// second of sound (tests/sound/music_files.sh checks the MIDI pieces).
TEST(StartJingle, DecodesToAboutASecondOfSound) {
  SdlMusic music;  // opens the device, whose format the decoded sound takes
  ASSERT_TRUE(music.audible());
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  ASSERT_EQ(format, AUDIO_S16SYS);

  const std::filesystem::path file = std::filesystem::path(ZEKRA_SOUND_FOLDER) / "start.mp3";
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()),
                                                               Mix_FreeChunk);
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));

  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  const double seconds = static_cast<double>(samples.size()) / static_cast<double>(channels) / rate;
  EXPECT_GT(peak, 100) << "silent";
  EXPECT_GE(seconds, 0.7);
  EXPECT_LE(seconds, 1.5);
}

}  // namespace
}  // namespace zekra
