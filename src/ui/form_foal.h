#pragma once

#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>
#include <utility>

#include "foal/foal_screen.h"
#include "ui/screen_view.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;
class QuestionSteps;

// The foal screen Form3 over `game.Form3`: the title page (Picture2) with
// "初めから", "続きから", the music switch and "HPを開く"; under it the
// naming page and the ten questions, ended by "OK", which creates the foal
// and hands it to the ranch.
class FormFoal final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  // Shows a page in the player's browser; true when the desktop could.
  using UrlOpener = std::function<bool(const QUrl&)>;

  FormFoal(Game& game, QtHost& host);
  ~FormFoal() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override { unloaded_ = true; }

  // "HPを開く" shows the game's manual through this; by default the
  // desktop's browser. Tests put a recorder in its place.
  void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

 protected:
  // The game hides and unloads its screens itself, so a close event is the
  // player's close box.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Escape does not close the screen; only the close box asks to quit.
  void reject() override {}

 private:
  QWidget* buildTitlePage();
  QWidget* buildQuestionPage();
  void openManual();
  // Runs one handler of the screen unless the game has unloaded it.
  void handle(const std::function<void()>& handler);
  // Focus and the Enter key follow the page when it changes.
  void focusPage(const FoalScreen& screen);

  Game& game_;
  QtHost& host_;
  UrlOpener openUrl_;
  QStackedLayout* pages_;
  QWidget* Picture2_ = nullptr;
  QWidget* questionPage_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLineEdit* TName_ = nullptr;
  QLabel* LQ_ = nullptr;
  QuestionSteps* steps_ = nullptr;
  QButtonGroup* Option1_ = nullptr;
  std::array<QRadioButton*, kAnswerChoices> options_{};
  QPushButton* Command1_ = nullptr;
  QPushButton* COk_ = nullptr;
  int shownPage_ = -2;  // the page focus was last given for; -1 the title page
  bool unloaded_ = false;
  bool centred_ = false;
};

}  // namespace zekra::ui
