#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "records/hall_of_fame_screen.h"
#include "ui/screen_view.h"
#include "ui/tick_timer.h"

class QLabel;
class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class LegendFaceView;
class QtHost;

// The hall of fame FormLegendry ("殿堂馬"), shown modally: the nine retired
// horses with the highest prize money, rank 1 first, each with its record and
// its final grades, and the champion's face cycling through its pictures. A
// view of `game.FormLegendry`; "閉じる" and the close box unload it.
class FormLegendry final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  FormLegendry(Game& game, QtHost& host);
  ~FormLegendry() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override;

  // What tests press and read: a label of row `row` by its control name
  // ("lName", "LSeiseki" … "Label8").
  QString rowText(std::size_t row, const char* name) const;
  QPushButton& closeButton() const { return *Command1_; }
  LegendFaceView& face() const { return *PFace_; }
  const QTimer& faceTimer() const { return Timer1_.timer(); }

 protected:
  // A close event is always the player's close box: the game only hides and
  // unloads its screens.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Escape counts as the close box.
  void reject() override;

 private:
  struct RowControls {
    QLabel* Label1 = nullptr;
    QLabel* lName = nullptr;
    QLabel* LRank = nullptr;
    QLabel* LSeiseki = nullptr;
    QLabel* LG1No = nullptr;
    QLabel* LWinMoney = nullptr;
    QLabel* LLastClass = nullptr;
    QLabel* LSP = nullptr;
    QLabel* LST = nullptr;
    QLabel* LPW = nullptr;
    QLabel* LJump = nullptr;
    QLabel* Label6 = nullptr;
    // Row 0 only.
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
  };

  QWidget* buildChampion();
  QWidget* buildRow(std::size_t row);
  QWidget* buildRecordFrame(std::size_t row, bool wide);
  QWidget* buildGradeFrame(std::size_t row, bool wide);
  // Runs one handler through the rules; true when the rules did not fail.
  bool handle(const std::function<void()>& rule);
  void closeScreen();

  Game& game_;
  QtHost& host_;
  bool unloaded_ = false;
  bool centred_ = false;

  std::array<RowControls, kHallOfFameRanks> rows_{};
  LegendFaceView* PFace_ = nullptr;
  QPushButton* Command1_ = nullptr;  // 閉じる

  // The face, every 150 ms; after a failed tick, until its frame counter
  // changes.
  TickTimer<Integer> Timer1_;
};

}  // namespace zekra::ui
