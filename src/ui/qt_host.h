#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/host.h"
#include "ui/screen_view.h"

class QEventLoop;
class QWidget;

namespace zekra::ui {

// The platform services of the game on Qt: pauses as nested event loops,
// message boxes in Japanese, the game's windows and its two music players.
//
// A screen is never closed by the game, only hidden and unloaded; an unloaded
// window is deleted once no handler of the game can still be running on it
// (no pause, question or modal screen is waiting), so a screen may be
// unloaded from inside its own handler.
class QtHost final : public QObject, public Host {
  Q_OBJECT

 public:
  using ScreenFactory = std::function<std::unique_ptr<ScreenView>()>;

  QtHost(MediaPlayer& ranchPlayer, MediaPlayer& racePlayer);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // How a screen is made when the game loads it. A screen without a factory
  // is loaded, shown and unloaded as a name only.
  void registerScreen(Screen screen, ScreenFactory factory);
  // Every pause lasts `scale` times as long; tests shorten them this way.
  void setPauseScale(double scale) { pauseScale_ = scale; }
  // The loaded window of a screen, if it has one.
  ScreenView* view(Screen screen) const;
  // The main screen has been unloaded: the game is over.
  bool gameOver() const { return gameOver_; }
  // A pause, question, message or modal screen is waiting for its end.
  bool waiting() const { return waiting_ > 0; }
  // Paints every shown screen from its model: after a handler, whose rules
  // may have changed what other screens show, and before the game waits.
  void renderShownScreens();

  void pause(float seconds, bool processEvents) override;
  void processEvents() override;
  void messageBox(const std::string& text, const std::string& title) override;
  bool askYesNo(const std::string& text, const std::string& title, bool yesIsDefault) override;
  void loadScreen(Screen screen) override;
  void showScreen(Screen screen, ShowMode mode) override;
  void hideScreen(Screen screen) override;
  void unloadScreen(Screen screen) override;
  void bringToFront(Screen screen) override;
  std::vector<Screen> loadedScreens() const override;
  MediaPlayer& mediaPlayer(Player owner) override;

 signals:
  // The main screen has been unloaded; the program should end.
  void gameEnded();

 private:
  struct LoadedScreen {
    Screen screen;
    std::unique_ptr<ScreenView> view;  // none for a screen without a window yet
  };

  LoadedScreen* find(Screen screen);
  const LoadedScreen* find(Screen screen) const;
  QWidget* frontWindow() const;
  // Runs `loop` as one of the game's waits, which the end of the game quits.
  void runWait(QEventLoop& loop);
  void deleteUnloadedLater();
  void deleteUnloaded();

  MediaPlayer& ranchPlayer_;
  MediaPlayer& racePlayer_;
  std::map<Screen, ScreenFactory> factories_;
  std::vector<LoadedScreen> loaded_;
  std::vector<std::unique_ptr<ScreenView>> unloaded_;
  std::vector<QEventLoop*> waits_;
  int waiting_ = 0;  // pauses, questions and modal screens running now
  double pauseScale_ = 1.0;
  bool gameOver_ = false;
};

}  // namespace zekra::ui
