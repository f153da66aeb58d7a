/*
 * Serves as both the save and the load screen, chosen by the Screen passed in; the constructor
 * refuses any other screen. It stacks one stall group per kStableSlots, each with a StallPicture,
 * the horse's name and figures and a Command2 button, above "閉じる". render copies the SlotScreen,
 * game.FormSave or game.FormLoad, into the widgets and derives each stall's empty state from its
 * name text. Every press goes through handle to SaveIntoSlot, LoadFromSlot or CloseSlotScreen and
 * does nothing once unloaded_ is set; showEvent picks the focused button and centres the window
 * once.
 */
#include "ui/form_slots.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/game.h"
#include "ranch/stable_slots.h"
#include "ui/face_pictures.h"
#include "ui/game_text.h"
#include "ui/screen_handler.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace zekra::ui {

// A stall's picture: the cheerful face of the horse kept there, or the
// closed door of an empty stall.
class StallPicture final : public QWidget {
 public:
  // Always kSize × kSize, 72 pixels square.
  explicit StallPicture(QWidget* parent) : QWidget(parent) { setFixedSize(kSize, kSize); }

  bool showsHorse() const { return horse_; }
  // Repaints only when the state actually changes.
  void setHorse(bool horse) {
    if (horse == horse_) return;
    horse_ = horse;
    update();
  }

 protected:
  // The picture is clipped to a rounded rectangle, inset by half a pixel so the 1-pixel border
  // falls on pixel centres; clipping is turned off before the border is drawn, so the clip does
  // not cut the stroke.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    QPainterPath frame;
    frame.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setClipPath(frame);
    if (horse_) {
      PaintFace(painter, area, kCheerfulFace);
    } else {
      paintEmptyStall(painter, area);
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0xC9, 0xB4, 0x8F), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
  }

 private:
  static constexpr int kSize = 72;
  static constexpr int kCheerfulFace = 2;

  // Drawn on a board of 100 × 100 units: the stall's boarded wall, its dark
  // window above a braced door, and straw on the floor.
  static void paintEmptyStall(QPainter& painter, const QRectF& area) {
    // The transform is saved and restored so the frame drawn afterwards in paintEvent is in pixels
    // again.
    painter.save();
    painter.translate(area.topLeft());
    // One unit becomes area.width() / 100 pixels: at 72 pixels, 0.72, so the seam at x = 10 falls
    // at 7.2 pixels.
    painter.scale(area.width() / 100.0, area.height() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, 100, 100), QColor(0xE9, 0xDD, 0xC6));
    // The wall's boards.
    const QColor board(0xB0, 0x7A, 0x48);
    const QColor seam(0x8A, 0x5A, 0x30);
    painter.fillRect(QRectF(0, 8, 100, 92), board);
    painter.setPen(QPen(seam, 1.2));
    // Seams at x = 10, 26, 42, 58, 74 and 90.
    for (int x = 10; x < 100; x += 16) painter.drawLine(QPointF(x, 8), QPointF(x, 100));
    // The roof's edge.
    painter.setPen(Qt::NoPen);
    // The roof band covers the top of the boards, which start at y = 8.
    painter.fillRect(QRectF(0, 0, 100, 10), QColor(0xA8, 0x3A, 0x2A));
    painter.fillRect(QRectF(0, 10, 100, 3), QColor(0x7A, 0x26, 0x1A));
    // The stall window, dark and empty.
    const QRectF window(24, 20, 52, 24);
    painter.setBrush(QColor(0x3A, 0x28, 0x1C));
    // The light 3-unit outline frames the window and, kept for the next shape, the door as well.
    painter.setPen(QPen(QColor(0xF4, 0xEC, 0xDA), 3));
    painter.drawRect(window);
    // The closed lower door with its cross brace.
    const QRectF door(24, 48, 52, 46);
    painter.setBrush(QColor(0xC8, 0x92, 0x5C));
    painter.drawRect(door);
    painter.setPen(QPen(QColor(0xF4, 0xEC, 0xDA), 3.5));
    // The two diagonals run corner to corner to form the brace's cross.
    painter.drawLine(door.topLeft(), door.bottomRight());
    painter.drawLine(door.bottomLeft(), door.topRight());
    // Straw spilling under the door.
    painter.setPen(QPen(QColor(0xE8, 0xC4, 0x5A), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Nine straws at x = 14, 23, … 86; even k lean right by 5 and odd k left by 4, their tips at y
    // 92, 93 or 94 as k % 3 gives.
    for (int k = 0; k < 9; ++k) {
      const double x = 14 + k * 9.0;
      painter.drawLine(QPointF(x, 99), QPointF(x + (k % 2 == 0 ? 5 : -4), 92 + (k % 3)));
    }
    painter.restore();
  }

  bool horse_ = false;
};

