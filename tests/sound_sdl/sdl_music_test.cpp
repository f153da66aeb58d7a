/*
 * Exercises SdlMusic against SDL2_mixer's single music stream, which the ranch and race
 * MediaPlayers share; the player that last started a piece owns the stream. Tests observe the
 * stream through Mix_PlayingMusic, the music position and the duration. They use generated WAV
 * tones, whose lengths differ, so the duration shows which piece is loaded and the position shows
 * whether it restarted. Fixture tests first assert that the device opened. Tests that need MIDI
 * skip when no General MIDI soundfont was found. Other tests cover how the soundfont is chosen,
 * signal handling, a missing audio driver, and a second SdlMusic created while the first is alive.
 */
#include "sound_sdl/sdl_music.h"

#include <SDL_mixer.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace zekra {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A macro not defined in this file; it names the folder holding the game's sound files.
const std::filesystem::path kSoundFolder = ZEKRA_SOUND_FOLDER;
const std::string kTimGm6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string soundFile(const char* name) { return (kSoundFolder / name).string(); }

// SDL's dummy device consumes the stream in real time, so what the stream
// does shows after a wait.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
  // Polls every 5 ms. Returning false after the limit lets an ASSERT on the result fail instead of
  // hanging.
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

bool streamPlaying() { return Mix_PlayingMusic() != 0; }
double position() { return Mix_GetMusicPosition(nullptr); }
// Tone lengths differ between tests, so the duration identifies which tone the stream holds.
double duration() { return Mix_MusicDuration(nullptr); }

// A tone of the given length as a 16-bit mono WAV file. Unlike MIDI, WAV
// music tells its position and length, which shows which piece the stream
// plays and whether it started again.
std::string toneFile(const testing::TemporaryFolder& folder, const std::string& name,
                     double seconds) {
  constexpr std::uint32_t kRate = 22050;
  // Example: 2 seconds at 22050 Hz gives 44100 frames, which is 88200 data bytes at 2 bytes per
  // mono frame.
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::string bytes;
  // Writes size bytes of value, low byte first, as WAV headers require.
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bytes += "RIFF";
  // The RIFF size counts the 36 header bytes after this field plus the sample data.
  put(36 + frames * 2, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  // Byte rate is 22050 frames times 2 bytes. The next fields give a block align of 2 and 16 bits
  // per sample.
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A 440 Hz sine with amplitude 8000, well inside the int16 range of ±32767.
    const auto sample =
        static_cast<std::int16_t>(8000.0 * std::sin(2 * std::numbers::pi * 440 * t));
    // The uint16 cast keeps the two's-complement bits of negative samples for put.
    put(static_cast<std::uint16_t>(sample), 2);
  }
  folder.write(name, bytes);
  return (folder / name).string();
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  // Keeps only the pointer to name, so the name must outlive the object; the callers pass string
  // literals. The old value is saved so that the destructor restores it, or unsets the variable if
  // it was absent before.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SdlMusicTest : public ::testing::Test {
 protected:
  // Every fixture test depends on an open device, so a failure here stops the test before it can
  // pass for the wrong reason.
  void SetUp() override { ASSERT_TRUE(music.audible()) << "SDL_AUDIODRIVER=dummy opens a device"; }

  SdlMusic music;
  // These references bind to players of music, which is declared above them and therefore
  // constructed first.
  MediaPlayer& ranch = music.player(Player::Ranch);
  MediaPlayer& race = music.player(Player::Race);
  testing::TemporaryFolder folder;
};

TEST(SdlMusic, OpensTheDeviceWithTheSmallGeneralMidiSoundFont) {
  SdlMusic music;
  EXPECT_TRUE(music.audible());
  // Without that file on the system, only the audible check is meaningful.
  if (!std::filesystem::exists(kTimGm6mb)) GTEST_SKIP() << "TimGM6mb is not installed";
  EXPECT_EQ(music.soundFont(), kTimGm6mb);
}

