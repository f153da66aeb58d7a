#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "ranch/slot_screen.h"
#include "state/colour.h"
#include "state/host.h"
#include "ui/screen_view.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;
class StallPicture;

// The stable slot screens, one layout for both: FormSave ("Save-Zekra"),
// where the horse in care is left in one of the three stalls, and FormLoad
// ("Load-Zekra"), where a stabled horse is taken back. Each stall shows its
// horse's name, prize money and weeks left with its button; the ranch and
// the title page show the screen modally. A view of `game.FormSave` or
// `game.FormLoad`.
class FormSlots final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  // `screen` is Screen::FormSave or Screen::FormLoad.
  FormSlots(Game& game, QtHost& host, Screen screen);
  ~FormSlots() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override { unloaded_ = true; }

  // What tests press and read.
  QPushButton& slotButton(int k) const;
  QPushButton& closeButton() const { return *Command1_; }
  // LZekraName, LZekraMoney or LZekraTime of slot k.
  QString labelText(const char* name, int k) const;
  // Whether slot k's picture shows a horse or an empty stall.
  bool showsHorse(int k) const;

 public slots:
  // Escape, like the close box, closes through the rules.
  void reject() override;

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Stall {
    QGroupBox* frame = nullptr;
    StallPicture* picture = nullptr;
    QLabel* LZekraName = nullptr;
    QLabel* LZekraMoney = nullptr;
    QLabel* LZekraTime = nullptr;
    QPushButton* Command2 = nullptr;
    std::optional<Colour> shownColour;
  };

  const SlotScreen& model() const;
  QGroupBox* buildStall(int k);
  void pressSlot(int k);
  void handle(const std::function<void()>& rule);

  Game& game_;
  QtHost& host_;
  const Screen screen_;
  std::array<Stall, kStableSlots> stalls_{};
  QPushButton* Command1_ = nullptr;  // 閉じる
  bool unloaded_ = false;
  bool centred_ = false;
};

}  // namespace zekra::ui
