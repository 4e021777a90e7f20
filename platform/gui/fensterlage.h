// Where the programs' windows stand: every window opens wholly on the screen,
// its frame included, and a window the user moved or resized opens again at
// that place and size for the rest of the run (also when it was built anew,
// as the plan window is after the settings dialog's rebuild). Windows are
// told apart by their object names.
#pragma once

namespace plat {

// Starts keeping the windows' places for the application; the programs'
// application object calls it. Calling it again does nothing.
void keepWindowPlaces();

} // namespace plat
