#pragma once

class QApplication;

namespace zekra::ui {

// The game speaks Japanese: Qt's own texts in Japanese (standard buttons and
// dialogs) and a Japanese font set explicitly, so no text falls back to empty
// boxes.
void UseJapanese(QApplication& application);

// The Japanese font family the game uses, the first one installed of those it
// knows; empty when none is.
const char* JapaneseFontFamily();

}  // namespace zekra::ui
