/*
 * Builds the race table window: one frame per week slot, entry controls under every slot but the
 * first, and a row of paging buttons. Slot s uses entry index s − 1. redraw asks the rules to fill
 * game.FormRaceMap through ShowRaceTable and remembers the week a failed draw started from; render
 * then copies the slots' texts, colours and entry states into the widgets. Presses and the close
 * box go through RunHandler to PickRace, PageRaceTable or CloseRaceTable, and each activation of
 * the window redraws unless the last failure was at the current week.
 */
#include "ui/form_race_map.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "calendar/race_table.h"
#include "game/game.h"
#include "ui/game_text.h"
#include "ui/screen_handler.h"
#include "ui/widget_colours.h"

namespace zekra::ui {

namespace {

// The paging buttons left to right, earlier weeks first: "3週前", "1週前",
// "現在", "1週後", "3週後" (Command4 indices).
constexpr std::array<std::size_t, kPagingCaptions.size()> kPagingOrder = {3, 1, 4, 0, 2};

// Wide enough for the longest race name of the calendar in the title font.
constexpr const char* kWidestName = "ＷＷＷＷＷＷＷ";
// Only measured, never shown: the constructor sizes every frame to fit this caption.
constexpr const char* kWidestCaption = "３週後のレースNo. 888";

// The colour of the fixed captions beside the values.
const QColor kFixedTextColour(70, 70, 80);
// The colour of "出走不可".
const QColor kNoEntryColour(120, 120, 128);

// "FRace" and 2 give "FRace_2".
QString indexed(const char* name, std::size_t index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Parented to the frame so the frame owns it; coloured as fixed text.
QLabel* fixedText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  SetTextColour(*label, kFixedTextColour);
  return label;
}

}  // namespace

FormRaceMap::FormRaceMap(Game& game, QtHost& host) : game_(game), host_(host) {
  setObjectName(QStringLiteral("FormRaceMap"));
  setWindowTitle(QStringLiteral("レース表"));

  auto* weeks = new QHBoxLayout;
  weeks->setSpacing(8);
  // Building the slots fills slots_ and entries_, which the loops below read.
  for (std::size_t slot = 0; slot < kRaceTableSlots; ++slot) weeks->addWidget(buildSlot(slot), 1);
  // Every frame as wide as the widest caption any week can give it, so the
  // table keeps its size and the paging buttons stay under the mouse.
  int frameWidth = 0;
  // Each frame is measured with the widest caption and then cleared; renderSlot sets its real
  // caption.
  for (const SlotControls& controls : slots_) {
    controls.FRace->setTitle(QString::fromUtf8(kWidestCaption));
    frameWidth = std::max(frameWidth, controls.FRace->minimumSizeHint().width());
    controls.FRace->setTitle({});
  }
  // Every frame takes the largest of these widths.
  for (const SlotControls& controls : slots_) controls.FRace->setMinimumWidth(frameWidth);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addLayout(weeks);
  layout->addWidget(buildPaging());
  // As small as its contents: the table stands beside the ranch.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Entry index i sits in slot i + 1 and is passed to PickRace as i.
  for (std::size_t index = 0; index < kEntrySlots; ++index) {
    connect(entries_[index].Command3, &QPushButton::clicked, this,
            [this, index] { RunHandler(host_, game_, [this, index] { PickRace(game_, index); }); });
    // "登録済み" only shows the registration; pressing it does nothing.
  }
  // Command4_ is indexed by caption, not by place on screen, so the index goes to PageRaceTable as
  // kPagingCaptions orders it.
  for (std::size_t index = 0; index < Command4_.size(); ++index) {
    connect(Command4_[index], &QPushButton::clicked, this, [this, index] {
      RunHandler(host_, game_, [this, index] { PageRaceTable(game_, index); });
    });
  }

  // The table's load draws the weeks it was last showing.
  redraw();
  // render follows redraw so the widgets show whatever the model holds, even after a failed
  // redraw.
  render();
}

QGroupBox* FormRaceMap::buildSlot(std::size_t slot) {
  SlotControls& controls = slots_[slot];
  auto* frame = new QGroupBox(this);
  controls.FRace = frame;
  frame->setObjectName(indexed("FRace", slot));
  QFont caption = frame->font();
  caption.setBold(true);
  // Frame captions are bold and 1.1 times the base size; the values inside are set back to the
  // plain font.
  caption.setPointSizeF(caption.pointSizeF() * 1.1);
  frame->setFont(caption);
  const QFont plain = font();

  const auto value = [&](const char* name) {
    auto* label = new QLabel(frame);
    label->setObjectName(indexed(name, slot));
    label->setFont(plain);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
  };
  const auto fixed = [&](const QString& text) {
    QLabel* label = fixedText(text, frame);
    label->setFont(plain);
    return label;
  };

  controls.LRaceName = new QLabel(frame);
  controls.LRaceName->setObjectName(indexed("LRaceName", slot));
  QFont title = plain;
  title.setPointSizeF(plain.pointSizeF() * 1.3);
  title.setBold(true);
  controls.LRaceName->setFont(title);
  controls.LRaceName->setAlignment(Qt::AlignCenter);
  // The eight extra pixels leave room around the widest name.
  controls.LRaceName->setMinimumWidth(
      QFontMetrics(title).horizontalAdvance(QString::fromUtf8(kWidestName)) + 8);

  auto* rule = new QFrame(frame);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  controls.LRaceClass = value("LRaceClass");
  controls.LHowM = value("LHowM");
  controls.LSyurui = value("LSyurui");
  controls.LJyouken = value("LJyouken");
  controls.LHowHorse = value("LHowHorse");
  controls.LHowMuch = value("LHowMuch");

  auto* details = new QGridLayout;
  details->setHorizontalSpacing(6);
  details->setVerticalSpacing(3);
  details->setColumnStretch(1, 1);
  // The unit column is filled only when a unit is given.
  const auto row = [&](int at, const QString& name, QLabel* shownValue, const QString& unit) {
    details->addWidget(fixed(name), at, 0);
    details->addWidget(shownValue, at, 1);
    if (!unit.isEmpty()) details->addWidget(fixed(unit), at, 2);
  };
  row(0, QStringLiteral("グレード"), controls.LRaceClass, {});
  row(1, QStringLiteral("距離"), controls.LHowM, QStringLiteral("M"));
  row(2, QStringLiteral("馬場"), controls.LSyurui, {});
  row(3, QStringLiteral("出場条件"), controls.LJyouken, {});
  row(4, QStringLiteral("出馬数"), controls.LHowHorse, QStringLiteral("頭"));
  row(5, QStringLiteral("1位賞金額"), controls.LHowMuch, QStringLiteral("GP"));

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(10, 6, 10, 10);
  layout->setSpacing(6);
  layout->addWidget(controls.LRaceName);
  layout->addWidget(rule);
  layout->addLayout(details);
  layout->addStretch(1);
  if (slot == 0) {
    // This week's race can no longer be entered: the place of the entry
    // button stays empty, so the four frames line up.
    auto* none = new QWidget(frame);
    // A throwaway button with Command3's caption gives the height the entry stacks fix themselves
    // to, so slot 0 lines up with the others.
    none->setFixedHeight(QPushButton(QStringLiteral("登録可能")).sizeHint().height());
    layout->addWidget(none);
  } else {
    layout->addWidget(buildEntry(slot - 1, frame));
  }
  return frame;
}

QWidget* FormRaceMap::buildEntry(std::size_t index, QWidget* parent) {
  EntryControls& controls = entries_[index];
  auto* stack = new QStackedWidget(parent);
  controls.stack = stack;
  const QFont plain = font();

  controls.Command3 = new QPushButton(QStringLiteral("登録可能"), stack);
  controls.Command3->setObjectName(indexed("Command3", index));
  QFont strong = plain;
  strong.setBold(true);
  controls.Command3->setFont(strong);
  controls.Command3->setCursor(Qt::PointingHandCursor);
  controls.Command3->setToolTip(QStringLiteral("このレースに出走登録します"));

  // Shown pressed in and deaf to the mouse: the registration stands.
  controls.Command1 = new QPushButton(QStringLiteral("登録済み"), stack);
  controls.Command1->setObjectName(indexed("Command1", index));
  controls.Command1->setFont(plain);
  controls.Command1->setFocusPolicy(Qt::NoFocus);
  // setDown keeps it drawn pressed; with mouse events passing through, a click never reaches it.
  controls.Command1->setDown(true);
  controls.Command1->setAttribute(Qt::WA_TransparentForMouseEvents);

  controls.noEntry = new QLabel(QStringLiteral("出走不可"), stack);
  controls.noEntry->setObjectName(indexed("LNoEntry", index));
  controls.noEntry->setFont(plain);
  controls.noEntry->setAlignment(Qt::AlignCenter);
  controls.noEntry->setFrameShape(QFrame::StyledPanel);
  controls.noEntry->setFrameShadow(QFrame::Sunken);
  SetTextColour(*controls.noEntry, kNoEntryColour);

  stack->addWidget(controls.Command3);
  stack->addWidget(controls.Command1);
  stack->addWidget(controls.noEntry);
  // The stack keeps Command3's height whichever page shows, so switching pages does not resize the
  // slot.
  stack->setFixedHeight(controls.Command3->sizeHint().height());
  return stack;
}

QWidget* FormRaceMap::buildPaging() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addStretch(1);
  // Buttons are added in screen order but stored and named by caption index: the leftmost is index
  // 3, "3週前".
  for (std::size_t index : kPagingOrder) {
    auto* button = new QPushButton(QString::fromUtf8(kPagingCaptions[index]), row);
    button->setObjectName(indexed("Command4", index));
    button->setMinimumWidth(84);
    Command4_[index] = button;
    layout->addWidget(button);
  }
  layout->addStretch(1);
  return row;
}

