// What every arcade game of the handheld screen shares with its hosts: the parent type that hosts find
// them by, the screen each game draws into, the office's pause rule, the pause bar, the colours by role,
// the pointer on the screen, and the cabinet's results in the current salvage location.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/instance.h"

namespace global {
extern int MinigameCleared;  // the cabinet's result in this location: 0 none, 1 or 2 the target beaten
}  // namespace global

namespace game {

// The handheld screen's size in pixels.
constexpr int kMinigameScreenWidth = 160, kMinigameScreenHeight = 144;
// The handheld colours by role.
inline constexpr int kHandheldLightest = kBaseColours[0];
inline constexpr int kHandheldLight = kBaseColours[1];
inline constexpr int kHandheldDark = kBaseColours[2];
inline constexpr int kHandheldDarkest = kBaseColours[3];

// The parent of every arcade game: hosts start, find and close the games through it. It has no handlers.
class oMinigameParent : public rt::Instance {
  NG_OBJECT(oMinigameParent, rt::Instance)
};

// Every game's draw: makes the screen when it is missing (never made, or lost), makes it the target,
// clears it to transparent, runs draw_game, and restores the previous target.
void draw_on_minigame_screen(const std::function<void()>& draw_game);
// True in room Office while the monitor is down or shows another system than the games; never elsewhere.
bool office_pauses_minigames();
// Writes in the handheld font, aligned as set, in one colour: the face is inked in the darkest colour,
// so its letters are painted flat in the one asked for.
void draw_handheld_text(double x, double y, const std::string& text, int colour);
// The bar of a paused game: a band in the darkest colour from y 64 to 80, "PAUSED" in the lightest.
void draw_pause_bar();
// The pointer in screen pixels, mapped through the window globals.
double minigame_mouse_x();
double minigame_mouse_y();

// A points game's score held in a table of scores by game index: raised to score where lower.
void raise_score(std::vector<double>& scores, int game, double score);
// Adds n to the tokens a game has paid (global::TokensPerMinigame).
void count_game_tokens(int game, int n);

// True while any game runs.
bool minigame_running();
// Closes every running game.
void close_minigames();

// Registers the parent and the cabinet's globals (once per process).
void register_minigame_parent();

}  // namespace game
