/*
 * Builds and refreshes the race record window from game.FormRaceLog. The constructor lays out the
 * log on the left and, on the right, the placings grid and the crown panel, which both draw on the
 * one LSeiseki_ array: index 0 is the career line, 1 to 6 the grades and 7 to 10 the crowns' legs.
 * render copies the model into the widgets and replaces the log only when its text has changed.
 * Every button, pulse step and close path goes through handle, which does nothing once unloading
 * has set unloaded_.
 */
#include "ui/form_race_log.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "game/game.h"
#include "records/race_record.h"
#include "ui/game_text.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// The pulse's period; Timer1_ runs TitlePulseTick once per period while it is running.
constexpr int kPulseInterval = 100;  // ms

// The game's texts break lines with CR LF.
QFont scaledFont(const QFont& base, double extraPoints, bool bold) {
  // Adds points rather than multiplying: a 9-point base with extraPoints 2 gives 11 points, so
  // every size stays relative to the dialog's own font.
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() + extraPoints);
  font.setBold(bold);
  return font;
}

// The object name is set only when one is given; here only the "MC-GⅠ" caption and the four crown
// titles get one, so tests can find them.
QLabel* caption(const char* text, const char* name = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(text));
  if (name) label->setObjectName(QString::fromUtf8(name));
  return label;
}

// A label the rules write, in a sunken box.
QLabel* valueLabel(const QString& name, Qt::Alignment alignment) {
  // Plain text, so text from the rules is never read as markup; the Base role with auto-fill
  // paints the input-field colour inside the sunken frame.
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setMargin(2);
  label->setMinimumHeight(22);
  return label;
}

