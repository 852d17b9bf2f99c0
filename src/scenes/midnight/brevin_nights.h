// Brevin's after-night conversations on the good route, after nights 2 to 5: a hooded stranger asks the
// guard for the special masks, takes one each night and, after night 5, leaves the guard to face night 6.
//
// Their pages are data (data/brevin_nights.json, one row a page, each naming the guard branches that
// see it: 0 to 3 the built-in guards, 4 addon guards); what each conversation comes to for each branch
// is data too (data/brevin_shapes.json), and the two are checked against each other as they are read.
//
// Each conversation brings Brevin in (his own strip, the actor's default) with his theme, changes his
// face on most of his lines, sends him off on the closing narration page as the theme fades and ends:
//   nights 2 to 4   the theme stops and the wipe leads on to the next salvage location;
//   night 5         the route is fixed to good on the first page, where the theme starts an octave
//                   low; then the wipe to the salvage results, or, for a run holding Tillwick's files,
//                   the boss's call in choice mode in the same box.
#pragma once

namespace game {

// Reads both tables and registers "Midnight_Night2_Brevin" to "Midnight_Night5_Brevin".
void register_brevin_nights();

}  // namespace game
