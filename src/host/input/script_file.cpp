/*
 * Reads a script file a line at a time and hands out its steps one per Next call, parsing a new
 * line only when the pending queue is empty. Any failure leaves a message in error_, after which
 * Next returns nothing. ScriptThenKeys plays the script before its key list; CheckScriptFile
 * drains a script only for its error.
 */
#include "host/input/script_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace caelorim::host {

ScriptFile::ScriptFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error_ = std::strerror(errno);
    return;
  }
  // A folder or a device would read as no input at all, or as endless input.
  if (!S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? "is a directory, not a script" : "not a regular file";
    return;
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) error_ = std::strerror(errno);
}

ScriptFile::~ScriptFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ScriptFile::ReadLine(std::string& line) {
  line.clear();
  int c = 0;
  while ((c = getc_unlocked(file_)) != EOF && c != '\n') {
    // A line over kMaxScriptLine fails instead of growing without end.
    if (line.size() == kMaxScriptLine) {
      error_ = "line " + std::to_string(lineNo_ + 1) + ": longer than " +
               std::to_string(kMaxScriptLine) + " characters";
      return false;
    }
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file_)) {
    error_ = std::strerror(errno);
    return false;
  }
  // EOF with nothing read ends the file; a last line lacking '\n' still counts, and an empty line
  // returns true.
  if (c == EOF && line.empty()) return false;
  ++lineNo_;
  return true;
}

std::optional<ScriptStep> ScriptFile::Next() {
  std::string line;
  std::vector<ScriptStep> steps;
  while (pending_.empty()) {
    if (!ok() || !ReadLine(line)) return std::nullopt;
    std::string why;
    if (!ParseScriptLine(line, lineNo_, steps, why)) {
      error_ = "line " + std::to_string(lineNo_) + ": " + why;
      return std::nullopt;
    }
    pending_.insert(pending_.end(), steps.begin(), steps.end());
    steps.clear();
  }
  ScriptStep step = std::move(pending_.front());
  pending_.pop_front();
  return step;
}

std::optional<ScriptStep> ScriptThenKeys::Next() {
  if (script_ && !scriptDone_) {
    if (auto step = script_->Next()) return step;
    scriptDone_ = true;
  }
  // Key steps are withheld once error() is non-empty.
  if (!error().empty() || nextKey_ >= keys_.size()) return std::nullopt;
  return keys_[nextKey_++];
}

std::string CheckScriptFile(const std::string& path) {
  ScriptFile script(path);
  while (script.Next()) {
  }
  return script.error();
}

}  // namespace caelorim::host
