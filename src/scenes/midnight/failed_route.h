// "Midnight_Failed": the after-night conversation of nights 3 to 5 once a route the guard held has lost
// its current salvage. The Boss calls; when the run held the ultimate route and kept one side of it,
// that side's figure comes by after the call (Marrit as the White Rabbit for the scrap, Brevin as the
// Hooded Man for the mask). Then the guard's closing lines, and the end:
//   - night 5 with Tillwick's files: the boss's call, offering the side kept, or fixing the money route;
//   - night 5 with neither the current mask nor the current scrap: every sound stops and the run ends
//     in the credits, without a route;
//   - otherwise the wipe to the next salvage location.
// The conversation changes no run state itself. Addon guards never speak in it: no opening, and
// narration where a built-in guard would answer.
#pragma once

namespace game {

// Registers the conversation and reads its lines.
void register_failed_route();

}  // namespace game
