#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>

#include "calendar/race_table_screen.h"
#include "state/integer_math.h"
#include "ui/screen_view.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// The race table FormRaceMap ("レース表"): four weeks of the calendar side by
// side, "登録可能" on the races that may be entered, and the paging buttons.
// It stays open beside the ranch and draws the weeks anew whenever it becomes
// the active window.
class FormRaceMap final : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  FormRaceMap(Game& game, QtHost& host);

  QWidget& window() override { return *this; }
  void render() override;

  // The controls tests press and read. Slots are 0..3; the entry controls
  // are indexed like Command3 and Command1, by slot − 1.
  QGroupBox& frame(std::size_t slot) const { return *slots_.at(slot).FRace; }
  QPushButton& pickButton(std::size_t index) const { return *entries_.at(index).Command3; }
  QPushButton& registeredButton(std::size_t index) const { return *entries_.at(index).Command1; }
  QLabel& noEntryText(std::size_t index) const { return *entries_.at(index).noEntry; }
  QPushButton& pagingButton(std::size_t index) const { return *Command4_.at(index); }

 protected:
  // Getting the focus redraws the table: the week may have moved or a race
  // been registered since it was last drawn.
  bool event(QEvent* event) override;
  // The game never closes its screens (it hides and unloads them), so a
  // close event is the player's close box.
  void closeEvent(QCloseEvent* event) override;

 private:
  struct SlotControls {
    QGroupBox* FRace = nullptr;
    QLabel* LRaceName = nullptr;
    QLabel* LRaceClass = nullptr;
    QLabel* LHowM = nullptr;
    QLabel* LSyurui = nullptr;
    QLabel* LHowHorse = nullptr;
    QLabel* LHowMuch = nullptr;
    QLabel* LJyouken = nullptr;
  };
  struct EntryControls {
    QStackedWidget* stack = nullptr;  // shows one of the three below
    QPushButton* Command3 = nullptr;  // "登録可能"
    QPushButton* Command1 = nullptr;  // "登録済み"
    QLabel* noEntry = nullptr;        // "出走不可"
  };

  QGroupBox* buildSlot(std::size_t slot);
  QWidget* buildEntry(std::size_t index, QWidget* parent);
  QWidget* buildPaging();
  void renderSlot(std::size_t slot);
  void renderEntry(std::size_t index);
  void redraw();

  Game& game_;
  QtHost& host_;
  std::array<SlotControls, kRaceTableSlots> slots_;
  std::array<EntryControls, kEntrySlots> entries_;
  std::array<QPushButton*, kPagingCaptions.size()> Command4_{};
  // The first week of a redraw that failed (a damaged horse): the failure's
  // message hands the focus back to the table, so retrying on every
  // activation would show it again without end.
  std::optional<Integer> failedAt_;
};

}  // namespace zekra::ui
