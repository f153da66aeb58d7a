#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "ui/screen_view.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// The training record window Dialog ("調教履歴"): every week's report of the
// horse, newest first, to read beside the ranch. "更新" shows the weeks
// played since it opened, "閉じる" closes it. A view of `game.Dialog`.
class TrainingRecordDialog final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  TrainingRecordDialog(Game& game, QtHost& host);
  ~TrainingRecordDialog() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override { unloaded_ = true; }

  // What tests press and read.
  QPlainTextEdit& textLog() const { return *TextLog_; }
  QPushButton& refreshButton() const { return *Command1_; }
  QPushButton& closeButton() const { return *OKButton_; }

 public slots:
  // Escape, like the close box, closes through the rules.
  void reject() override;

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void handle(const std::function<void()>& rule);

  Game& game_;
  QtHost& host_;
  QLabel* Label1_;
  QPlainTextEdit* TextLog_;
  QPushButton* Command1_;  // 更新
  QPushButton* OKButton_;  // 閉じる
  std::string shownLog_;
  bool unloaded_ = false;
  bool centred_ = false;
};

}  // namespace zekra::ui
