/*
 * Builds the modal new-ranch dialog: a painted banner, a bold question, and two framed choices
 * that each pair an explanation with its button. The constructor wires both buttons to rule calls
 * through handle, and reject and closeEvent use the same path. handle passes the call to
 * RunHandler with the host and the game, unless unloading has already set unloaded_. The dialog
 * never hides or closes itself; the called rule decides. Its look comes from one style sheet that
 * matches the object names and the "class" property set while building.
 */
#include "ui/form_new_game.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "foal/new_ranch.h"
#include "game/game.h"
#include "ui/foal_pictures.h"
#include "ui/screen_handler.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// The dialog's fixed width in pixels; its height follows from the layout.
constexpr int kWidth = 540;
constexpr int kBannerHeight = 96;

// The banner only paints: its whole look comes from PaintRanchBanner over the widget's full
// rectangle, and its fixed height keeps the layout from squeezing it.
class RanchBanner final : public QWidget {
 public:
  explicit RanchBanner(QWidget* parent) : QWidget(parent) { setFixedHeight(kBannerHeight); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    PaintRanchBanner(painter, QRectF(rect()));
  }
};

// The selectors depend on names set in code: the "class" property "Choice" set in choice(), the
// frame names CreateChoice and ContinueChoice that pick each accent's colour, the dialog's own
// object name, and Label1.
constexpr const char* kStyle = R"(
  QDialog#FormNewGame { background: #fbf7ee; }
  QFrame[class="Choice"] { background: #ffffff; border: 1px solid #e0d5bf; border-radius: 10px; }
  QFrame#CreateChoice QFrame#Accent { background: #d0633c; border-radius: 2px; }
  QFrame#ContinueChoice QFrame#Accent { background: #5c9945; border-radius: 2px; }
  QFrame[class="Choice"] QLabel { background: transparent; border: none; color: #3a2e22; }
  QLabel#Label1 { color: #3a2e22; }
)";

// One choice of the dialog: its explanation beside its button.
QFrame* choice(QWidget* parent, const char* name, const QString& text, QPushButton* button) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromUtf8(name));
  // A dynamic property, matched by the style sheet's QFrame[class="Choice"] rules.
  frame->setProperty("class", QStringLiteral("Choice"));
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(10, 12, 14, 12);
  row->setSpacing(14);
  // A coloured mark: red where the ranch is lost, green where it goes on.
  auto* accent = new QFrame(frame);
  accent->setObjectName(QStringLiteral("Accent"));
  accent->setFixedWidth(5);
  row->addWidget(accent);
  auto* label = new QLabel(text, frame);
  label->setWordWrap(true);
  row->addWidget(label, 1);
  // Adding the button to this frame's layout reparents it into the frame, though the constructor
  // created it with the dialog as parent.
  row->addWidget(button, 0, Qt::AlignVCenter);
  return frame;
}

}  // namespace

FormNewGame::FormNewGame(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Command1_(new QPushButton(QStringLiteral("作成"), this)),
      Command2_(new QPushButton(QStringLiteral("継続"), this)) {
  setObjectName(QStringLiteral("FormNewGame"));
  setWindowTitle(QStringLiteral("牧場-新規牧場"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet(QString::fromUtf8(kStyle));
  setFixedWidth(kWidth);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new RanchBanner(this));

  auto* body = new QVBoxLayout;
  body->setContentsMargins(22, 16, 22, 20);
  body->setSpacing(12);
  auto* Label1 = new QLabel(QStringLiteral("新しい牧場で始めますか？"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The heading uses the dialog's font five points larger and bold; below, the buttons get two
  // extra points and the explanations one.
  QFont heading = font();
  heading.setPointSizeF(heading.pointSizeF() + 5);
  heading.setBold(true);
  Label1->setFont(heading);
  body->addWidget(Label1);

  QFont buttonFont = font();
  buttonFont.setPointSizeF(buttonFont.pointSizeF() + 2);
  buttonFont.setBold(true);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command2_->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* button : {Command1_, Command2_}) {
    button->setFont(buttonFont);
    button->setMinimumSize(104, 36);
  }
  QFont textFont = font();
  textFont.setPointSizeF(textFont.pointSizeF() + 1);
  QFrame* create = choice(this, "CreateChoice",
                          QStringLiteral("今の牧場を閉鎖して、新しい牧場を開きます。\n"
                                         "保存されていないデータは失われます。"),
                          Command1_);
  QFrame* keep = choice(this, "ContinueChoice",
                        QStringLiteral("新規牧場作をキャンセルします。\n"
                                       "引き続き現在の牧場を運営していきます。"),
                        Command2_);
  // choice() puts exactly one QLabel in each frame, the explanation, so findChild returns it and
  // the names Text1 and Text2 land on the right texts.
  create->findChild<QLabel*>()->setObjectName(QStringLiteral("Text1"));
  keep->findChild<QLabel*>()->setObjectName(QStringLiteral("Text2"));
  for (QFrame* frame : {create, keep}) frame->findChild<QLabel*>()->setFont(textFont);
  body->addWidget(create);
  body->addWidget(keep);
  column->addLayout(body);

  // Keeping the ranch is the safe answer to a slip of the Enter key.
  Command2_->setDefault(true);
  Command2_->setFocus();
  // Tab moves from the keeping button to the creating one, matching focus starting on the keeping
  // button.
  setTabOrder(Command2_, Command1_);

  // Both clicks go through handle, so a click that arrives after unloading is dropped.
  connect(Command1_, &QPushButton::clicked, this,
          [this] { handle([this] { CreateNewRanch(game_); }); });
  connect(Command2_, &QPushButton::clicked, this,
          [this] { handle([this] { ContinueRanch(game_); }); });
}

FormNewGame::~FormNewGame() = default;

void FormNewGame::handle(const std::function<void()>& handler) {
  // Once unloading has begun, no rule runs, whatever event asked for one.
  if (unloaded_) return;
  RunHandler(host_, game_, handler);
}

void FormNewGame::reject() {
  handle([this] { CloseNewRanchDialog(game_); });
}

void FormNewGame::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; the rule called below decides whether it goes.
  event->ignore();
  handle([this] { CloseNewRanchDialog(game_); });
}

void FormNewGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // centred_ is never cleared, so the dialog is centred on its first show only, and later shows
  // keep wherever the player moved it.
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

}  // namespace zekra::ui
