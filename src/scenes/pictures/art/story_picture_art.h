// The placeholder pictures of the ultimate route's story: the flashback's slides, slash card and reveal,
// and the fifth night's held documents, puppet and the guards seen from behind.
#pragma once

namespace game {

// Makes them the generated art of their sprites.
void register_story_picture_art();

}  // namespace game
