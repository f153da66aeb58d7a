// zekra-race-preview: one race on the race screen, for trying the screen
// before the rest of the game has its windows.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "race_preview/race_preview.h"
#include "race_preview/screenshot_tour.h"
#include "sound_sdl/sdl_music.h"
#include "ui/game_folders.h"
#include "ui/japanese.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(given[i].toStdString());

  zekra::preview::PreviewOptions options;
  try {
    options = zekra::preview::ParsePreviewOptions(arguments);
  } catch (const zekra::cli::BadInput& bad) {
    std::cerr << "zekra-race-preview: " << bad.what() << '\n';
    return 2;
  }
  zekra::ui::UseJapanese(application);
  QApplication::setQuitOnLastWindowClosed(false);

  // The preview keeps nothing: quitting autosaves into a folder of its own.
  QTemporaryDir dataFolder;
  if (!dataFolder.isValid()) {
    std::cerr << "zekra-race-preview: cannot make a temporary folder\n";
    return 1;
  }
  // Silent, and harmless, where there is no sound device.
  zekra::SdlMusic music;
  zekra::MediaPlayer& ranchPlayer = music.player(zekra::Player::Ranch);
  zekra::MediaPlayer& racePlayer = music.player(zekra::Player::Race);
  std::unique_ptr<zekra::preview::RacePreview> preview;
  try {
    preview = std::make_unique<zekra::preview::RacePreview>(options, ranchPlayer, racePlayer,
                                                            dataFolder.path().toStdString(),
                                                            zekra::ui::FindSoundFolder());
  } catch (const zekra::cli::BadInput& bad) {
    std::cerr << "zekra-race-preview: " << bad.what() << '\n';
    return 2;
  }

  int status = 0;
  QObject::connect(preview.get(), &zekra::preview::RacePreview::finished, &application, [&] {
    if (!preview->settledRecord().empty()) std::cout << preview->settledRecord() << '\n';
    // exit, not quit: Qt's quit first closes the windows left, and a close
    // event on a screen is the player's close box with its question.
    QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
  });
  std::unique_ptr<zekra::preview::ScreenshotTour> tour;
  if (options.screenshotFolder) {
    tour = std::make_unique<zekra::preview::ScreenshotTour>(
        *preview, QString::fromStdString(*options.screenshotFolder));
    QObject::connect(tour.get(), &zekra::preview::ScreenshotTour::failed, &application,
                     [&](const QString& message) {
                       std::cerr << "zekra-race-preview: " << message.toStdString() << '\n';
                       status = 1;
                       QCoreApplication::exit(1);
                     });
  }
  preview->show();
  if (tour) tour->start();
  const int exitCode = QApplication::exec();
  std::cout.flush();
  return status != 0 ? status : exitCode;
}
