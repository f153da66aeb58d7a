#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/host.h"

namespace zekra {

// SDL's one music stream shared by the game's two players.
//
// Each player keeps its own URL; the stream belongs to the player that
// started a piece last, and only that player's stop silences it. Without a
// sound device, a soundfont or a readable file the players stay silent but
// keep their URLs: nothing here throws or waits for a device.
//
// SDL has one mixer per process, so only one SdlMusic opens it at a time; a
// second one made while the first lives is silent.
class SdlMusic {
 public:
  // Opens audio with the first existing of the General MIDI soundfonts the
  // game knows, the small TimGM6mb first: SDL2_mixer reads the soundfont
  // again for every MIDI piece it loads.
  SdlMusic();
  // The same with other candidate soundfonts, the first existing one used.
  explicit SdlMusic(const std::vector<std::string>& soundFonts);
  ~SdlMusic();
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  MediaPlayer& player(Player owner);
  // A device was opened.
  bool audible() const;
  // The soundfont in use; empty when none was found (MIDI pieces are then
  // silent) or nothing is audible.
  const std::string& soundFont() const;

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace zekra
