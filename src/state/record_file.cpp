/*
 * Reads and writes record files through POSIX calls. Reading loads at most kMaxRecordBytes and
 * hands them to the decoders; a missing file yields none instead of an error. Writing encodes
 * first, then writes a uniquely named temporary file beside the target, syncs and closes it,
 * renames it over the target and syncs the folder. TemporaryFile's destructor deletes the
 * temporary if anything throws before the rename. RemoveAbandonedTemporaryFiles later deletes
 * temporaries whose name holds the id of a process that no longer runs.
 */
#include "state/record_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace zekra {

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

std::string describe(const std::filesystem::path& path, const char* what, int error) {
  return path.string() + ": " + what + ": " + std::strerror(error);
}

// Closes the descriptor and removes the temporary file unless it was renamed.
class TemporaryFile {
 public:
  // Names look like "rec.tmp-4242-0". O_EXCL fails on an existing name, and only that failure
  // retries, up to 100 names; any other error stops at once. The static atomic counter keeps names
  // distinct between threads.
  explicit TemporaryFile(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
      path_ = target;
      path_ += std::string(kTemporaryMarker) + std::to_string(getpid()) + "-" +
               std::to_string(counter++);
      descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
    // errno still holds the code from the last failed open.
    if (descriptor_ < 0)
      throw RecordFileError(describe(target, "cannot create a file beside it", errno));
  }
  // The file is unlinked whenever the rename did not succeed, including after a failed write or
  // close.
  ~TemporaryFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void write(const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t result = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
      // EINTR retries the same chunk, and a short write loops on the remainder.
      if (result < 0 && errno == EINTR) continue;
      if (result < 0) throw RecordFileError(describe(path_, "write failed", errno));
      written += static_cast<std::size_t>(result);
    }
    if (::fsync(descriptor_) != 0) throw RecordFileError(describe(path_, "flush failed", errno));
    // descriptor_ is cleared before close, so the destructor never closes it again even when close
    // fails.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) throw RecordFileError(describe(path_, "close failed", errno));
  }

  void renameOver(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      throw RecordFileError(describe(target, "cannot replace it", errno));
    }
    renamed_ = true;
  }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  bool renamed_ = false;
};

// Makes the rename itself survive a crash.
void syncFolder(const std::filesystem::path& folder) {
  // Failure to open or sync the folder is ignored, because the record has already been renamed
  // into place.
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// At most a record's worth of the file's bytes; none when there is no file.
std::optional<std::vector<std::uint8_t>> readRecordBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // errno is saved before the exists check can overwrite it. An existing file that will not open
    // throws.
    const int error = errno;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
    throw RecordFileError(describe(path, "cannot open it", error));
  }
  // The buffer caps the read at kMaxRecordBytes, and gcount trims it to what the file held. A
  // short file gives short bytes, which decode as ending early.
  std::vector<std::uint8_t> bytes(kMaxRecordBytes);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Reaching end of file sets eof and fail but not bad, so a short file is not an error.
  if (file.bad()) throw RecordFileError(describe(path, "read failed", errno));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

// The process that writes a temporary file: its name ends in
// ".tmp-<process>-<counter>". None for any other name.
std::optional<pid_t> temporaryFileWriter(const std::string& name) {
  // Example: "rec.tmp-4242-7" gives 4242. "rec.tmp-4242-", "rec.tmp-x-7" and a name that starts
  // with the marker give none.
  const std::size_t marker = name.rfind(kTemporaryMarker);
  if (marker == std::string::npos || marker == 0) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(marker + kTemporaryMarker.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  const auto allDigits = [](std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  };
  if (!allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) return std::nullopt;
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, writer);
  // A value too large for pid_t fails from_chars, and 0 is rejected, so only positive ids reach
  // kill.
  if (error != std::errc() || writer <= 0) return std::nullopt;
  return writer;
}

// Signal 0 only checks that the process exists. Any error other than ESRCH, such as EPERM for
// another user's process, counts as running, so that file is kept.
bool processRuns(pid_t process) { return ::kill(process, 0) == 0 || errno != ESRCH; }

}  // namespace

ZekraRecord ReadRecord(const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = readRecordBytes(path);
  return bytes ? decodeRecord(*bytes) : ZekraRecord{};
}

std::optional<ZekraRecord> ReadWholeRecord(const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = readRecordBytes(path);
  if (!bytes) return std::nullopt;
  return decodeWholeRecord(*bytes);
}

// Encoding runs before the temporary file exists, so an encoding failure leaves no file behind.
void WriteRecord(const std::filesystem::path& path, const ZekraRecord& record) {
  const std::vector<std::uint8_t> bytes = encodeRecord(record);
  TemporaryFile temporary(path);
  temporary.write(bytes);
  temporary.renameOver(path);
  syncFolder(path.parent_path());
}

int RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  // An error while iterating ends the loop quietly and returns the count so far.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    // Entries whose type cannot be read are skipped.
    if (!entry->is_regular_file(ignored)) continue;
    const std::optional<pid_t> writer = temporaryFileWriter(entry->path().filename().string());
    if (!writer || processRuns(*writer)) continue;
    if (std::filesystem::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace zekra
