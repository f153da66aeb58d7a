/*
 * Shows one race from game.Race in a fixed-size window. The top holds the course strip, the course
 * overview and the race card views along with the race details. The lower block holds commentary,
 * running order, times, places, money and the controls. Three timers drive the race: Timer1_ runs
 * RaceTick, Timer3_ runs LiveOrder and Timer4_ runs ResultTimer, each followed by render. render
 * then starts or stops each timer to match the view's Timer1, Timer3 and Timer4 flags. Every timer
 * tick and button click goes through handle, which does nothing after unloading and, on an
 * exception, stops all timers and reports the failure.
 */
#include "ui/form_race.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <chrono>
#include <exception>
#include <utility>

#include "game/failure_text.h"
#include "game/game.h"
#include "race/commentary.h"
#include "race/race_state.h"
#include "race/race_view.h"
#include "race/settlement.h"
#include "race/tick.h"
#include "ranch/shut_down.h"
#include "ui/course_views.h"
#include "ui/game_text.h"
#include "ui/race_card_view.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// The form's inner area: 9840 × 9240 twips.
constexpr double kInnerWidth = 9840;
constexpr double kInnerHeight = 9240;

// Pixel offsets: the tops of the strip, the overview, the card and the lower block, and the left
// edge of the lower block's right-hand column.
constexpr int kStripTop = 32;
constexpr int kOverviewTop = 186;
constexpr int kCardTop = 232;
constexpr int kLowerTop = 510;
constexpr int kRightColumn = 312;

// At load the timers run at these intervals, until the slider first moves.
constexpr int kTickInterval = 1;
constexpr int kOrderInterval = 10;
constexpr int kResultInterval = 10;

// A sunken panel on the Base background, for values; plainLabel makes the unframed captions.
QLabel* framedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                    Qt::Alignment alignment = Qt::AlignCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  return label;
}

QLabel* plainLabel(QWidget* parent, const QString& text, const QRect& geometry,
                   Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

// Starts or stops the timer only when its state changes, so a running timer is not restarted and
// its current wait is not cut short by every render.
template <typename Timer>
void syncTimer(Timer& timer, bool running) {
  if (running && !timer.isActive()) timer.start();
  if (!running && timer.isActive()) timer.stop();
}

}  // namespace

FormRace::FormRace(Game& game)
    : game_(game),
      strip_(new CourseStripView(this)),
      overview_(new CourseOverviewView(this)),
      card_(new RaceCardView(this)) {
  setObjectName(QStringLiteral("FormRace"));
  setWindowTitle(QStringLiteral("レース"));
  // The window has a fixed pixel size converted from twips, and every child is placed by absolute
  // geometry, not by a layout.
  setFixedSize(px(kInnerWidth), px(kInnerHeight));
  strip_->move(0, kStripTop);
  overview_->move(0, kOverviewTop);
  card_->move(0, kCardTop);
  buildInformation();
  buildResults();

  // Only the two QTimers get precise timing; Timer1_ is a CadenceTimer.
  for (QTimer* timer : {&Timer3_, &Timer4_}) timer->setTimerType(Qt::PreciseTimer);
  Timer1_.setInterval(kTickInterval);
  Timer3_.setInterval(kOrderInterval);
  Timer4_.setInterval(kResultInterval);
  connect(&Timer1_, &CadenceTimer::timeout, this, [this] { handle([this] { runTick(); }); });
  connect(&Timer3_, &QTimer::timeout, this, [this] { handle([this] { runLiveOrder(); }); });
  connect(&Timer4_, &QTimer::timeout, this, [this] { handle([this] { runResultTimer(); }); });
  connect(Command2_, &QPushButton::clicked, this, [this] { handle([this] { start(); }); });
  connect(Command1_, &QPushButton::clicked, this, [this] { handle([this] { goToRanch(); }); });
  // The slider only changes intervals and calls no rule, so it does not go through handle.
  connect(Slider1_, &QSlider::valueChanged, this, [this](int value) { changeSpeed(value); });
}

FormRace::~FormRace() = default;

void FormRace::buildInformation() {
  LDat2_ = plainLabel(this, QString(), QRect(8, 4, 300, 24));
  LDat2_->setObjectName(QStringLiteral("LDat2"));
  QFont title = font();
  title.setPointSizeF(title.pointSizeF() + 4);
  title.setBold(true);
  LDat2_->setFont(title);
  LDat0_ = framedLabel(this, QString(), QRect(316, 6, 52, 20));
  LDat0_->setObjectName(QStringLiteral("LDat0"));
  LDat1_ = framedLabel(this, QString(), QRect(372, 6, 64, 20));
  LDat1_->setObjectName(QStringLiteral("LDat1"));
  plainLabel(this, QStringLiteral("馬場"), QRect(444, 6, 30, 20), Qt::AlignCenter);
  LBaba1_ = framedLabel(this, QString(), QRect(474, 6, 44, 20));
  LBaba1_->setObjectName(QStringLiteral("LBaba1"));
  LTime_ = framedLabel(this, QStringLiteral("00:00:00"), QRect(548, 4, 100, 24));
  LTime_->setObjectName(QStringLiteral("LTime"));
  QFont clock = font();
  clock.setPointSizeF(clock.pointSizeF() + 3);
  clock.setBold(true);
  LTime_->setFont(clock);
}

