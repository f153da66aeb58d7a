#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <vector>

namespace zekra::ui::test {

// What a message box looked like when the test answered it.
struct SeenBox {
  QString title;
  QString text;
  QString yesText;
  QString noText;
  QString okText;
  bool yesIsDefault = false;
  bool answered = false;
};

// Presses `button` on the next message box the game shows, from inside its
// own event loop, as the player would; `seen` records what it showed.
inline void answerNextBox(QMessageBox::StandardButton button, SeenBox* seen = nullptr) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, button, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    if (seen) {
      seen->title = box->windowTitle();
      seen->text = box->text();
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) seen->yesText = yes->text();
      if (QAbstractButton* no = box->button(QMessageBox::No)) seen->noText = no->text();
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) seen->okText = ok->text();
      seen->yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
      seen->answered = true;
    }
    box->button(button)->click();
  });
  poll->start();
}

// Answers the next message boxes in turn, one button each.
inline void answerNextBoxes(std::vector<QMessageBox::StandardButton> buttons,
                            std::vector<SeenBox>* seen = nullptr) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  auto answered = std::make_shared<QPointer<QMessageBox>>();
  auto next = std::make_shared<std::size_t>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered->data()) return;
    *answered = box;
    if (seen) seen->push_back(SeenBox{box->windowTitle(), box->text(), {}, {}, {}, false, true});
    box->button(buttons[*next])->click();
    if (++*next == buttons.size()) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start();
}

}  // namespace zekra::ui::test
