#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zekra::cli {

// The data root a command plays in: the folder given (made when missing, and
// removed again if the command fails before it is done), or a temporary one,
// named after `purpose`, that is always removed.
class DataRoot {
 public:
  DataRoot(const std::optional<std::string>& given, const std::string& purpose);
  DataRoot(const DataRoot&) = delete;
  DataRoot& operator=(const DataRoot&) = delete;
  ~DataRoot();

  // Made when missing, once the command is about to write.
  void make();
  // The command is done: a folder given stays.
  void keep() { kept_ = true; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool made_ = false;
  bool temporary_ = false;
  bool kept_ = false;
};

}  // namespace zekra::cli
