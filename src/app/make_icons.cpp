// zekra-make-icons DIR: writes the game's icon as DIR/<size>x<size>/apps/zekra.png
// for the freedesktop icon theme, at the sizes desktops ask for.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  // The list holds the program name first, so exactly one folder argument gives a size of two.
  // Anything else prints the usage and exits with 2.
  if (arguments.size() != 2) {
    std::fputs("usage: zekra-make-icons DIR\n", stderr);
    return 2;
  }
  const QDir root(arguments[1]);
  // One square PNG per side, nine in all, for example DIR/48x48/apps/zekra.png.
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(side);
    if (!root.mkpath(folder)) {
      std::fprintf(stderr, "zekra-make-icons: cannot make %s\n", qPrintable(root.filePath(folder)));
      return 1;
    }
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    // Transparent fill keeps whatever lies outside the painted icon see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    zekra::ui::PaintAppIcon(painter, QRectF(picture.rect()));
    // The painter is ended before the save, so every stroke is in the written image.
    painter.end();
    const QString file = root.filePath(folder + QStringLiteral("/zekra.png"));
    // A failure returns 1 and leaves the sizes already written in place.
    if (!picture.save(file)) {
      std::fprintf(stderr, "zekra-make-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
