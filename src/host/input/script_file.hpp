#pragma once
// A script file read one line at a time, so that however long the script is, the program
// holds a line of it and the steps of that line, never the whole file.
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/headless/headless_host.hpp"
#include "host/input/script.hpp"

namespace caelorim::host {

// The longest line a script may have: far more than any real step needs.
inline constexpr size_t kMaxScriptLine = 4096;

class ScriptFile {
 public:
  // Opens the script; ok() is false (error() says why) unless it is a readable regular file.
  explicit ScriptFile(const std::string& path);
  ~ScriptFile();
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  bool ok() const { return file_ != nullptr && error_.empty(); }
  // "line N: ..." for the first line that is not a step, or why the file could not be read.
  const std::string& error() const { return error_; }

  // The next step; nothing at the end of the file or at a faulty line (then error() is set).
  std::optional<ScriptStep> Next();

 private:
  bool ReadLine(std::string& line);

  std::FILE* file_ = nullptr;
  int lineNo_ = 0;
  std::deque<ScriptStep> pending_;  // the rest of the current line's steps
  std::string error_;
};

// A headless run's input: the script file's steps (if there is one), then the --keys steps.
// A line that fails on this reading (the file changed since it was checked) ends the input.
class ScriptThenKeys : public StepSource {
 public:
  ScriptThenKeys(std::unique_ptr<ScriptFile> script, std::vector<ScriptStep> keys)
      : script_(std::move(script)), keys_(std::move(keys)) {}
  std::optional<ScriptStep> Next() override;
  // Empty unless the script failed on the way.
  std::string error() const { return script_ ? script_->error() : std::string(); }

 private:
  std::unique_ptr<ScriptFile> script_;
  bool scriptDone_ = false;
  std::vector<ScriptStep> keys_;
  size_t nextKey_ = 0;
};

// Reads the whole script once and says what is wrong with it: empty when every line is a
// step, else "line N: ..." or why the file cannot be read.
std::string CheckScriptFile(const std::string& path);

}  // namespace caelorim::host