namespace {

// The screen says so when a stall holds no horse.
const QString kEmptyStall = QStringLiteral("＜預かっていません＞");

// The dialog's sheet; the [empty="true"] rule greys the names of empty stalls, and a coloured
// slot's own sheet overrides the QPushButton rules for that button alone.
constexpr const char* kStyle = R"(
  QDialog#FormSave, QDialog#FormLoad { background: #fbf7ee; }
  QLabel { color: #3a2e22; background: transparent; }
  QLabel#Question { color: #3a2e22; }
  QLabel[empty="true"] { color: #9a8f80; }
  QGroupBox {
    background: #ffffff; border: 1px solid #e0d5bf; border-radius: 10px;
    margin-top: 12px; padding: 14px 12px 10px 12px;
  }
  QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 14px;
    padding: 1px 8px; color: #ffffff; background: #8a5a2b; border-radius: 6px;
  }
  QPushButton {
    color: #2b1d12; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                                stop:0 #fff4dc, stop:1 #f3c98a);
    border: 1px solid #b5874b; border-radius: 8px; padding: 6px 14px; min-width: 96px;
  }
  QPushButton:hover { background: #fff7e6; }
  QPushButton:pressed { background: #e9b66f; }
  QPushButton:focus { border: 2px solid #d98a3d; }
  QPushButton:disabled { color: #a89d8c; background: #efe9dd; border: 1px solid #d8cfbe; }
)";

// A property the style sheet reads: the widget is styled anew when it
// changes.
void setStyleProperty(QWidget& widget, const char* name, bool value) {
  // Unchanged values are skipped; on a change the widget is unpolished and polished again, because
  // Qt does not re-evaluate property selectors when only a property is set.
  if (widget.property(name).toBool() == value) return;
  widget.setProperty(name, value);
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
}

// A slot button painted in the rules' colour; white text keeps its caption
// readable on the warning red.
QString colouredButtonStyle(const Colour& colour) {
  const QColor face = ToQColor(colour);
  // Lightness runs 0 to 255: a face below 160 gets white text, a lighter face dark brown.
  const QColor text = face.lightness() < 160 ? QColor(Qt::white) : QColor(0x2B, 0x1D, 0x12);
  // Every shade derives from the face: the border darker by 135 %, the hover lighter by 115 %, the
  // focus border darker by 170 %, the disabled face lighter by 125 %.
  return QStringLiteral(
             "QPushButton { color: %1; background: %2; border: 1px solid %3;"
             " font-weight: bold; }"
             "QPushButton:hover { background: %4; }"
             "QPushButton:focus { border: 2px solid %5; }"
             "QPushButton:disabled { color: %6; background: %7; }")
      .arg(text.name(), face.name(), face.darker(135).name(), face.lighter(115).name(),
           face.darker(170).name(), text.name(), face.lighter(125).name());
}

QString indexed(const char* name, int k) {
  // "Stall" and 0 give "Stall_0", the names labelText and tests look up.
  return QString::fromUtf8(name) + QLatin1Char('_') + QString::number(k);
}

}  // namespace

FormSlots::FormSlots(Game& game, QtHost& host, Screen screen)
    : game_(game), host_(host), screen_(screen) {
  const bool saving = screen == Screen::FormSave;
  // Checked before any widget is built, so a wrong screen throws std::invalid_argument and leaves
  // no half-built dialog.
  if (!saving && screen != Screen::FormLoad) {
    throw std::invalid_argument("not a stable slot screen");
  }
  setObjectName(saving ? QStringLiteral("FormSave") : QStringLiteral("FormLoad"));
  setWindowTitle(saving ? QStringLiteral("Save-Zekra") : QStringLiteral("Load-Zekra"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet(QString::fromUtf8(kStyle));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 18, 20, 16);
  column->setSpacing(10);

  auto* question = new QLabel(saving ? QStringLiteral("この馬の話を、どこに書き記しますか？")
                                     : QStringLiteral("どの馬の話を思い出しますか？"),
                              this);
  question->setObjectName(QStringLiteral("Question"));
  QFont heading = font();
  heading.setPointSizeF(heading.pointSizeF() + 4);
  heading.setBold(true);
  question->setFont(heading);
  column->addWidget(question);
  column->addSpacing(2);

  // buildStall fills stalls_ in order, which the tab chain below walks.
  for (int k = 0; k < kStableSlots; ++k) column->addWidget(buildStall(k));

  Command1_ = new QPushButton(QStringLiteral("閉じる"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch(1);
  closeRow->addWidget(Command1_);
  column->addSpacing(4);
  column->addLayout(closeRow);
  // The dialog is fixed to its contents' size.
  column->setSizeConstraint(QLayout::SetFixedSize);

  // Tab goes from each stall's button to the next and ends on "閉じる".
  QWidget* previous = nullptr;
  for (const Stall& stall : stalls_) {
    if (previous) setTabOrder(previous, stall.Command2);
    previous = stall.Command2;
  }
  setTabOrder(previous, Command1_);

  connect(Command1_, &QPushButton::clicked, this,
          [this] { handle([this] { CloseSlotScreen(game_, screen_); }); });
}

FormSlots::~FormSlots() = default;

QGroupBox* FormSlots::buildStall(int k) {
  // at() throws for a k outside the stalls.
  Stall& stall = stalls_.at(static_cast<std::size_t>(k));
  stall.frame = new QGroupBox(QStringLiteral("厩舎%1").arg(k + 1), this);
  stall.frame->setObjectName(indexed("Stall", k));
  QFont title = font();
  title.setBold(true);
  stall.frame->setFont(title);

  stall.picture = new StallPicture(stall.frame);
  stall.picture->setObjectName(indexed("Picture", k));

  stall.LZekraName = new QLabel(stall.frame);
  stall.LZekraName->setObjectName(indexed("LZekraName", k));
  QFont name = font();
  name.setPointSizeF(name.pointSizeF() + 4);
  name.setBold(true);
  stall.LZekraName->setFont(name);
  // Sized by a sample name in the name font so the groups do not resize as names change.
  stall.LZekraName->setMinimumWidth(
      stall.LZekraName->fontMetrics().horizontalAdvance(QStringLiteral("ロジスティクスアート")));

  QFont figures = font();
  figures.setPointSizeF(figures.pointSizeF() + 1);
  stall.LZekraMoney = new QLabel(stall.frame);
  stall.LZekraMoney->setObjectName(indexed("LZekraMoney", k));
  stall.LZekraTime = new QLabel(stall.frame);
  stall.LZekraTime->setObjectName(indexed("LZekraTime", k));
  for (QLabel* label : {stall.LZekraMoney, stall.LZekraTime}) {
    label->setFont(figures);
    // Both figures are sized by one sample in the figures font, for the same reason.
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(QStringLiteral("賞金額　 000000")));
  }

  stall.Command2 = new QPushButton(
      screen_ == Screen::FormSave ? QStringLiteral("保存") : QStringLiteral("この馬に決定"),
      stall.frame);
  stall.Command2->setObjectName(indexed("Command2", k));
  QFont press = font();
  press.setPointSizeF(press.pointSizeF() + 1);
  press.setBold(true);
  stall.Command2->setFont(press);
  stall.Command2->setMinimumHeight(36);
  // k is captured by value, so each button reports its own stall.
  connect(stall.Command2, &QPushButton::clicked, this, [this, k] { pressSlot(k); });

  auto* figuresRow = new QHBoxLayout;
  figuresRow->setSpacing(18);
  figuresRow->addWidget(stall.LZekraMoney);
  figuresRow->addWidget(stall.LZekraTime);
  figuresRow->addStretch(1);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  texts->addStretch(1);
  texts->addWidget(stall.LZekraName);
  texts->addLayout(figuresRow);
  texts->addStretch(1);

  auto* row = new QHBoxLayout(stall.frame);
  row->setSpacing(14);
  row->addWidget(stall.picture, 0, Qt::AlignVCenter);
  row->addLayout(texts, 1);
  row->addWidget(stall.Command2, 0, Qt::AlignVCenter);
  return stall.frame;
}

const SlotScreen& FormSlots::model() const {
  // Which model is read follows the screen fixed at construction.
  return screen_ == Screen::FormSave ? game_.FormSave : game_.FormLoad;
}

void FormSlots::render() {
  if (unloaded_) return;
  const SlotScreen& slotModel = model();
  for (std::size_t i = 0; i < stalls_.size(); ++i) {
    Stall& stall = stalls_[i];
    SetShownText(*stall.LZekraName, slotModel.LZekraName[i]);
    SetShownText(*stall.LZekraMoney, slotModel.LZekraMoney[i]);
    SetShownText(*stall.LZekraTime, slotModel.LZekraTime[i]);
    // An empty stall is known only by this exact text from the rules; any other text counts as a
    // horse.
    const bool empty = stall.LZekraName->text() == kEmptyStall;
    setStyleProperty(*stall.LZekraName, "empty", empty);
    stall.picture->setHorse(!empty);
    // Once one button is pressed the screen takes no second horse.
    const bool enabled = slotModel.Command2Enabled[i] && !slotModel.SlotButtonsLocked;
    if (stall.Command2->isEnabled() != enabled) stall.Command2->setEnabled(enabled);
    // The sheet is replaced only when the colour changes; an empty colour drops back to the
    // dialog's sheet.
    if (stall.shownColour != slotModel.Command2Colour[i]) {
      stall.shownColour = slotModel.Command2Colour[i];
      stall.Command2->setStyleSheet(stall.shownColour ? colouredButtonStyle(*stall.shownColour)
                                                      : QString());
    }
  }
}

void FormSlots::pressSlot(int k) {
  if (screen_ == Screen::FormSave) {
    // The slot index goes to the rules unchanged, as it comes from the button.
    handle([this, k] { SaveIntoSlot(game_, k); });
  } else {
    handle([this, k] { LoadFromSlot(game_, k); });
  }
}

void FormSlots::handle(const std::function<void()>& rule) {
  // After unloading no rule runs.
  if (unloaded_) return;
  RunHandler(host_, game_, rule);
}

// Escape closes through the rules, like the close box.
void FormSlots::reject() {
  handle([this] { CloseSlotScreen(game_, screen_); });
}

void FormSlots::closeEvent(QCloseEvent* event) {
  // Ignored so the dialog stays; CloseSlotScreen decides.
  event->ignore();
  handle([this] { CloseSlotScreen(game_, screen_); });
}

void FormSlots::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus and centring happen on the first show only.
  if (centred_) return;
  centred_ = true;
  // Enter saves into the first empty stall, never over a horse; with no
  // such stall, and always when loading (a load replaces the horse in care),
  // it closes the screen.
  const SlotScreen& slotModel = model();
  QPushButton* first = Command1_;
  // The loop runs only when saving: with stall 0 coloured and stall 1 enabled with no colour,
  // stall 1's button gets the focus.
  for (std::size_t i = 0; screen_ == Screen::FormSave && i < stalls_.size(); ++i) {
    if (slotModel.Command2Enabled[i] && !slotModel.Command2Colour[i]) {
      first = stalls_[i].Command2;
      break;
    }
  }
  first->setFocus();
  CentreOnScreen(*this);
}

QPushButton& FormSlots::slotButton(int k) const {
  // at() throws for a k outside the stalls.
  return *stalls_.at(static_cast<std::size_t>(k)).Command2;
}

QString FormSlots::labelText(const char* name, int k) const {
  // The name and k give, for example, "LZekraName_1"; an unknown name gives an empty string.
  if (const auto* label = findChild<QLabel*>(indexed(name, k))) return label->text();
  return {};
}

bool FormSlots::showsHorse(int k) const {
  // Whether stall k's picture now shows a face rather than the empty stall.
  return stalls_.at(static_cast<std::size_t>(k)).picture->showsHorse();
}

}  // namespace zekra::ui
