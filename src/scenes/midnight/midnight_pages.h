// The page vocabulary of the after-night conversations: the patterns every conversation is built from.
// Each call appends to the box the conversation is being built in, or puts an action on the page the
// next add_page makes; actions put on one page run in the order they were put there.
//
// A conversation reads, in this vocabulary:
//   opening:    add_monologue(box, {...})                 the guard alone, its last line cut off
//   branches:   guard_branch() / by_guard(...)            a stretch per built-in guard, one for addon guards
//   variants:   variant(test, a, b)                       one page whose text depends on a test
//   phone:      add_ring_page, add_pickup_page,           the phone block: ring, pickup, music on the
//               on_next_page(play_call_music), ...,       next page, the call, hang-up
//               add_hang_up_page
//   actor:      enter_actor, change_expression,           the talk sprite slides in with the music, changes
//               exit_actor (remove_actor)                 its face, slides out (or is gone) as the music fades
//   fades:      fade_out, fade_back                       the screen fade over (or under) the box
//   closing:    close_conversation(box, music, room)      on the closing page: music stopped, the wipe
//   choices:    box.add_option(label, key)                on the page before the closing page; each key
//                                                         opens a scene of game_text, not of this catalogue
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game::midnight {

// The guards' branches: 0 to 3 the built-in guards, kAddonBranch every addon guard.
constexpr int kAddonBranch = 4;
// The current guard's branch.
int guard_branch();
// Who a guard line is spoken by: the built-in guard's first name, "" (narration) for an addon guard,
// who never speaks in a built-in conversation.
std::string guard_voice();
// Runs the stretch of the current guard's branch: entry 0 to 3 for the built-in guards, entry 4 for
// addon guards; a missing or empty entry adds nothing (an addon guard without a default gets no page).
void by_guard(oTextBox& box, const std::vector<SceneBuilder>& branches);
// A text variant: a when the test holds, else b.
inline const std::string& variant(bool test, const std::string& a, const std::string& b) {
  return test ? a : b;
}

// Puts an action on the page the next add_page makes, after any action already put there.
void on_next_page(oTextBox& box, PageAction action);

// A guard page: the guard speaks the text (narration for an addon guard).
void add_guard_page(oTextBox& box, const std::string& text);
// The monologue opening: one page of the guard for each text, the last a Skip page cut off by what
// follows. Addon guards have none: the conversation starts with what follows.
void add_monologue(oTextBox& box, const std::vector<std::string>& texts);

// ---- the phone call ----

// The phone's delay before the ring, the pickup and the hang-up pages.
constexpr double kPhoneDelay = 120;
// The speaker on the phone.
inline const char* const kBoss = "The Boss";
// The ring page: the phone starts ringing as the box hides for the delay; the page is the text of the
// speaker given (the guard's reaction, narration for addon guards).
void add_ring_page(oTextBox& box, const std::string& text, const std::string& speaker);
// The pickup page: the ring stops and the receiver clicks; The Boss's first line.
void add_pickup_page(oTextBox& box, const std::string& text);
// The call's music, put on the page after the pickup: the boss's tune at a quarter gain.
void play_call_music(oTextBox& box);
// The hang-up page: the receiver clicks and the boss's tune stops.
void add_hang_up_page(oTextBox& box, const std::string& text, const std::string& speaker);

// ---- the actor ----

// The actor's first page: a talk sprite slides in from the right (y 0, depth 50) with its expression
// and, when strip names one, that strip (Marrit's conversations name hers; Brevin's keep the actor's
// own); the conversation's music starts at gain 1, set at once (an earlier exit fade left it at 0).
// music "" starts none.
void enter_actor(oTextBox& box, int image, const std::string& strip, const std::string& music);
// An expression change on the next page: the actor takes the face and hops.
void change_expression(oTextBox& box, int image);
// The first narration page after the actor's last line: the actor slides out left, and the music
// ("" none) fades to silence over a second. The closing action stops it.
void exit_actor(oTextBox& box, const std::string& music);
// On the next page the actor is gone at once, without sliding out, and the music ("" none) fades to
// silence over a second.
void remove_actor(oTextBox& box, const std::string& music);

// ---- fades ----

// A screen fade to black over the seconds, created at the box's depth + 2 on the next page; cover_box
// darkens the box too.
void fade_out(oTextBox& box, double seconds, bool cover_box = false);
// Reverses every fade on the next page: full for the seconds, then clear over as many.
void fade_back(oTextBox& box, double seconds);

// ---- the end ----

// The closing action, on the closing page (the page the next add_page makes): the music ("" none)
// stops and the wipe starts toward the room ("" the wipe's default: the next salvage location).
void close_conversation(oTextBox& box, const std::string& music = "", const std::string& room = "");

// Takes away the closing empty page of a box that is already playing, when it is still ahead of the
// page shown, so that what a page action appends plays before the box closes. True when it did; the
// caller then appends a closing page again.
bool drop_closing_page(oTextBox& box);

}  // namespace game::midnight
