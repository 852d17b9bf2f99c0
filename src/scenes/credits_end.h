// "CreditsEnd": the thanks after the credits roll, over a sheet of the run's earnings; its closing
// page fades the credits' music, ends the run (no Continue), saves it and wipes to the title screen.
// Nothing in the game opens it. Its actions belong to the credits room: anywhere else (an addon
// option) they write a debug line and do nothing, so no run is ended and no file written.
#pragma once

namespace game {

// Registers the scene and reads its narration.
void register_credits_end();

}  // namespace game
