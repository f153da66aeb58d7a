#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

#include "ui/cadence_timer.h"
#include "ui/screen_view.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace zekra {
class Game;
struct RaceState;
}  // namespace zekra

namespace zekra::ui {

class CourseStripView;
class CourseOverviewView;
class RaceCardView;

// The race screen: a view of the race in progress (`game.Race`). "出走"
// plays the introduction, three timers run the race (the tick, the running
// order, the result timer) and "牧場へ" settles it.
class FormRace final : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  explicit FormRace(Game& game);
  ~FormRace() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override;

  // The controls tests and the preview press and read.
  QPushButton& startButton() const { return *Command2_; }
  QPushButton& resultButton() const { return *Command1_; }
  QSlider& speedSlider() const { return *Slider1_; }
  const CadenceTimer& tickTimer() const { return Timer1_; }
  const QTimer& orderTimer() const { return Timer3_; }
  const QTimer& resultTimer() const { return Timer4_; }
  const RaceCardView& raceCard() const { return *card_; }
  QString labelText(const char* name) const;

  // The screen's own work of the last ticks: render time summed, in
  // nanoseconds, and the ticks it covers.
  long long renderNanoseconds() const { return renderNanoseconds_; }
  long long ticksRendered() const { return ticksRendered_; }

 signals:
  // "牧場へ" has settled the race and the race is released.
  void settled();

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildInformation();
  void buildResults();
  void start();
  void goToRanch();
  void runTick();
  void runLiveOrder();
  void runResultTimer();
  void changeSpeed(int value);
  void syncTimers(const RaceState& race);
  // Runs one of the screen's handlers; a failure of the rules stops the race
  // and is shown instead of ending the program.
  template <typename Handler>
  void handle(Handler&& handler);

  Game& game_;
  CourseStripView* strip_;
  CourseOverviewView* overview_;
  RaceCardView* card_;
  QLabel* LDat0_;
  QLabel* LDat1_;
  QLabel* LDat2_;
  QLabel* LBaba1_;
  QLabel* LTime_;
  QPlainTextEdit* TMain_;
  QLabel* TAna_;
  QLabel* Label1000m_;
  QLabel* LTimeFast_;
  QLabel* LRaceKekka_;
  QLabel* LGetMoney_;
  QLabel* LRaceMoney_;
  QLabel* LTotalMoney_;
  QPushButton* Command2_;
  QPushButton* Command1_;
  QSlider* Slider1_;
  CadenceTimer Timer1_;
  QTimer Timer3_;
  QTimer Timer4_;
  std::string commentary_;
  bool courseDrawn_ = false;  // the field's markers and the overview, once per race
  bool unloaded_ = false;
  bool centred_ = false;
  long long renderNanoseconds_ = 0;
  long long ticksRendered_ = 0;
};

}  // namespace zekra::ui
