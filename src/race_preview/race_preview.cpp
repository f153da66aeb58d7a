/*
 * Parses the preview's command line and builds one race on the real race screen. The seeded
 * generator and the Qt host are made first, because the Game takes both by reference. The horse,
 * read from a file or made from the seed, is then registered for the week's race and copied into
 * the Game. The race screen's factory ties its settle signal to storing the horse as JSON and
 * emitting finished. show() must be called after construction to load the screen, set the race up
 * and display it.
 */
#include "race_preview/race_preview.h"

#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/race_horse.h"
#include "cli/record_json.h"
#include "ui/form_race.h"
#include "ui/qt_host.h"

namespace zekra::preview {

// Each known flag takes the next argument as its value. An unknown flag, or a flag with no value
// after it, throws BadInput. --seed and --week are required, and --pause-scale defaults to 1.0.
PreviewOptions ParsePreviewOptions(const std::vector<std::string>& arguments) {
  using cli::BadInput;
  PreviewOptions options;
  std::optional<std::uint64_t> seed;
  std::optional<Integer> week;
  std::optional<double> pauseScale;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const bool known = flag == "--seed" || flag == "--week" || flag == "--class" ||
                       flag == "--horse" || flag == "--screenshots" || flag == "--pause-scale";
    if (!known) throw BadInput("unexpected argument '" + flag + "' (" + kUsage + ")");
    // Example: for the arguments {"--seed"}, i is 0 and the size is 1, so this throws "--seed
    // needs a value".
    if (i + 1 == arguments.size()) throw BadInput(flag + " needs a value (" + kUsage + ")");
    // The pre-increment takes the value here, so the loop's own ++i goes on to the next flag.
    const std::string& value = arguments[++i];
    if (flag == "--seed") cli::setOnce(seed, flag, cli::parseSeed(value));
    if (flag == "--week") {
      cli::setOnce(week, flag,
                   static_cast<Integer>(cli::parseInteger(value, "week", -32768, 32767)));
    }
    if (flag == "--class") {
      cli::setOnce(options.horseClass, flag,
                   static_cast<Integer>(cli::parseInteger(value, "class", -1, 12)));
    }
    if (flag == "--horse") cli::setOnce(options.horseFile, flag, value);
    if (flag == "--screenshots") cli::setOnce(options.screenshotFolder, flag, value);
    if (flag == "--pause-scale") {
      // Hundredths, so the scale stays a plain decimal: 5 is 0.05.
      const long long hundredths = cli::parseInteger(value, "pause scale (hundredths)", 1, 100);
      // Example: "5" gives 5 / 100.0 = 0.05. The allowed range of 1..100 gives scales from 0.01 to
      // 1.0.
      cli::setOnce(pauseScale, flag, static_cast<double>(hundredths) / 100.0);
    }
  }
  if (!seed) throw BadInput(std::string("--seed is missing (") + kUsage + ")");
  if (!week) throw BadInput(std::string("--week is missing (") + kUsage + ")");
  options.seed = *seed;
  options.week = *week;
  options.pauseScale = pauseScale.value_or(1.0);
  return options;
}

RacePreview::RacePreview(const PreviewOptions& options, MediaPlayer& ranchPlayer,
                         MediaPlayer& racePlayer, const std::filesystem::path& dataFolder,
                         const std::filesystem::path& soundFolder)
    : rng_(std::make_unique<SeededRng>(options.seed)),
      host_(std::make_unique<ui::QtHost>(ranchPlayer, racePlayer)) {
  // The horse comes from the file when --horse is given, otherwise from the seed, the same seed
  // that drives rng_.
  horse_ = options.horseFile ? cli::readExistingRecord(*options.horseFile)
                             : cli::FoalOfSeed(options.seed);
  // A --class value overrides the horse's own Class, but only for the registration.
  raceOfWeek_ =
      cli::RegisterForRace(horse_, options.week, options.horseClass.value_or(horse_.Class));
  // game_ is declared after rng_ and host_, so it is destroyed before the two objects it refers
  // to.
  game_ = std::make_unique<Game>(*rng_, *host_, GamePaths{dataFolder, soundFolder});
  game_->MyZekra = horse_;
  host_->setPauseScale(options.pauseScale);
  // This factory runs each time the host loads FormRace, and each new screen gets its own settled
  // connection.
  host_->registerScreen(Screen::FormRace, [this] {
    auto screen = std::make_unique<ui::FormRace>(*game_);
    connect(screen.get(), &ui::FormRace::settled, this, [this] {
      // settledRecord_ is filled before finished is emitted, so main's handler can already print
      // it.
      settledRecord_ = cli::dumpShortest(cli::recordToJson(game_->MyZekra), 2);
      emit finished();
    });
    return screen;
  });
  connect(host_.get(), &ui::QtHost::gameEnded, this, [this] {
    // After a settle, settledRecord_ is no longer empty, so a later game end does not emit
    // finished a second time.
    if (settledRecord_.empty()) emit finished();
  });
}

RacePreview::~RacePreview() = default;

void RacePreview::show() {
  // As the weekly turn hands over to the race: the screen loads, the race is
  // set up, the ranch's music stops and the race screen shows.
  host_->loadScreen(Screen::FormRace);
  // The screen is loaded before the race is set up, and shown only after the ranch music stops.
  cli::SetUpRaceOfWeek(*game_, raceOfWeek_);
  host_->mediaPlayer(Player::Ranch).stop();
  host_->showScreen(Screen::FormRace, ShowMode::Modeless);
}

ui::FormRace* RacePreview::screen() const {
  // Returns null when the host has no FormRace view.
  return dynamic_cast<ui::FormRace*>(host_->view(Screen::FormRace));
}

}  // namespace zekra::preview