void FormRaceMap::render() {
  // Slots first, then the entries beneath them.
  for (std::size_t slot = 0; slot < kRaceTableSlots; ++slot) renderSlot(slot);
  for (std::size_t index = 0; index < kEntrySlots; ++index) renderEntry(index);
}

void FormRaceMap::renderSlot(std::size_t slot) {
  // at() throws if the model holds fewer slots than the table shows.
  const RaceSlot& model = game_.FormRaceMap.Slots.at(slot);
  SlotControls& controls = slots_[slot];
  const QString caption = ShownText(model.FRaceCaption);
  // Set only on a change, avoiding a relayout on every render.
  if (controls.FRace->title() != caption) controls.FRace->setTitle(caption);
  const QColor background = ToQColor(model.FRaceBackground);
  // FillWith runs on the first render, when auto-fill is not yet on, and whenever the colour
  // differs.
  if (!controls.FRace->autoFillBackground() ||
      controls.FRace->palette().color(QPalette::Window) != background) {
    FillWith(*controls.FRace, background);
  }
  SetShownText(*controls.LRaceName, model.LRaceName);
  SetShownText(*controls.LRaceClass, model.LRaceClass);
  SetShownText(*controls.LHowM, model.LHowM);
  SetShownText(*controls.LSyurui, model.LSyurui);
  SetShownText(*controls.LHowHorse, model.LHowHorse);
  SetShownText(*controls.LHowMuch, model.LHowMuch);
  SetShownText(*controls.LJyouken, model.LJyouken);
}

