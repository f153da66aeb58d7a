/*
 * Picks the folder a command works in and decides on destruction whether to remove it. A given
 * path is only checked not to be a file. An absent one becomes a fresh mkdtemp folder under the
 * system temporary directory.
 */
#include "cli/data_root.h"

#include <cstdlib>
#include <system_error>

#include "cli/cli_error.h"

namespace zekra::cli {

namespace fs = std::filesystem;

DataRoot::DataRoot(const std::optional<std::string>& given, const std::string& purpose) {
  std::error_code error;
  if (given) {
    path_ = *given;
    if (fs::exists(path_, error) && !fs::is_directory(path_, error)) {
      throw BadInput(*given + ": is not a folder");
    }
    return;
  }
  std::string pattern = (fs::temp_directory_path() / ("zekra-" + purpose + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw BadInput("cannot make a temporary data folder in " + fs::temp_directory_path().string());
  }
  path_ = pattern;
  made_ = true;
  temporary_ = true;
}

DataRoot::~DataRoot() {
  std::error_code ignored;
  // A temporary folder always goes. A given folder goes only if make created it and keep was never
  // called. A given folder that already existed leaves made_ false and is never touched.
  if (made_ && (temporary_ || !kept_)) fs::remove_all(path_, ignored);
}

void DataRoot::make() {
  std::error_code error;
  if (fs::is_directory(path_, error)) return;
  fs::create_directories(path_, error);
  if (error) throw BadInput(path_.string() + ": cannot make the folder: " + error.message());
  made_ = true;
}

}  // namespace zekra::cli
