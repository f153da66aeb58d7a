#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "state/rng.h"

namespace zekra {
class SdlMusic;
}

namespace zekra::ui {
class QtHost;
}

namespace zekra::app {

struct AppOptions {
  std::optional<std::uint64_t> seed;          // replays a game; the clock otherwise
  std::optional<std::filesystem::path> data;  // the data root; the user's by default
  double pauseScale = 1.0;
  // Ends once the first window is on the screen (the title page or the
  // resume question), saying how long that took: a check that the installed
  // game starts.
  bool smoke = false;
};

inline constexpr const char* kUsage =
    "usage: zekra [--seed N] [--data DIR] [--pause-scale H] [--smoke]";

// Throws std::invalid_argument with a message on anything it cannot take.
AppOptions ParseAppOptions(const std::vector<std::string>& arguments);

// The game with its windows: the generator, the Qt host with every screen,
// the music, and the game itself. `start` runs the start-up; the program
// should end when `ended` is emitted: the main screen has unloaded and no
// message is left open (a last save that failed is read first).
class ZekraApp final : public QObject {
  Q_OBJECT

 public:
  ZekraApp(const AppOptions& options, MediaPlayer& ranchPlayer, MediaPlayer& racePlayer);
  ~ZekraApp() override;
  ZekraApp(const ZekraApp&) = delete;
  ZekraApp& operator=(const ZekraApp&) = delete;

  void start();
  Game& game() { return *game_; }
  ui::QtHost& host() { return *host_; }

 signals:
  void ended();

 private:
  void endOnceNothingWaits();

  std::unique_ptr<SeededRng> rng_;
  std::unique_ptr<ui::QtHost> host_;
  std::unique_ptr<Game> game_;
};

}  // namespace zekra::app
