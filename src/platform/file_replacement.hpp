#pragma once
// Replacing a file so that whoever reads it, even after a kill, a crash or a full disk half
// way through, finds either the old contents or the new ones, never a part: the new bytes go
// to a temporary file beside the old one, are synced to the disk, and the temporary is then
// renamed over the old name. Only a regular file (or a name that does not exist yet) is ever
// replaced: a device such as /dev/null or /dev/stdout, or a pipe, is written through, and a
// symbolic link stays a link while the file it names is replaced.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace caelorim::platform {

class FileReplacement {
 public:
  explicit FileReplacement(const std::filesystem::path& target);
  // Abandons a replacement that was not committed: the old file stays as it was.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the new contents go; nullptr when nothing could be opened (error() says why).
  std::FILE* stream() const { return file_; }
  // Flushes, syncs and renames into place (or flushes, when writing through). False, with the
  // reason in error(), when any of it fails; the old file is then untouched.
  bool Commit();
  // "<file>: <reason>" after a failure.
  const std::string& error() const { return error_; }

 private:
  void Fail(int errorNumber);
  void Abandon();

  std::filesystem::path name_;  // as the caller gave it, for messages
  std::filesystem::path destination_;
  std::filesystem::path temporary_;  // empty when writing through
  std::FILE* file_ = nullptr;
  std::string error_;
};

// Replaces path with exactly these bytes; false with the reason in error.
bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                 std::string& error);

}  // namespace caelorim::platform
