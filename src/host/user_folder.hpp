#pragma once
// The per-user working folder of a desktop start, so that slots, printer files and
// screenshots land in the user's data folder and not at the top of the home folder.
#include <filesystem>
#include <optional>
#include <string>

namespace caelorim::host {

// $XDG_DATA_HOME/caelorim, or $HOME/.local/share/caelorim when XDG_DATA_HOME is unset, empty
// or relative (a relative one is to be ignored); nothing when neither gives an absolute path.
std::optional<std::filesystem::path> UserFolder(const char* xdgDataHome, const char* home);

// Makes the user folder (from the environment) and makes it the current directory; the
// reason on failure, empty on success.
std::string EnterUserFolder();

}  // namespace caelorim::host
