// The placeholder pictures of the camera watchers and shock-button targets that are more than a plain
// camera figure: Skrindle's sticky note, Nightmare BB's parts, Rufflin's shock picture and Fizzlewick's
// figures with its cameras' foregrounds.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/canvas.h"

namespace game {

// The sticky note's text for a frame: "CAM n" for frames 1 to 8, "" for the others.
std::string sticky_note_text(int frame);
// Fizzlewick's caption for figure frame 0 to 8: where it waits or stands and which camera it will go to.
std::string fizzlewick_caption(int frame);

// The makers of these pictures, by sprite name.
const rt::gfx::paint::ArtBook& watchers_art();
// Hands these pictures to the sprite loader.
void register_watchers_art();

}  // namespace game