TEST(SdlMusic, LeavesTheEndingSignalsToTheProgram) {
  SdlMusic music;
  ASSERT_TRUE(music.audible());
  // A terminal's Ctrl+C and the desktop's SIGTERM must still end the game.
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction handling = {};
    // A null new action makes sigaction only read the current disposition.
    ASSERT_EQ(sigaction(signal, nullptr, &handling), 0);
    EXPECT_EQ(handling.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

TEST(SdlMusic, TakesTheFirstSoundFontThatExists) {
  testing::TemporaryFolder folder;
  folder.write("a.sf2", "a");
  folder.write("b.sf2", "b");
  std::filesystem::create_directory(folder / "folder.sf2");
  const std::string a = (folder / "a.sf2").string();
  const std::string b = (folder / "b.sf2").string();
  const std::string missing = (folder / "missing.sf2").string();
  const std::string notAFile = (folder / "folder.sf2").string();
  struct Case {
    std::vector<std::string> candidates;
    std::string chosen;
  };
  // The cases show that list order wins, not the name; that a missing file is skipped; that a
  // directory does not count as a file; and that an empty result comes when nothing usable exists.
  for (const Case& c : std::vector<Case>{{{a, b}, a},
                                         {{missing, b, a}, b},
                                         {{notAFile, a}, a},
                                         {{missing, notAFile}, ""},
                                         {{}, ""}}) {
    SdlMusic music(c.candidates);
    EXPECT_EQ(music.soundFont(), c.chosen) << ::testing::PrintToString(c.candidates);
  }
}

TEST_F(SdlMusicTest, UrlIsWhatWasSetWhateverBecameOfIt) {
  // setUrl records the URL even when it is missing, broken, a directory or empty; url() reports it
  // back unchanged.
  folder.write("broken.mid", "not a MIDI file");
  std::filesystem::create_directory(folder / "牧場");
  for (const std::string& url :
       {soundFile("bgm1.mid"), soundFile("start.mp3"), (folder / "missing.mid").string(),
        (folder / "broken.mid").string(), (folder / "牧場").string(), std::string()}) {
    for (MediaPlayer* player : {&ranch, &race}) {
      player->setUrl(url);
      EXPECT_EQ(player->url(), url);
    }
  }
}

TEST_F(SdlMusicTest, ANewUrlStartsItsPieceAndTheEmptyUrlStopsIt) {
  // The first piece is MIDI and cannot play without a soundfont.
  if (music.soundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont";
  ranch.setUrl(soundFile("bgm1.mid"));
  EXPECT_TRUE(streamPlaying());
  ranch.setUrl(toneFile(folder, "tone.wav", 2));
  EXPECT_TRUE(streamPlaying());
  // A length of 2 s shows that the tone has replaced the MIDI piece in the stream.
  EXPECT_DOUBLE_EQ(duration(), 2.0);
  ranch.setUrl("");
  EXPECT_FALSE(streamPlaying());
  EXPECT_EQ(ranch.url(), "");
}

TEST_F(SdlMusicTest, PlayAndTheSameUrlLeaveAPlayingPieceWhereItIs) {
  const std::string tone = toneFile(folder, "tone.wav", 4);
  ranch.setUrl(tone);
  // After waiting 0.4 s into the piece, a restart shows up as a position below 0.4.
  ASSERT_TRUE(waitFor([] { return position() >= 0.4; }));
  ranch.play();
  ranch.setUrl(tone);
  EXPECT_TRUE(streamPlaying());
  EXPECT_GE(position(), 0.4);
}

TEST_F(SdlMusicTest, StopThenPlayOrTheSameUrlStartsFromTheBeginning) {
  const std::string tone = toneFile(folder, "tone.wav", 4);
  // Runs once restarting with play and once restarting by setting the same URL.
  for (const bool byUrl : {false, true}) {
    ranch.setUrl(tone);
    ASSERT_TRUE(waitFor([] { return position() >= 0.4; }));
    ranch.stop();
    EXPECT_FALSE(streamPlaying());
    // stop silences the stream but keeps the URL.
    EXPECT_EQ(ranch.url(), tone);
    if (byUrl) {
      ranch.setUrl(tone);
    } else {
      ranch.play();
    }
    EXPECT_TRUE(streamPlaying());
    EXPECT_LT(position(), 0.4) << (byUrl ? "setUrl" : "play");
    // Clearing the URL makes the next iteration's setUrl a fresh start.
    ranch.setUrl("");
  }
}

TEST_F(SdlMusicTest, FastReverseRewindsWhatTheOwnerPlays) {
  ranch.setUrl(toneFile(folder, "tone.wav", 4));
  ASSERT_TRUE(waitFor([] { return position() >= 0.4; }));
  // The race player owns nothing in the stream, so its rewind must leave the ranch piece alone.
  race.fastReverse();  // not the race player's piece
  EXPECT_GE(position(), 0.4);
  ranch.fastReverse();
  EXPECT_TRUE(streamPlaying());
  EXPECT_LT(position(), 0.4);

  // FluidSynth cannot rewind: the MIDI piece plays on.
  if (music.soundFont().empty()) return;
  ranch.setUrl(soundFile("samba.mid"));
  ranch.fastReverse();
  EXPECT_TRUE(streamPlaying());
}

TEST_F(SdlMusicTest, OneShotsPlayOnceAndBackgroundsLoop) {
  ranch.setUrl(soundFile("start.mp3"));
  EXPECT_TRUE(streamPlaying());
  // start.mp3 is a one-shot, so the stream ends by itself within the 5 s wait.
  EXPECT_TRUE(waitFor([] { return !streamPlaying(); })) << "the start jingle ends by itself";
  ranch.play();  // an ended piece starts again
  EXPECT_TRUE(streamPlaying());

  // A piece much shorter than the wait goes round and round.
  ranch.setUrl(toneFile(folder, "short.wav", 0.2));
  // One second is five lengths of the 0.2 s tone, so the stream is still playing only if the tone
  // loops.
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(streamPlaying());
}

TEST_F(SdlMusicTest, TheStreamBelongsToThePlayerThatStartedLast) {
  const std::string ranchTone = toneFile(folder, "ranch.wav", 3);
  const std::string raceTone = toneFile(folder, "race.wav", 2);
  ranch.setUrl(ranchTone);
  race.setUrl(raceTone);
  // race started last, so the stream holds its 2 s tone.
  EXPECT_DOUBLE_EQ(duration(), 2.0);

  // Stopping the player whose piece was displaced leaves the other's alone.
  ASSERT_TRUE(waitFor([] { return position() >= 0.4; }));
  // ranch's piece was already displaced, so neither this stop nor the empty URL may touch race's
  // tone.
  ranch.stop();
  ranch.setUrl("");
  EXPECT_TRUE(streamPlaying());
  EXPECT_DOUBLE_EQ(duration(), 2.0);
  EXPECT_GE(position(), 0.4);
  EXPECT_EQ(race.url(), raceTone);

  // A URL set, or play for a piece that is not in the stream, takes it.
  ranch.setUrl(ranchTone);
  EXPECT_DOUBLE_EQ(duration(), 3.0);
  // play from a player whose piece is not in the stream reloads that piece.
  race.play();
  EXPECT_DOUBLE_EQ(duration(), 2.0);
  ranch.play();
  EXPECT_DOUBLE_EQ(duration(), 3.0);
  // race no longer owns the stream, so this stop changes nothing.
  race.stop();
  EXPECT_TRUE(streamPlaying());
  ranch.stop();
  EXPECT_FALSE(streamPlaying());
  EXPECT_EQ(ranch.url(), ranchTone);
  EXPECT_EQ(race.url(), raceTone);
}

TEST_F(SdlMusicTest, MissingOrBrokenFilesAreSilentAndLeaveTheOtherPlayerAlone) {
  // The race tone is the piece whose survival each case checks.
  race.setUrl(toneFile(folder, "race.wav", 2));
  folder.write("broken.mid", "not a MIDI file");
  // 4096 zero bytes are not a valid MP3.
  folder.write("broken.mp3", std::string(4096, '\0'));
  std::filesystem::create_directory(folder / "folder.mid");
  for (const char* name :
       {"missing.mid", "missing.mp3", "broken.mid", "broken.mp3", "folder.mid"}) {
    const std::string url = (folder / name).string();
    ranch.setUrl(url);
    ranch.play();
    ranch.fastReverse();
    ranch.stop();
    EXPECT_EQ(ranch.url(), url);
    EXPECT_TRUE(streamPlaying()) << name;
    // After every operation on the bad file, race's 2 s tone is still the piece in the stream.
    EXPECT_DOUBLE_EQ(duration(), 2.0) << name;
  }
}

TEST(SdlMusic, WithoutASoundFontMidiIsSilentAndTheMp3Plays) {
  testing::TemporaryFolder folder;
  // The only candidate is missing, so no soundfont is chosen.
  SdlMusic music({(folder / "missing.sf2").string()});
  ASSERT_TRUE(music.audible());
  EXPECT_EQ(music.soundFont(), "");
  MediaPlayer& ranch = music.player(Player::Ranch);
  // SDL2_mixer would otherwise find a soundfont of its own.
  ranch.setUrl(soundFile("bgm1.mid"));
  ranch.play();
  // With no soundfont chosen, MIDI stays silent even after play.
  EXPECT_FALSE(streamPlaying());
  EXPECT_EQ(ranch.url(), soundFile("bgm1.mid"));
  ranch.setUrl(soundFile("start.mp3"));
  EXPECT_TRUE(streamPlaying());
}

TEST(SdlMusic, WithoutADeviceNothingFailsOrWaits) {
  // An unknown driver name makes opening the device fail.
  const ScopedEnvironment noDevice("SDL_AUDIODRIVER", "zekra-no-such-driver");
  const auto begin = Clock::now();
  SdlMusic music;
  EXPECT_FALSE(music.audible());
  EXPECT_EQ(music.soundFont(), "");
  for (const Player owner : {Player::Ranch, Player::Race}) {
    MediaPlayer& player = music.player(owner);
    for (const char* name : {"bgm1.mid", "start.mp3", "missing.mid"}) {
      player.setUrl(soundFile(name));
      player.play();
      player.fastReverse();
      EXPECT_EQ(player.url(), soundFile(name));
      player.stop();
      EXPECT_EQ(player.url(), soundFile(name));
    }
  }
  EXPECT_FALSE(streamPlaying());
  // Under one second overall shows that nothing retried or waited on the missing device.
  EXPECT_LT(Clock::now() - begin, 1s);
}

TEST(SdlMusic, ASecondOneWhileTheFirstLivesIsSilent) {
  SdlMusic first;
  ASSERT_TRUE(first.audible());
  first.player(Player::Ranch).setUrl(soundFile("start.mp3"));
  {
    SdlMusic second;
    // Only one SdlMusic at a time opens the device; the second reports that it is not audible.
    EXPECT_FALSE(second.audible());
    second.player(Player::Ranch).stop();
  }
  // The second one closed nothing of the first's.
  EXPECT_TRUE(streamPlaying());
  testing::TemporaryFolder folder;
  first.player(Player::Race).setUrl(toneFile(folder, "tone.wav", 2));
  EXPECT_DOUBLE_EQ(duration(), 2.0);
}

}  // namespace
}  // namespace zekra
