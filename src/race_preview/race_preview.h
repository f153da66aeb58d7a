#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "state/host.h"
#include "state/integer_math.h"
#include "state/rng.h"

namespace zekra::ui {
class FormRace;
class QtHost;
}  // namespace zekra::ui

namespace zekra::preview {

struct PreviewOptions {
  std::uint64_t seed = 0;
  Integer week = 0;
  std::optional<Integer> horseClass;
  std::optional<std::string> horseFile;
  std::optional<std::string> screenshotFolder;
  double pauseScale = 1.0;
};

inline constexpr const char* kUsage =
    "usage: zekra-race-preview --seed N --week W [--class C] [--horse FILE] "
    "[--screenshots DIR] [--pause-scale X]";

// Throws cli::BadInput on anything it cannot take.
PreviewOptions ParsePreviewOptions(const std::vector<std::string>& arguments);

// One race on the real race screen, made as `zekra-cli race` makes it: the
// foal of the seed (or the horse file) registered for the week's race, the
// race set up with a generator of the same seed. "牧場へ" settles it; the
// settled horse is then kept as `zekra-cli record dump` prints it.
class RacePreview final : public QObject {
  Q_OBJECT

 public:
  RacePreview(const PreviewOptions& options, MediaPlayer& ranchPlayer, MediaPlayer& racePlayer,
              const std::filesystem::path& dataFolder, const std::filesystem::path& soundFolder);
  ~RacePreview() override;
  RacePreview(const RacePreview&) = delete;
  RacePreview& operator=(const RacePreview&) = delete;

  // Sets the race up and shows the race screen.
  void show();

  Game& game() { return *game_; }
  ui::QtHost& host() { return *host_; }
  // The race screen while it is loaded.
  ui::FormRace* screen() const;
  // The settled horse as JSON text; empty until "牧場へ" ran.
  const std::string& settledRecord() const { return settledRecord_; }

 signals:
  // The race was settled, or the player quit the game from the race screen.
  void finished();

 private:
  std::unique_ptr<SeededRng> rng_;
  std::unique_ptr<ui::QtHost> host_;
  std::unique_ptr<Game> game_;
  ZekraRecord horse_;
  RaceData raceOfWeek_;
  std::string settledRecord_;
};

}  // namespace zekra::preview
