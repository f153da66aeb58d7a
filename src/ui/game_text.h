#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <string>

namespace zekra::ui {

// A text of the game as a widget shows it: the game breaks lines with CR LF,
// Qt with LF.
inline QString ShownText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  if (text.find('\r') != std::string::npos) {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  return shown;
}

// Sets a label's or a button's text only when it changes, so a render that
// changes nothing lays out and paints nothing.
inline void SetShownText(QLabel& label, const std::string& text) {
  const QString shown = ShownText(text);
  if (label.text() != shown) label.setText(shown);
}

inline void SetShownText(QAbstractButton& button, const std::string& text) {
  const QString shown = ShownText(text);
  if (button.text() != shown) button.setText(shown);
}

}  // namespace zekra::ui