QFrame* separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// "LSeiseki" and 3 give "LSeiseki_3", the name labelText looks up.
QString indexedName(const char* name, std::size_t index) {
  return QString::fromUtf8(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace

FormRaceLog::FormRaceLog(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Timer1_(
          kPulseInterval, [this] { return handle([this] { TitlePulseTick(game_); }); },
          [this] {
            // The pulse state the timer compares: the model's level and direction, read fresh on
            // each call.
            return std::pair(game_.FormRaceLog.PulseLevel, game_.FormRaceLog.PulseDirection);
          }) {
  setObjectName(QStringLiteral("FormRaceLog"));
  setWindowTitle(QStringLiteral("出走履歴"));
  // Open beside the ranch for as long as the player likes.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  // columns gets stretch 1, so extra height goes to the log and the panels, not to the button row.
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  root->setSpacing(8);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  root->addLayout(columns, 1);

  // The race log, the latest race on top.
  auto* logPanel = new QGroupBox;
  logPanel->setObjectName(QStringLiteral("logPanel"));
  auto* logLayout = new QVBoxLayout(logPanel);
  TextLog_ = new QPlainTextEdit;
  TextLog_->setObjectName(QStringLiteral("TextLog"));
  TextLog_->setReadOnly(true);
  TextLog_->setFont(scaledFont(font(), 1, false));
  TextLog_->setMinimumSize(300, 380);
  QPalette paper = TextLog_->palette();
  paper.setColor(QPalette::Base, QColor(0xFF, 0xFD, 0xF4));
  paper.setColor(QPalette::Text, QColor(0x30, 0x28, 0x20));
  TextLog_->setPalette(paper);
  logLayout->addWidget(TextLog_);
  columns->addWidget(logPanel, 1);

  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  columns->addLayout(right);

  // The placings: the career first, then by grade, the ＧⅠ wins and the rate.
  auto* record = new QGroupBox;
  record->setObjectName(QStringLiteral("recordPanel"));
  auto* grid = new QGridLayout(record);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(5);
  const QFont bold = scaledFont(font(), 0, true);
  // Every line label is made before any layout, because the grade rows and the crown rows below
  // pick theirs by index.
  for (std::size_t k = 0; k < kRaceRecordLines; ++k) {
    LSeiseki_[k] = valueLabel(indexedName("LSeiseki", k), Qt::AlignCenter);
    LSeiseki_[k]->setMinimumWidth(150);
  }
  QLabel* career = caption("通算成績");
  career->setFont(scaledFont(font(), 2, true));
  LSeiseki_[0]->setFont(scaledFont(font(), 3, true));
  LSeiseki_[0]->setMinimumHeight(30);
  // Counts grid rows as they fill: career 0, separator 1, grades 2 to 7, separator 8, wins 9, rate
  // 10.
  int row = 0;
  grid->addWidget(career, row, 0);
  grid->addWidget(LSeiseki_[0], row++, 1, 1, 2);
  grid->addWidget(separator(), row++, 0, 1, 3);
  const std::array<std::pair<const char*, const char*>, 6> grades = {{{"MC-GⅠ", "LS"},
                                                                      {"WHR-GⅠ", nullptr},
                                                                      {"GⅠ", nullptr},
                                                                      {"GⅡ", nullptr},
                                                                      {"GⅢ", nullptr},
                                                                      {"OP以下", nullptr}}};
  for (std::size_t k = 0; k < grades.size(); ++k) {
    QLabel* grade = caption(grades[k].first, grades[k].second);
    grade->setFont(bold);
    grid->addWidget(grade, row, 0);
    grid->addWidget(LSeiseki_[k + 1], row++, 1, 1, 2);
  }
  grid->addWidget(separator(), row++, 0, 1, 3);
  LG1WinTime_ = valueLabel(QStringLiteral("LG1WinTime"), Qt::AlignRight | Qt::AlignVCenter);
  LRentai_ = valueLabel(QStringLiteral("LRentai"), Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* figure : {LG1WinTime_, LRentai_}) figure->setFont(scaledFont(font(), 2, true));
  QLabel* wins = caption("G1勝利数");
  QLabel* rate = caption("連帯率");
  wins->setFont(bold);
  rate->setFont(bold);
  grid->addWidget(wins, row, 0);
  grid->addWidget(LG1WinTime_, row, 1);
  // The unit sits in column 2; column 1, which holds the figures, takes the stretch.
  grid->addWidget(caption("回"), row++, 2);
  grid->addWidget(rate, row, 0);
  grid->addWidget(LRentai_, row, 1);
  grid->addWidget(caption("％"), row++, 2);
  grid->setColumnStretch(1, 1);
  right->addWidget(record);

  // The triple crowns: the legs won of each, its title pulsing once complete.
  auto* crowns = new QGroupBox(QStringLiteral("三冠ロード"));
  crowns->setObjectName(QStringLiteral("crownPanel"));
  auto* crownGrid = new QGridLayout(crowns);
  crownGrid->setHorizontalSpacing(8);
  crownGrid->setVerticalSpacing(5);
  LEurope_ = caption("欧州三冠", "LEurope");
  LBritain_ = caption("英三冠", "LBritain");
  LOsZekra_ = caption("牡馬三冠", "LOsZekra");
  LMesZekra_ = caption("牝馬三冠", "LMesZekra");
  const std::array<QLabel*, 4> titles = {LEurope_, LBritain_, LOsZekra_, LMesZekra_};
  for (std::size_t k = 0; k < titles.size(); ++k) {
    titles[k]->setFont(scaledFont(font(), 1, true));
    QLabel* legs = LSeiseki_[7 + k];
    legs->setFont(scaledFont(font(), 2, true));
    crownGrid->addWidget(titles[k], static_cast<int>(k), 0);
    crownGrid->addWidget(legs, static_cast<int>(k), 1);
  }
  crownGrid->setColumnStretch(1, 1);
  right->addWidget(crowns);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  Command2_ = new QPushButton(QStringLiteral("更新"));
  Command2_->setObjectName(QStringLiteral("Command2"));
  OKButton_ = new QPushButton(QStringLiteral("閉じる"));
  OKButton_->setObjectName(QStringLiteral("OKButton"));
  for (QPushButton* button : {Command2_, OKButton_}) {
    button->setMinimumSize(96, 30);
    // Without auto-default, focus on "更新" does not make it the Enter button; "閉じる" stays the
    // default, so Enter closes.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  OKButton_->setDefault(true);
  root->addLayout(buttons);
  setTabOrder(Command2_, OKButton_);

  connect(Command2_, &QPushButton::clicked, this, [this] {
    // The titles move again once the screen is filled without a failure.
    if (handle([this] { ShowRaceRecord(game_); })) Timer1_.resume();
  });
  // The rules do the closing; the dialog never hides itself.
  connect(OKButton_, &QPushButton::clicked, this, [this] { closeScreen(); });

  // The first render fills the window from the model at once instead of waiting for a button.
  Timer1_.start();
  render();
}

FormRaceLog::~FormRaceLog() = default;

bool FormRaceLog::handle(const std::function<void()>& rule) {
  // After unloading no rule runs and the caller sees false.
  if (unloaded_) return false;
  return RunHandler(host_, game_, rule);
}

void FormRaceLog::closeScreen() {
  handle([this] { CloseRaceRecord(game_); });
}

void FormRaceLog::render() {
  if (unloaded_) return;
  const RaceRecordScreen& screen = game_.FormRaceLog;
  // Restarts a pulse that a failed step paused, once the model's pulse state differs from the one
  // it stopped at.
  Timer1_.resumeIfChanged();

  // Replacing the text on every render would reset the scroll position and drop any selection, so
  // the log is set only when its text differs from shownLog_.
  if (screen.TextLog != shownLog_) {
    shownLog_ = screen.TextLog;
    TextLog_->setPlainText(ShownText(shownLog_));
    // The latest race is at the top.
    TextLog_->verticalScrollBar()->setValue(0);
  }
  for (std::size_t k = 0; k < kRaceRecordLines; ++k)
    SetShownText(*LSeiseki_[k], screen.LSeiseki[k]);
  SetShownText(*LG1WinTime_, screen.LG1WinTime);
  SetShownText(*LRentai_, screen.LRentai);

  // A title whose colour is empty falls back to this design colour.
  const QColor design = palette().color(QPalette::WindowText);
  const std::array<std::pair<QLabel*, const std::optional<Colour>*>, 4> titles = {{
      {LEurope_, &screen.LEurope},
      {LBritain_, &screen.LBritain},
      {LOsZekra_, &screen.LOsZekra},
      {LMesZekra_, &screen.LMesZekra},
  }};
  for (const auto& [label, colour] : titles) {
    const QColor shown = ToQColor(*colour, design);
    // Titles are repainted only when their colour changes, as render runs on every pulse.
    if (label->palette().color(QPalette::WindowText) != shown) SetTextColour(*label, shown);
  }
}

void FormRaceLog::unloading() {
  // unloaded_ is set before the timer stops, so any handler still queued finds the screen unloaded
  // and does nothing.
  unloaded_ = true;
  Timer1_.stop();
}

void FormRaceLog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred only on the first show; later shows keep wherever the player moved it.
  if (centred_) return;
  centred_ = true;
  // Centred with its frame when it opens; the player may then move it beside
  // the ranch, and "更新" leaves it there.
  CentreOnScreen(*this);
}

void FormRaceLog::closeEvent(QCloseEvent* event) {
  // Ignored so Qt neither hides nor closes the dialog; closeScreen asks the rules.
  event->ignore();
  closeScreen();
}

// Escape takes the same path as the close box rather than QDialog's own hiding.
void FormRaceLog::reject() { closeScreen(); }

QPushButton& FormRaceLog::button(const char* name) const {
  // The name must match a button, "Command2" or "OKButton"; the result is dereferenced unchecked.
  return *findChild<QPushButton*>(QString::fromUtf8(name));
}

QString FormRaceLog::labelText(const char* name) const {
  // Labels are searched first, then the log box "TextLog"; any other name gives an empty string.
  if (const auto* label = findChild<QLabel*>(QString::fromUtf8(name))) return label->text();
  if (const auto* box = findChild<QPlainTextEdit*>(QString::fromUtf8(name))) {
    return box->toPlainText();
  }
  return {};
}

QColor FormRaceLog::textColour(const char* name) const {
  // The name must be a label's; the result is dereferenced unchecked.
  return findChild<QLabel*>(QString::fromUtf8(name))->palette().color(QPalette::WindowText);
}

}  // namespace zekra::ui
