// The route choice that ends the night-5 conversations: the questions and confirmations that lead to
// the boss (route 1), Brevin (route 2) or the rabbit (route 3), the closing scenes that set the route
// and start the wipe, and the ultimate route's two split scenes, where the figure not chosen leaves.
// The scenes and the split scenes' pages are data (scenes/data/route_choice_scenes.json and
// route_split_pages.json); "RouteChoice" builds its options from the route held when it is opened.
#pragma once

namespace game {

// Registers the twelve scenes and reads their tables (once per process).
void register_route_choice_scenes();

}  // namespace game
