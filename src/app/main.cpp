// zekra: the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/zekra_app.h"
#include "sound_sdl/sdl_music.h"
#include "ui/app_icon.h"
#include "ui/game_folders.h"
#include "ui/japanese.h"

namespace {

// The first window the window system has put on the screen: the title page,
// or the question whether to resume a horse left from the last time.
QWidget* shownWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()) {
      return window;
    }
  }
  return nullptr;
}

long residentKibibytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceLaunch;
  sinceLaunch.start();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zekra"));
  // Ties the windows to the menu entry, and so to its icon, on Wayland.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.zekra.Zekra"));
  QApplication::setWindowIcon(zekra::ui::AppIcon());
  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(given[i].toStdString());
  zekra::app::AppOptions options;
  try {
    options = zekra::app::ParseAppOptions(arguments);
  } catch (const std::invalid_argument& bad) {
    std::cerr << "zekra: " << bad.what() << '\n';
    return 2;
  }
  zekra::ui::UseJapanese(application);
  // The game ends when its main screen unloads, not when its last window
  // closes: a race or a foal screen may be the only window shown.
  QApplication::setQuitOnLastWindowClosed(false);

  zekra::SdlMusic music;  // silent, and harmless, without a sound device
  zekra::app::ZekraApp game(options, music.player(zekra::Player::Ranch),
                            music.player(zekra::Player::Race));
  // exit, not quit: Qt's quit first closes the windows left, and a close
  // event on a screen is the player's close box with its question.
  QObject::connect(&game, &zekra::app::ZekraApp::ended, &application,
                   [] { QCoreApplication::exit(0); });
  // The start-up asks its question from inside the event loop.
  QTimer::singleShot(0, &game, [&game] { game.start(); });
  QTimer smokeWatch;
  if (options.smoke) {
    QObject::connect(&smokeWatch, &QTimer::timeout, &application, [&] {
      QWidget* shown = shownWindow();
      if (!shown) return;
      smokeWatch.stop();
      std::cout << "zekra: " << shown->windowTitle().toStdString() << " shown after "
                << sinceLaunch.elapsed() << " ms, " << residentKibibytes() / 1024
                << " MiB resident\n"
                << "zekra: music " << game.game().paths.soundFolder.string() << "\n"
                << "zekra: manual " << zekra::ui::FindManual().string() << std::endl;
      QCoreApplication::exit(0);
    });
    smokeWatch.start(5);
  }
  return QApplication::exec();
}
