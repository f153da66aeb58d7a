#include "sound_sdl/sdl_music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "sound/music.h"

namespace zekra {

namespace {

// The General MIDI soundfonts Debian installs, the small one first: SDL2_mixer
// reads the soundfont again for every MIDI piece it loads.
const std::vector<std::string> kGeneralMidiSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

// SDL has one mixer per process; the SdlMusic holding it is the only one
// that opens or closes it.
std::atomic<bool> mixerTaken{false};

std::string FirstExisting(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return {};
}

bool IsMidi(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".mid" || extension == ".midi" || extension == ".kar";
}

// FluidSynth takes any bytes for MIDI and only finds out while playing: a
// broken file would take the stream from the other player and end at once.
bool HasMidiHeader(const std::string& path) {
  char head[4] = {};
  std::ifstream(path, std::ios::binary).read(head, sizeof head);
  return std::string_view(head, sizeof head) == "MThd";
}

struct FreeMusic {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, FreeMusic>;

}  // namespace

struct SdlMusic::Stream {
  // One of the game's players: its URL, and the piece loaded for it.
  class Channel final : public MediaPlayer {
   public:
    explicit Channel(Stream& stream) : stream_(stream) {}
    void setUrl(const std::string& path) override;
    const std::string& url() const override { return url_; }
    void play() override;
    void stop() override;
    void fastReverse() override;
    // Frees the loaded piece, silencing the stream first if it plays it.
    void unload();

   private:
    // This player's piece is in the stream and has not ended.
    bool sounding() const;
    // Plays the loaded piece from its beginning, taking the stream.
    void start();
    MusicPtr load(const std::string& path) const;

    Stream& stream_;
    std::string url_;
    // url_'s piece, loaded when the URL was set; null when it could not be.
    MusicPtr music_;
  };

  bool holdsMixer = false;
  bool audioStarted = false;
  bool audible = false;
  std::string soundFont;
  // The player whose piece SDL's stream played last; null once stopped.
  Channel* owner = nullptr;
  Channel ranch{*this};
  Channel race{*this};
};

void SdlMusic::Stream::Channel::setUrl(const std::string& path) {
  if (path.empty()) {
    unload();
    url_.clear();
    return;
  }
  // The same URL again leaves a piece that is still sounding alone: the
  // screens point a player at its track again on refreshes, and a restart
  // would be heard. A piece that was stopped, had ended or lost the stream to
  // the other player starts again from its beginning, as a new URL does.
  if (path == url_ && sounding()) return;
  if (path != url_ || !music_) {
    MusicPtr next = load(path);  // the old piece plays on while the new one loads
    unload();
    music_ = std::move(next);
    url_ = path;
  }
  start();
}

void SdlMusic::Stream::Channel::play() {
  // Playing on is what play asks of a piece already playing: the ranch theme
  // must not restart at every refresh of the ranch.
  if (url_.empty() || sounding()) return;
  start();
}

void SdlMusic::Stream::Channel::stop() {
  // The other player's piece, if it took the stream, plays on.
  if (stream_.owner != this) return;
  Mix_HaltMusic();
  stream_.owner = nullptr;
}

void SdlMusic::Stream::Channel::fastReverse() {
  // FluidSynth cannot seek, so a MIDI piece goes on where it is; SDL2_mixer
  // only records the error.
  if (sounding()) Mix_RewindMusic();
}

void SdlMusic::Stream::Channel::unload() {
  stop();
  music_.reset();
}

bool SdlMusic::Stream::Channel::sounding() const {
  return stream_.owner == this && Mix_PlayingMusic() != 0;
}

void SdlMusic::Stream::Channel::start() {
  if (!music_) return;
  const int loops = PlaysOnce(url_) ? 0 : -1;  // 0: once; -1: until stopped
  if (Mix_PlayMusic(music_.get(), loops) == 0) {
    stream_.owner = this;
  } else {
    std::fprintf(stderr, "zekra: cannot play %s: %s\n", url_.c_str(), Mix_GetError());
    if (Mix_PlayingMusic() == 0) stream_.owner = nullptr;
  }
}

MusicPtr SdlMusic::Stream::Channel::load(const std::string& path) const {
  if (!stream_.audible) return nullptr;
  const auto refuse = [&path](const char* why) {
    std::fprintf(stderr, "zekra: cannot load %s: %s\n", path.c_str(), why);
    return nullptr;
  };
  // SDL2_mixer crashes on a folder named like a MIDI file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return refuse("not a file");
  if (IsMidi(path)) {
    // Without a soundfont of ours SDL2_mixer would look for one itself,
    // perhaps a large one that takes seconds to read for every piece.
    if (stream_.soundFont.empty()) return nullptr;
    if (!HasMidiHeader(path)) return refuse("not a Standard MIDI File");
  }
  MusicPtr music(Mix_LoadMUS(path.c_str()));
  if (!music) refuse(Mix_GetError());
  return music;
}

SdlMusic::SdlMusic() : SdlMusic(kGeneralMidiSoundFonts) {}

SdlMusic::SdlMusic(const std::vector<std::string>& soundFonts)
    : stream_(std::make_unique<Stream>()) {
  Stream& s = *stream_;
  if (mixerTaken.exchange(true)) {
    std::fprintf(stderr, "zekra: another SdlMusic holds SDL's mixer; this one is silent\n");
    return;
  }
  s.holdsMixer = true;
  // SDL would turn SIGINT and SIGTERM into events nobody reads: the game
  // would no longer end when the desktop or a terminal asks it to.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "zekra: no sound (%s); the music is silent\n", SDL_GetError());
    return;
  }
  s.audioStarted = true;
  // A decoder that cannot be loaded only leaves its pieces silent.
  Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    std::fprintf(stderr, "zekra: no sound device (%s); the music is silent\n", Mix_GetError());
    return;
  }
  s.audible = true;
  s.soundFont = FirstExisting(soundFonts);
  if (s.soundFont.empty()) {
    std::fprintf(stderr, "zekra: no General MIDI soundfont found; MIDI pieces are silent\n");
  }
  Mix_SetSoundFonts(s.soundFont.empty() ? nullptr : s.soundFont.c_str());
}

SdlMusic::~SdlMusic() {
  Stream& s = *stream_;
  if (s.audible) {
    s.ranch.unload();
    s.race.unload();
    Mix_SetSoundFonts(nullptr);
    Mix_CloseAudio();
  }
  if (s.audioStarted) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (s.holdsMixer) mixerTaken = false;
}

MediaPlayer& SdlMusic::player(Player owner) {
  return owner == Player::Race ? stream_->race : stream_->ranch;
}

bool SdlMusic::audible() const { return stream_->audible; }

const std::string& SdlMusic::soundFont() const { return stream_->soundFont; }

}  // namespace zekra
