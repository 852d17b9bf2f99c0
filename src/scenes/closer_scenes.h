// The scenes that close a run: the golden bear's parting words after the results, one scene a route
// ("GrumwaldCloser_Slacker", "_Money", "_Good", "_Evil", "_Ultimate"), and "MirabeyEndscene", the
// talk with Mirabey after the ultimate route's night 6.
//
// A closer's pages are narration; their actions turn the closer's face (a squashing change, or a plain
// one) and its closing page fades the closer out with a power hum. The fourth different closer a
// records file sees ends with the coda of the last ending (the slacker's has its own longer variant
// instead); the ultimate closer has none: its actor unmasks, and it counts the Dazuvodezo's kills.
//
// "MirabeyEndscene": Mirabey talks, the guard answers in its own part (an addon guard's from its
// spoiler files), the host is put away, and the closing page leaves for the argument scene with the
// final-route flag cleared.
//
// Opened anywhere but in their hosts' rooms, the actions that need the host write a debug line and do
// nothing.
#pragma once

namespace game {

// Registers the six scenes and reads their pages.
void register_closer_scenes();

}  // namespace game
