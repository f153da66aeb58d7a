#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "records/race_record_screen.h"
#include "ui/screen_view.h"
#include "ui/tick_timer.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// The race record FormRaceLog ("出走履歴"), open beside the ranch: the race
// log, the placings overall and by grade, the ＧⅠ wins, the top-two rate and
// the four triple crowns, whose titles pulse once a crown is complete. A view
// of `game.FormRaceLog`; "更新" fills it again, "閉じる" and the close box
// unload it.
class FormRaceLog final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  FormRaceLog(Game& game, QtHost& host);
  ~FormRaceLog() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override;

  // What tests press and read.
  QPushButton& button(const char* name) const;
  QString labelText(const char* name) const;
  // The text colour a label is painted in now.
  QColor textColour(const char* name) const;
  const QTimer& pulseTimer() const { return Timer1_.timer(); }

 protected:
  // A close event is always the player's close box: the game only hides and
  // unloads its screens.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Escape counts as the close box.
  void reject() override;

 private:
  // Runs one handler through the rules; true when the rules did not fail.
  bool handle(const std::function<void()>& rule);
  void closeScreen();

  Game& game_;
  QtHost& host_;
  bool unloaded_ = false;
  bool centred_ = false;

  QPlainTextEdit* TextLog_ = nullptr;
  std::string shownLog_;
  std::array<QLabel*, kRaceRecordLines> LSeiseki_{};
  QLabel* LG1WinTime_ = nullptr;
  QLabel* LRentai_ = nullptr;
  QLabel* LEurope_ = nullptr;
  QLabel* LBritain_ = nullptr;
  QLabel* LOsZekra_ = nullptr;
  QLabel* LMesZekra_ = nullptr;
  QPushButton* Command2_ = nullptr;  // 更新
  QPushButton* OKButton_ = nullptr;  // 閉じる

  // The titles' pulse, every 100 ms; after a failed step, until the pulse
  // changes or "更新" goes through.
  TickTimer<std::pair<Integer, Integer>> Timer1_;
};

}  // namespace zekra::ui