void FormRace::buildResults() {
  const int top = kLowerTop;
  QFont heading = font();
  heading.setBold(true);
  QLabel* commentaryHeading = plainLabel(this, QStringLiteral("実況"), QRect(6, top, 60, 16));
  commentaryHeading->setFont(heading);
  TMain_ = new QPlainTextEdit(this);
  TMain_->setObjectName(QStringLiteral("TMain"));
  TMain_->setReadOnly(true);
  TMain_->setFocusPolicy(Qt::NoFocus);
  TMain_->setGeometry(4, top + 18, kRightColumn - 12, 84);

  const int right = kRightColumn;
  // The right-hand column reaches to 4 pixels short of the window's right edge.
  const int width = px(kInnerWidth) - 4 - right;
  QLabel* orderHeading = plainLabel(this, QStringLiteral("馬順"), QRect(right, top, 34, 18));
  orderHeading->setFont(heading);
  TAna_ = framedLabel(this, QString(), QRect(right + 36, top, width - 36, 18),
                      Qt::AlignVCenter | Qt::AlignLeft);
  TAna_->setObjectName(QStringLiteral("TAna"));

  Label1000m_ = plainLabel(this, QString(), QRect(right, top + 20, 176, 18));
  Label1000m_->setObjectName(QStringLiteral("Label1000m"));
  LTimeFast_ =
      plainLabel(this, QStringLiteral("一着タイム"), QRect(right + 180, top + 20, width - 180, 18));
  LTimeFast_->setObjectName(QStringLiteral("LTimeFast"));

  QLabel* placesHeading = plainLabel(this, QStringLiteral("着順"), QRect(right, top + 40, 34, 20));
  placesHeading->setFont(heading);
  LRaceKekka_ =
      framedLabel(this, QStringLiteral("0-0-0-0-0"), QRect(right + 36, top + 40, 120, 20));
  LRaceKekka_->setObjectName(QStringLiteral("LRaceKekka"));
  plainLabel(this, QStringLiteral("Race　Speed"), QRect(right + 166, top + 40, 74, 20),
             Qt::AlignVCenter | Qt::AlignRight);
  Slider1_ = new QSlider(Qt::Horizontal, this);
  Slider1_->setObjectName(QStringLiteral("Slider1"));
  Slider1_->setGeometry(right + 244, top + 40, width - 244, 20);
  Slider1_->setRange(0, 100);
  Slider1_->setValue(0);
  Slider1_->setToolTip(QStringLiteral("右ほどゆっくり"));

  LGetMoney_ = framedLabel(this, QStringLiteral("賞金"), QRect(right, top + 64, 72, 22));
  LGetMoney_->setObjectName(QStringLiteral("LGetMoney"));
  LRaceMoney_ =
      framedLabel(this, QStringLiteral("出走料・ボーナス"), QRect(right + 75, top + 64, 108, 22));
  LRaceMoney_->setObjectName(QStringLiteral("LRaceMoney"));
  LTotalMoney_ = framedLabel(this, QStringLiteral("合計"), QRect(right + 186, top + 64, 72, 22));
  LTotalMoney_->setObjectName(QStringLiteral("LTotalMoney"));
  for (QLabel* label : {LGetMoney_, LRaceMoney_, LTotalMoney_}) {
    label->setFont(heading);
    // Each tooltip keeps the label's initial caption after render replaces the text with the
    // model's.
    label->setToolTip(label->text());
  }

  Command2_ = new QPushButton(QStringLiteral("出走"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command2_->setGeometry(right + 262, top + 62, width - 262, 26);
  Command2_->setDefault(true);
  Command1_ = new QPushButton(QStringLiteral("牧場へ"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  // The ranch button takes the start button's place and starts hidden; render shows each one
  // according to its view flag.
  Command1_->setGeometry(Command2_->geometry());
  Command1_->hide();
}

QString FormRace::labelText(const char* name) const {
  // Looks up a child by object name, first as a label and then as the commentary box; any other
  // name gives an empty string.
  if (const auto* label = findChild<QLabel*>(QString::fromUtf8(name))) return label->text();
  if (const auto* box = findChild<QPlainTextEdit*>(QString::fromUtf8(name))) {
    return box->toPlainText();
  }
  return {};
}

template <typename Handler>
void FormRace::handle(Handler&& handler) {
  if (unloaded_) return;
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& failure) {
    // The view's flags are cleared as well as the timers stopped, so the render below does not
    // start the timers again through syncTimers.
    Timer1_.stop();
    Timer3_.stop();
    Timer4_.stop();
    if (game_.Race) {
      RaceView& view = game_.Race->view;
      view.Timer1 = view.Timer3 = view.Timer4 = false;
    }
    // Quitting fails only in the last save; the game ends all the same.
    const char* what =
        game_.Ending ? "終了の前に馬を保存できませんでした。" : "レースを続けられません。";
    game_.host.messageBox(FailureMessage(what, failure), "Zekra");
    render();
  }
}

void FormRace::start() {
  StartRace(game_);
  render();
}

void FormRace::goToRanch() {
  // A click is ignored when the race is gone or the view does not show the ranch button.
  if (!game_.Race || !game_.Race->view.Command1Visible) return;
  Command1_->hide();
  SettleRace(game_);
  // The screen is unloaded by now; the race it showed goes with it.
  game_.Race.reset();
  // settled is emitted only after game_.Race has been reset.
  emit settled();
}

void FormRace::runTick() {
  // Each timer stops itself once the race is gone or its view flag is cleared, which covers a tick
  // already queued when the flag changed.
  if (!game_.Race || !game_.Race->view.Timer1) {
    Timer1_.stop();
    return;
  }
  RaceTick(*game_.Race, game_.rng);
  // Only render is timed: renderNanoseconds_ sums its time over ticksRendered_ ticks, so their
  // quotient is the mean render time per tick.
  const auto begin = std::chrono::steady_clock::now();
  render();
  renderNanoseconds_ +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin)
          .count();
  ++ticksRendered_;
}

void FormRace::runLiveOrder() {
  if (!game_.Race || !game_.Race->view.Timer3) {
    Timer3_.stop();
    return;
  }
  LiveOrder(*game_.Race);
  render();
}

void FormRace::runResultTimer() {
  if (!game_.Race || !game_.Race->view.Timer4) {
    Timer4_.stop();
    return;
  }
  ResultTimer(*game_.Race);
  render();
}

void FormRace::changeSpeed(int value) {
  // For example, the slider at 0 gives a tick every 1 ms and an order update every 100 ms; at 100
  // they become 101 ms and 200 ms. Timer4_ keeps its load-time interval.
  Timer1_.setInterval(value + 1);
  Timer3_.setInterval(value + 100);
}

void FormRace::syncTimers(const RaceState& race) {
  syncTimer(Timer1_, race.view.Timer1);
  syncTimer(Timer3_, race.view.Timer3);
  syncTimer(Timer4_, race.view.Timer4);
}

void FormRace::render() {
  // With no race to show, the timers have nothing to drive, so all three stop.
  if (unloaded_ || !game_.Race) {
    Timer1_.stop();
    Timer3_.stop();
    Timer4_.stop();
    return;
  }
  const RaceState& race = *game_.Race;
  const RaceView& view = race.view;
  // courseDrawn_ is never reset, so this set-up runs at most once per FormRace.
  if (!courseDrawn_) {
    // The set-up is done once the screen is first shown: the field and the
    // course stay as they are for the whole race.
    courseDrawn_ = true;
    strip_->setField(race.PlayerGate);
    overview_->setCourse(race.RaceDef, view.LHalfM, view.LGoalM);
    setWindowTitle(QStringLiteral("レース　") + QString::fromStdString(view.LDat[2]));
  }
  card_->render(race);
  strip_->render(race);
  overview_->render(race);
  SetShownText(*LDat0_, view.LDat[0]);
  SetShownText(*LDat1_, view.LDat[1]);
  SetShownText(*LDat2_, view.LDat[2]);
  SetShownText(*LBaba1_, view.LBaba);
  SetShownText(*LTime_, view.LTime);
  SetShownText(*TAna_, view.TAna);
  SetShownText(*Label1000m_, view.Label1000m);
  SetShownText(*LTimeFast_, view.LTimeFast);
  SetShownText(*LRaceKekka_, view.LRaceKekka);
  SetShownText(*LGetMoney_, view.LGetMoney);
  SetShownText(*LRaceMoney_, view.LRaceMoney);
  SetShownText(*LTotalMoney_, view.LTotalMoney);
  // The commentary is replaced only when its text changes, so an unchanged render leaves the
  // player's scroll position alone; CRLF line ends become LF for the text box.
  if (view.TMain != commentary_) {
    commentary_ = view.TMain;
    TMain_->setPlainText(
        QString::fromStdString(commentary_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Scrolls to the end so the newest commentary is in view.
    TMain_->verticalScrollBar()->setValue(TMain_->verticalScrollBar()->maximum());
  }
  // isVisibleTo(this) reads the button's own shown or hidden state whether or not the window is
  // visible, so setVisible is called only on a change.
  if (Command2_->isVisibleTo(this) != view.Command2Visible)
    Command2_->setVisible(view.Command2Visible);
  if (Command1_->isVisibleTo(this) != view.Command1Visible) {
    Command1_->setVisible(view.Command1Visible);
    // When the ranch button appears it becomes the default button, so Enter presses it.
    if (view.Command1Visible) Command1_->setDefault(true);
  }
  // The timers are synced last, from the same view that was just drawn.
  syncTimers(race);
}

void FormRace::unloading() {
  // After unloading, no timer fires again, and handle refuses any event still queued.
  unloaded_ = true;
  Timer1_.stop();
  Timer3_.stop();
  Timer4_.stop();
}

void FormRace::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

void FormRace::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; CloseRaceScreen decides through the rules.
  event->ignore();
  handle([this] { CloseRaceScreen(game_); });
}

}  // namespace zekra::ui
