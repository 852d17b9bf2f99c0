// Pictures drawn in code for the dialogue box while it has no art files: the text and name box tiles,
// the choice panel, the pointing hand, and the empty picture that stands for no box art. They are
// painted in the handheld palette's four base colours, which the box recolours as it draws.
#pragma once

namespace game {

// Hands the pictures to the sprite loader (once per process).
void register_text_box_art();

}  // namespace game
