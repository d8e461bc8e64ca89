#pragma once
// --place=NAME or --place=LAT,LON[,ZONE], as scripts and links give a place.
#include <optional>
#include <string>

#include "frame/start_place.hpp"

namespace caelorim::host {

// NAME picks a place of the list (see LocationsNamed); LAT,LON are degrees north and east,
// ZONE hours east of Greenwich (decimal, or H:MM), by default the whole hours nearest
// LON / 15. Nothing, with the reason in `error` (the candidates one to a line where a name
// matches none or several), when the text is neither.
std::optional<StartPlace> ParsePlaceOption(const std::string& text, std::string& error);

}  // namespace caelorim::host
