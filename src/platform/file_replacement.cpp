#include "platform/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace caelorim::platform {

namespace {

namespace fs = std::filesystem;

// A name beside the file that no other writer uses: the process and the moment, and a try
// count for the unlikely clash.
fs::path TemporaryNameFor(const fs::path& file, int attempt) {
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()) +
                               "-" + std::to_string(tick) + "-" + std::to_string(attempt) + ".tmp");
}

// Makes the rename itself survive a power cut; a directory that cannot be synced (some file
// systems refuse) still has the rename, so failure here is not an error.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileReplacement::FileReplacement(const fs::path& target) : name_(target), destination_(target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Replace the file at the end of the link, so that the link stays a link. A dangling
    // link is written through: opening it creates the file it names.
    std::error_code ec;
    const fs::path real = fs::canonical(target, ec);
    if (!ec) destination_ = real;
  }
  const bool exists = ::stat(destination_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) {
    Fail(errno);
    return;
  }
  if (exists && S_ISDIR(st.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if ((exists && !S_ISREG(st.st_mode)) || (!exists && ::lstat(target.c_str(), &st) == 0)) {
    // A device, a pipe or a dangling link: there is nothing here to keep by renaming.
    file_ = std::fopen(target.c_str(), "wb");
    if (file_ == nullptr) Fail(errno);
    return;
  }
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary_ = TemporaryNameFor(destination_, attempt);
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int why = errno;
    temporary_.clear();
    Fail(why);
    return;
  }
  // The new file keeps the old one's permissions.
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int why = errno;
    ::close(fd);
    Fail(why);
  }
}

FileReplacement::~FileReplacement() {
  Abandon();
}

void FileReplacement::Abandon() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

void FileReplacement::Fail(int errorNumber) {
  error_ = name_.string() + ": " + std::strerror(errorNumber);
  Abandon();
}

bool FileReplacement::Commit() {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0) {
    Fail(errno);
    return false;
  }
  if (std::ferror(file_)) {
    Fail(EIO);
    return false;
  }
  if (temporary_.empty()) {
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) Fail(errno);
    return closed == 0;
  }
  if (::fsync(::fileno(file_)) != 0) {
    Fail(errno);
    return false;
  }
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (closed != 0 || std::rename(temporary_.c_str(), destination_.c_str()) != 0) {
    Fail(errno);
    return false;
  }
  temporary_.clear();
  SyncDirectory(destination_.parent_path());
  return true;
}

bool ReplaceFile(const fs::path& path, std::span<const uint8_t> bytes, std::string& error) {
  FileReplacement replacement(path);
  std::FILE* f = replacement.stream();
  if (f != nullptr && !bytes.empty() &&
      std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    error = path.string() + ": " + std::strerror(errno);
    return false;
  }
  if (replacement.Commit()) return true;
  error = replacement.error();
  return false;
}

}  // namespace caelorim::platform
