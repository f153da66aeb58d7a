#pragma once

#include <QDialog>
#include <functional>

#include "ui/screen_view.h"

class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// The new-ranch dialog FormNewGame, opened modally in place of the ranch:
// "作成" closes the ranch for a new foal, "継続" (or the close box, or
// Escape) keeps the ranch running.
class FormNewGame final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  FormNewGame(Game& game, QtHost& host);
  ~FormNewGame() override;

  QWidget& window() override { return *this; }
  // The dialog shows fixed texts only.
  void render() override {}
  void unloading() override { unloaded_ = true; }

 protected:
  // A close event is always the player's close box: the game only hides and
  // unloads its screens.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Escape counts as the close box.
  void reject() override;

 private:
  void handle(const std::function<void()>& handler);

  Game& game_;
  QtHost& host_;
  QPushButton* Command1_;
  QPushButton* Command2_;
  bool unloaded_ = false;
  bool centred_ = false;
};

}  // namespace zekra::ui
