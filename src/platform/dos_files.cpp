/*
 * Reads and writes whole files for the program's DOS file calls, by plain name only. Reading looks
 * in the current directory first, by exact name and then in any letter case, and then in each
 * fall-back directory in turn. It reads at most the caller's count of bytes. Writing goes only to
 * the current directory, through ReplaceFile, and any failure reaches the user as a warning. Both
 * calls check Ctrl-Break before touching the disk.
 */
#include "platform/dos_files.hpp"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "platform/file_replacement.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

// Upper-cases both sides byte by byte, so "STAR.DAT" matches "star.dat"; the cast to unsigned char
// keeps bytes above 127 in range for toupper.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The file called name in dir, exactly or else in another letter case.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& dir,
                                            std::string_view name) {
  // Filesystem errors land in ec instead of throwing; a directory that cannot be listed gives an
  // empty iteration, so the lookup yields nothing.
  std::error_code ec;
  const std::filesystem::path exact = dir / std::string(name);
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  // The exact name is tried first because this scan reads every entry in the directory.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string other = entry.path().filename().string();
    if (SameNameIgnoringCase(other, name) && entry.is_regular_file(ec)) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // Any "..", even inside a name like "A..B", is refused.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  return true;
}

std::optional<size_t> ReadFileInto(Pc& pc, std::string_view name, uint8_t* dest, size_t count) {
  CheckBreak(pc);
  if (!IsPlainFileName(name)) return std::nullopt;
  std::optional<std::filesystem::path> path = FindIn(pc.files.directory, name);
  // Stops at the first fall-back that holds the name, so earlier directories win.
  for (size_t i = 0; !path && i < pc.files.readFallbacks.size(); ++i) {
    path = FindIn(pc.files.readFallbacks[i], name);
  }
  if (!path) return std::nullopt;
  std::FILE* f = std::fopen(path->c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  // With count 0 the file is still opened, so 0 means it exists while nothing means it was not
  // found.
  const size_t got = count == 0 ? 0 : std::fread(dest, 1, count, f);
  std::fclose(f);
  // A shorter file gives fewer than count bytes, and the rest of dest is left as it was.
  return got;
}

bool WriteWholeFile(Pc& pc, std::string_view name, std::span<const uint8_t> bytes) {
  CheckBreak(pc);
  if (!IsPlainFileName(name)) return false;
  std::string error;
  if (ReplaceFile(pc.files.directory / std::string(name), bytes, error)) return true;
  WarnUser(pc, "could not save " + error);
  return false;
}

}  // namespace caelorim::platform
