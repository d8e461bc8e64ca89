// Commands the dispatcher already knows whose work belongs to parts of the program that
// are not built yet: saving a slot and the Auto time step. Each is a named entry point so
// that the code that does the work replaces exactly this body.
#include "frame/dispatcher.hpp"

namespace caelorim {

void SaveSlotCommand(Program&, platform::Pc&, int) {}

void AutoStep(Program&, platform::Pc&, bool) {}

}  // namespace caelorim
