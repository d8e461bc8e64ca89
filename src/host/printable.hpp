#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace caelorim::host {

// Text from the user (an option, a script word) as it may be echoed in a one-line message:
// bytes that are not printable ASCII become \xNN, so that garbage never reaches the terminal
// raw, and anything past max characters is cut off with "...".
std::string Printable(std::string_view text, size_t max = 80);

}  // namespace caelorim::host
