#pragma once
// Every host implements the virtual PC's Host; under this name it reads as one of theirs.
#include "platform/host.hpp"

namespace caelorim::host {

using platform::Host;

}  // namespace caelorim::host