void FormRaceMap::renderEntry(std::size_t index) {
  const EntryControls& controls = entries_[index];
  // Starts at "出走不可", which NotAllowed keeps.
  QWidget* current = controls.noEntry;
  switch (game_.FormRaceMap.EntryStates.at(index)) {
    case EntryState::Registrable: current = controls.Command3; break;
    case EntryState::Registered: current = controls.Command1; break;
    case EntryState::NotAllowed: break;
  }
  if (controls.stack->currentWidget() != current) controls.stack->setCurrentWidget(current);
}

bool FormRaceMap::event(QEvent* event) {
  // A failed draw at week 12 leaves failedAt_ at 12; while ViewWeek stays 12 activation does not
  // retry, and once it differs the next activation draws again.
  if (event->type() == QEvent::WindowActivate && failedAt_ != game_.ViewWeek) redraw();
  return QWidget::event(event);
}

void FormRaceMap::redraw() {
  // The week is read before the rules run, so failedAt_ records the week the failing draw started
  // from.
  const Integer firstWeek = game_.ViewWeek;
  bool drawn = false;
  RunHandler(host_, game_, [this, &drawn] {
    ShowRaceTable(game_);
    // drawn stays false when ShowRaceTable fails inside RunHandler.
    drawn = true;
  });
  // Success clears the failure so the next activation redraws.
  failedAt_ = drawn ? std::nullopt : std::optional<Integer>(firstWeek);
}

void FormRaceMap::closeEvent(QCloseEvent* event) {
  // Ignored so the window stays; CloseRaceTable decides.
  event->ignore();
  RunHandler(host_, game_, [this] { CloseRaceTable(game_); });
}

}  // namespace zekra::ui
