/*
 * Finds the music folder and the manual. Each prefers the copy in the data folder next to the
 * running program and falls back to the source tree's assets when that copy is missing.
 */
#include "ui/game_folders.h"

#include <QCoreApplication>
#include <system_error>

namespace zekra::ui {

namespace {

// The data folder is found relative to the program's own folder, which QCoreApplication only knows
// once the application object exists.
std::filesystem::path installedData() {
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  return program / ZEKRA_DATA_FROM_PROGRAM;
}

}  // namespace

std::filesystem::path FindSoundFolder() {
  const std::filesystem::path installed = installedData() / "Sound";
  // With the error_code overload, an unreadable or missing path counts as absent instead of
  // throwing.
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
  return std::filesystem::path(ZEKRA_SOURCE_ASSETS) / "Sound";
}

std::filesystem::path FindManual() {
  const std::filesystem::path installed = installedData() / "manual" / "index.html";
  std::error_code error;
  if (std::filesystem::is_regular_file(installed, error)) return installed.lexically_normal();
  return std::filesystem::path(ZEKRA_SOURCE_ASSETS) / "manual" / "index.html";
}

}  // namespace zekra::ui
