#include "ui/form_entry.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/race_entry.h"
#include "game/game.h"
#include "ui/screen_handler.h"

namespace zekra::ui {

namespace {

// The details run to ten lines.
constexpr int kTextLines = 10;

}  // namespace

FormEntry::FormEntry(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Text_(new QPlainTextEdit(this)),
      question_(new QLabel(QStringLiteral("本当に登録してよろしいですか？"), this)),
      Command2_(new QPushButton(QStringLiteral("出走登録"), this)),
      Command1_(new QPushButton(QStringLiteral("キャンセル"), this)) {
  setObjectName(QStringLiteral("Entry"));
  setWindowTitle(QStringLiteral("レース登録"));

  Text_->setObjectName(QStringLiteral("Text"));
  Text_->setReadOnly(true);
  // Tab and Enter go to the buttons; the text can still be clicked and copied.
  Text_->setFocusPolicy(Qt::ClickFocus);
  Text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The details line up in columns by full-width blanks: a font whose
  // full-width characters are all one width keeps them in line.
  QFont columns = Text_->font();
  columns.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                       QStringLiteral("IPAexGothic")});
  Text_->setFont(columns);
  // Sized for the longest lines (a jump race's distance, the championship's
  // prizes) with room to spare: the ten lines need no scroll bars.
  const QFontMetrics metrics(Text_->font());
  int widest = 0;
  for (const QString& line :
       {QStringLiteral("距離　　　障害ダ 3900Ｍ "), QStringLiteral("１位賞金　 150000　GP"),
        QStringLiteral("--中山グランドＪ--")}) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  const int margins =
      2 * (Text_->frameWidth() + static_cast<int>(Text_->document()->documentMargin()));
  Text_->setMinimumSize(widest + margins + metrics.averageCharWidth() * 4,
                        metrics.lineSpacing() * (kTextLines + 1) + margins);

  question_->setObjectName(QStringLiteral("LQuestion"));
  question_->setAlignment(Qt::AlignCenter);

  Command2_->setObjectName(QStringLiteral("Command2"));
  Command2_->setDefault(true);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command2_);
  buttons->addWidget(Command1_);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->setSpacing(10);
  layout->addWidget(Text_, 1);
  layout->addWidget(question_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(Command2_, Command1_);

  connect(Command2_, &QPushButton::clicked, this,
          [this] { RunHandler(host_, game_, [this] { RegisterEntry(game_); }); });
  connect(Command1_, &QPushButton::clicked, this, [this] { cancel(); });
}

void FormEntry::render() {
  // The game's texts break lines with CR LF; the box keeps no empty last line.
  QString shown = QString::fromStdString(game_.Entry.Text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  if (Text_->toPlainText() != shown) Text_->setPlainText(shown);
}

void FormEntry::reject() { cancel(); }

void FormEntry::closeEvent(QCloseEvent* event) {
  event->ignore();
  cancel();
}

void FormEntry::cancel() {
  RunHandler(host_, game_, [this] { CancelEntry(game_); });
}

}  // namespace zekra::ui
