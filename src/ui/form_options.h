#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "training/abilities_screen.h"
#include "ui/screen_view.h"
#include "ui/tick_timer.h"

class QGroupBox;
class QLabel;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// A button painted in one colour of the rules' choosing, whatever the
// desktop's style: the ability buttons and the two legends. A caption that
// starts with `name` shows the name on the left and the rest (the level's
// symbol) on the right, so the symbols line up down a column.
class ColourButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourButton(const QString& caption, QWidget* parent = nullptr);

  // None is the desktop's own button face.
  void setColour(const std::optional<QColor>& colour);
  const std::optional<QColor>& colour() const { return colour_; }
  void setName(const QString& name) { name_ = name; }
  // The face colour the button was last painted in: what the player sees.
  const QColor& paintedColour() const { return painted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> colour_;
  QString name_;
  QColor painted_;
};

// The special abilities screen frmOptions ("ｵﾌﾟｼｮﾝ"): the 33 abilities of
// the horse in care as buttons in their level's colours, their total under
// "潜在力", the explanation of the ability under the mouse, and the glow of
// the abilities the last race changed. A view of `game.frmOptions`; the glow
// ticks every 100 ms for as long as the window is loaded, shown or hidden.
class FormOptions final : public QDialog, public ScreenView {
  Q_OBJECT

 public:
  FormOptions(Game& game, QtHost& host);
  ~FormOptions() override;

  QWidget& window() override { return *this; }
  void render() override;
  void unloading() override;

  // The controls tests press and read.
  ColourButton& abilityButton(std::size_t k) const { return *ComShort_.at(k); }
  ColourButton& raisedLegend() const { return *Command2_; }
  ColourButton& loweredLegend() const { return *Command3_; }
  QPushButton& okButton() const { return *OKButton_; }
  QLabel& points() const { return *LabelPoints_; }
  QLabel& explanation() const { return *Text1_; }
  QGroupBox& frame() const { return *Frame1_; }
  const QTimer& glowTimer() const { return Timer1_.timer(); }

 public slots:
  // Escape, like the close box, closes through the rules instead of merely
  // hiding the window.
  void reject() override;

 protected:
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildHeader();
  QGroupBox* buildFrame();
  QWidget* buildFooter();
  bool glowStep();
  void closeScreen();
  bool handle(const std::function<void()>& rule);

  Game& game_;
  QtHost& host_;
  bool unloaded_ = false;
  bool centred_ = false;
  // The model as last painted; an unchanged model is not painted again.
  std::optional<AbilitiesScreen> shown_;

  QLabel* Label1_ = nullptr;       // 特殊能力
  QLabel* Label2_ = nullptr;       // 潜在力
  QLabel* LabelPoints_ = nullptr;  // the total
  QGroupBox* Frame1_ = nullptr;    // 能力一覧
  std::array<ColourButton*, kAbilityCount> ComShort_{};
  QLabel* Text1_ = nullptr;           // the explanation
  ColourButton* Command2_ = nullptr;  // 上昇項目
  ColourButton* Command3_ = nullptr;  // 下降項目
  QPushButton* OKButton_ = nullptr;
  // The glow, every 100 ms; after a failed step, until its phase or
  // direction changes.
  TickTimer<std::pair<Integer, bool>> Timer1_;
};

}  // namespace zekra::ui
