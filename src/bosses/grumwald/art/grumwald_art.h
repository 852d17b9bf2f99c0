// The final boss's interlude pictures drawn in code (curtain, pizzas, horses, hearts, the spinning head,
// digits, pop-ups, timer pieces, and the transition frames with their key-green holes), and the bear of
// its monologue (head and body, eyes, the four masks), handed to the sprite loader.
#pragma once

namespace game {

void register_grumwald_art();

}  // namespace game
