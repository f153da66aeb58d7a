#include "ui/game_folders.h"

#include <QCoreApplication>
#include <system_error>

namespace zekra::ui {

std::filesystem::path FindSoundFolder() {
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path installed = program / ".." / "share" / "zekra" / "Sound";
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
  return std::filesystem::path(ZEKRA_SOURCE_ASSETS) / "Sound";
}

}  // namespace zekra::ui
