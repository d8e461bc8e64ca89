#pragma once
// Find and centre: the Find command through its pick list, the left button that centres the
// point under the pointer and the right button that goes back to the view before the click.
#include <cstdint>

#include "catalog/sky_vector.hpp"
#include "frame/commands/commands.hpp"

namespace caelorim {

// The view before the last left-button click, in whole degrees cut toward zero.
struct CentringState {
  int16_t SavedDir = 0;
  int16_t SavedElev = 0;
};

// Turns the view (Dir, Elev) onto v, moving the time forward hour by hour (at most 24) while
// v is below the horizon, and raises CentreCount. Returns 0 when v was up, 2 when the time
// had to move, 1 when v never rises here: the time is then back where it was, Elev is 0
// and Dir looks at the horizon point nearest to v.
uint8_t CentreOnVector(Program& p, const SkyVector& v);

// 'f': picks an object from the Find list and centres it.
void FindObject(Program&, platform::Pc&, CommandCall&);
// Left button: centres the sky under the pointer.
void CentreOnPointer(Program&, platform::Pc&, CommandCall&);
// Right button: back to the view saved by the last left-button click.
void RestoreSavedView(Program&, platform::Pc&, CommandCall&);

}  // namespace caelorim
