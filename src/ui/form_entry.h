#pragma once

#include <QDialog>

#include "ui/screen_view.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// The entry screen Entry ("レース登録"): the picked race's details and prizes,
// and the question whether to register the horse for it. The race table
// shows it modally.
class FormEntry final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  FormEntry(Game& game, QtHost& host);

  QWidget& window() override { return *this; }
  void render() override;

  // The controls tests press and read.
  QPlainTextEdit& text() const { return *Text_; }
  QPushButton& registerButton() const { return *Command2_; }
  QPushButton& cancelButton() const { return *Command1_; }

 public slots:
  // Escape, like the close box, cancels through the rules instead of merely
  // hiding the dialog.
  void reject() override;

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;

 private:
  void cancel();

  Game& game_;
  QtHost& host_;
  QPlainTextEdit* Text_;
  QLabel* question_;
  QPushButton* Command2_;
  QPushButton* Command1_;
};

}  // namespace zekra::ui
