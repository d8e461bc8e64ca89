#pragma once
// DOS files as the program uses them: each one opened, read or written whole as raw bytes,
// and closed, within one call. Names are plain DOS names in the current directory; a name
// with a path separator, a drive colon or ".." is refused. Reading also finds a name that
// differs only in letter case (files copied from a DOS disk), and then the fall-back
// directories, in order.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace caelorim::platform {

struct Pc;

struct DosFiles {
  std::filesystem::path directory = ".";
  std::vector<std::filesystem::path> readFallbacks;
};

bool IsPlainFileName(std::string_view name);

// Opens name, reads at most count bytes into dest, closes; the number of bytes read, or
// nothing when the file does not open. Checks for Ctrl-Break.
std::optional<size_t> ReadFileInto(Pc& pc, std::string_view name, uint8_t* dest, size_t count);
// Replaces name in the current directory with the bytes, so that the file holds either its
// old contents or the new ones whatever happens on the way; false, with a warning to the
// user, when it cannot be written. Checks for Ctrl-Break.
bool WriteWholeFile(Pc& pc, std::string_view name, std::span<const uint8_t> bytes);

}  // namespace caelorim::platform
