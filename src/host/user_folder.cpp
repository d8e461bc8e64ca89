/*
 * Chooses the per-user data folder from XDG_DATA_HOME or HOME, then creates it and makes it the
 * working directory, reporting failures as text.
 */
#include "host/user_folder.hpp"

#include <cstdlib>
#include <system_error>

namespace caelorim::host {

namespace fs = std::filesystem;

std::optional<fs::path> UserFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / "caelorim";
  }
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "share" / "caelorim";
  }
  return std::nullopt;
}

std::string EnterUserFolder() {
  const auto folder = UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) return "neither XDG_DATA_HOME nor HOME names an absolute folder";
  std::error_code ec;
  fs::create_directories(*folder, ec);
  // The directory change is tried only if creation succeeded; either failure's error code lands in
  // the same message.
  if (!ec) fs::current_path(*folder, ec);
  if (ec) return folder->string() + ": " + ec.message();
  return {};
}

}  // namespace caelorim::host
