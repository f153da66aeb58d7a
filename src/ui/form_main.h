#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ranch/main_screen.h"
#include "ui/screen_view.h"
#include "ui/tick_timer.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class FaceView;
class QtHost;

// The ranch screen Form1 ("Zekra"), where the player spends the game: the
// horse's face and state, the week's five care choices with their
// descriptions and cost, "決定" and "OK", the advice box, the ranch's funds
// and facilities and the buttons to every other screen. A view of
// `game.Form1` and `game.CareSelection`; every click is one call into the
// rules.
class FormMain final : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  FormMain(Game& game, QtHost& host);
  ~FormMain() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override;

  // What tests press and read.
  QPushButton& button(const char* name) const;
  QRadioButton& option(const char* group, int index) const;
  QString labelText(const char* name) const;
  QAction& menuItem(const char* name) const;
  FaceView& face() const { return *PFace_; }
  const QTimer& faceTimer() const { return Timer2_.timer(); }

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;
  // Enter presses "決定" or "OK", whichever is shown.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  template <std::size_t N>
  struct OptionControls {
    QButtonGroup* group = nullptr;
    std::array<QRadioButton*, N> options{};
  };

  void buildMenus();
  QWidget* buildHorsePanel();
  QWidget* buildCarePanel();
  QWidget* buildReportPanel();
  QWidget* buildRanchPanel();
  QWidget* buildButtonPanel();
  template <std::size_t N, typename Select>
  QWidget* buildOptions(OptionControls<N>& controls, const char* name,
                        const std::array<std::string_view, N>& captions, int columns,
                        Select select);
  template <std::size_t N>
  static void renderOptions(OptionControls<N>& controls, const OptionGroup<N>& model,
                            Integer chosen);
  QPushButton* makeButton(const QString& caption, const char* name, void (*rule)(Game&));
  // Runs one handler: one call into the rules, then every shown screen is
  // painted anew. True when it went through.
  bool handle(const std::function<void()>& rule);

  Game& game_;
  QtHost& host_;
  bool unloaded_ = false;
  bool centred_ = false;

  QMenuBar* menuBar_ = nullptr;
  QAction* mnuBokujyouCreate_ = nullptr;

  FaceView* PFace_ = nullptr;
  QLabel* lName_ = nullptr;
  QLabel* SexMark_ = nullptr;
  QLabel* LRank_ = nullptr;
  QLabel* LLevel_ = nullptr;
  QLabel* LSeiseki_ = nullptr;
  QLabel* LRentai_ = nullptr;
  QLabel* LMoney_ = nullptr;
  QLabel* LTaijyuu_ = nullptr;
  QLabel* LNokori_ = nullptr;
  QLabel* LST_ = nullptr;
  QLabel* LSP_ = nullptr;
  QLabel* LJyuuba_ = nullptr;
  QLabel* LSyougai_ = nullptr;
  QLabel* LKigen_ = nullptr;
  QLabel* LMyMoney_ = nullptr;
  std::array<QLabel*, kRunningStyleBoxes> Picture7_{};

  OptionControls<kTrainingMenus> Option1_;
  OptionControls<kIntensities> OpTyoukyouRyou_;
  OptionControls<kFeeds> Option2_;
  OptionControls<kFeedAmounts> OpEsaRyou_;
  OptionControls<kTrainers> OpTrainer_;
  QLabel* LTSetumei_ = nullptr;
  QLabel* LKaibaSetumei_ = nullptr;
  QLabel* LTrainerSetumei_ = nullptr;
  QLabel* LCost_ = nullptr;

  QPushButton* Command3_ = nullptr;  // 決定
  QPushButton* Command1_ = nullptr;  // OK
  QPlainTextEdit* TMain_ = nullptr;
  std::string shownReport_;

  std::array<QLabel*, kFacilities> facilityLabels_{};
  std::array<QPushButton*, kFacilities> ComBuild_{};

  QPushButton* Command4_ = nullptr;         // 登録
  QPushButton* Command5RaceLog_ = nullptr;  // 出走記録
  QPushButton* CommandLog_ = nullptr;       // 調教記録
  QPushButton* Command8_ = nullptr;         // 特殊能力
  QPushButton* ComT_ = nullptr;             // 特
  QPushButton* c_ = nullptr;                // 歴代
  QPushButton* Command6_ = nullptr;         // SAVE
  QPushButton* Command7_ = nullptr;         // LOAD
  QPushButton* Command5_ = nullptr;         // リセット
  QPushButton* Command2_ = nullptr;         // 引退

  // The face, every 150 ms; after a failed tick, until the face state
  // changes.
  TickTimer<Integer> Timer2_;
};

}  // namespace zekra::ui
