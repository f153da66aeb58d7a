/*
 * Sets the locale to Japanese, installs Qt's own Japanese translations and gives the application a
 * Japanese font list. It also reports which known Japanese family is installed.
 */
#include "ui/japanese.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace zekra::ui {

namespace {

// The order is the order of preference: the first installed entry is what JapaneseFontFamily
// returns and what the font tries first.
constexpr std::array<const char*, 6> kFamilies = {
    "IPAexGothic", "Noto Sans CJK JP", "IPAGothic",
    "TakaoGothic", "VL Gothic",        "Droid Sans Japanese",
};

constexpr int kPointSize = 9;

}  // namespace

const char* JapaneseFontFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : kFamilies) {
    if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) return family;
  }
  return "";
}

void UseJapanese(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // The translator belongs to the application, so it lives as long as the application. It is
  // installed only if Qt's catalogue loads; otherwise Qt's texts keep their built-in wording.
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QFont font = QApplication::font();
  QStringList families;
  for (const char* family : kFamilies) families << QString::fromUtf8(family);
  // The whole list is set, so a family that is not installed falls through to the next one.
  font.setFamilies(families);
  font.setPointSize(kPointSize);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

}  // namespace zekra::ui
