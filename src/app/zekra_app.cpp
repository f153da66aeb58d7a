/*
 * Turns the command line into options and builds the running game around them. ZekraApp owns the
 * generator, the Qt host and the game; the game is made last because it takes references to the
 * other two. `start` runs the start-up inside a screen handler. When the host reports that the
 * game ended, a zero-delay timer defers the check, and `endOnceNothingWaits` then looks again
 * every 20 ms until the host has nothing waiting, and only then emits `ended`.
 */
#include "app/zekra_app.h"

#include <QTimer>
#include <charconv>
#include <stdexcept>

#include "ranch/start_up.h"
#include "ui/game_folders.h"
#include "ui/game_screens.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"

namespace zekra::app {

namespace {

// Delay between two looks at whether the host still waits. It is short enough that the program
// ends soon after the last message closes.
constexpr int kLookAgainMs = 20;

template <typename Number>
Number parseNumber(const std::string& text, const std::string& what, Number low, Number high) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects empty text, a parse error, trailing characters such as "12x", and values outside
  // low..high. from_chars takes no leading '+' or space, so " 5" fails as well, and an unsigned
  // target refuses "-1".
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
    throw std::invalid_argument(what + " must be a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high) + ", not '" + text + "'");
  }
  return value;
}

}  // namespace

AppOptions ParseAppOptions(const std::vector<std::string>& arguments) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--smoke") {
      options.smoke = true;
      continue;
    }
    // Any other word is rejected with the usage text, including a value given without its flag.
    if (flag != "--seed" && flag != "--data" && flag != "--pause-scale") {
      throw std::invalid_argument("unexpected argument '" + flag + "' (" + kUsage + ")");
    }
    // A value flag given as the last word has nothing to read.
    if (i + 1 == arguments.size()) {
      throw std::invalid_argument(flag + " needs a value (" + kUsage + ")");
    }
    // The ++i consumes the value, so a value is never taken as a flag. A repeated flag simply
    // overwrites the earlier value.
    const std::string& value = arguments[++i];
    if (flag == "--seed") {
      // The whole 64-bit range is allowed, 0 included; the optional stays empty only when --seed
      // is absent.
      options.seed = parseNumber<std::uint64_t>(value, "--seed", 0, UINT64_MAX);
    } else if (flag == "--data") {
      options.data = std::filesystem::path(value);
    } else {
      // Hundredths, so the scale stays a plain decimal: 5 is 0.05.
      options.pauseScale = parseNumber<int>(value, "--pause-scale", 1, 100) / 100.0;
    }
  }
  return options;
}

// rng_ and host_ are built in the initialiser list, before the body makes game_ from references to
// both.
ZekraApp::ZekraApp(const AppOptions& options, MediaPlayer& ranchPlayer, MediaPlayer& racePlayer)
    : rng_(std::make_unique<SeededRng>(options.seed ? SeededRng(*options.seed)
                                                    : SeededRng::fromClock())),
      host_(std::make_unique<ui::QtHost>(ranchPlayer, racePlayer)) {
  // --data replaces only the data folder; the sound folder still comes from ui::FindSoundFolder.
  GamePaths paths = GamePaths::forUser(ui::FindSoundFolder());
  if (options.data) paths.dataFolder = *options.data;
  game_ = std::make_unique<Game>(*rng_, *host_, paths);
  host_->setPauseScale(options.pauseScale);
  // Screens are registered only once game_ exists, since each is tied to it.
  ui::RegisterGameScreens(*host_, *game_);
  // Looked at once the handler that ended the game has returned: its
  // message about a failed last save may still follow.
  connect(host_.get(), &ui::QtHost::gameEnded, this,
          [this] { QTimer::singleShot(0, this, &ZekraApp::endOnceNothingWaits); });
}

// Defaulted here rather than in the header, where QtHost is only forward-declared and unique_ptr
// could not delete it.
ZekraApp::~ZekraApp() = default;

void ZekraApp::endOnceNothingWaits() {
  // While a message is still open, the check runs again after kLookAgainMs instead of ending under
  // it.
  if (host_->waiting()) {
    QTimer::singleShot(kLookAgainMs, this, &ZekraApp::endOnceNothingWaits);
    return;
  }
  emit ended();
}

void ZekraApp::start() {
  ui::RunHandler(*host_, *game_, [this] { StartUp(*game_); });
}

}  // namespace zekra::app
