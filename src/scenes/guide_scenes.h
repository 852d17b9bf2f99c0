// The location guide: the opening scene of each location visit (the guide turns the camera to itself
// and re-keys its point to the way out), the way out once the quota is met and the gift is gone, and
// the escape after the mask is taken. Their words are data (scenes/data/guide_lines.json).
#pragma once

namespace game {

// Registers the five opening scenes, "PsychicFriendGrumwald_Leave", "_LeaveAlt", "_Stay", "_Quit" and
// "Escape", and reads their lines (once per process).
void register_guide_scenes();

}  // namespace game
