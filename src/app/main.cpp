// zekra: the game.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/zekra_app.h"
#include "sound_sdl/sdl_music.h"
#include "ui/japanese.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zekra"));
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
  QObject::connect(&game, &zekra::app::ZekraApp::ended, &application,
                   [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
  // The start-up asks its question from inside the event loop.
  QTimer::singleShot(0, &game, [&game] { game.start(); });
  return QApplication::exec();
}
