// The office actions of the shared library: the one entry for every attack (block or death), the win at
// 6 AM, the power-out, the freeze of the office, the tool locks, the token rewards, the beartrap block,
// camera static and camera art, and the small questions about animatronics and items. Each works on the
// night's values alone when no night controller exists.
#pragma once

#include <vector>

namespace game {

// The attack of animatronic id from a side (-1 left, 0 front, 1 right). A held beartrap or the immunity
// cheat blocks it (never IDs -1, 48 and 60): the attacker starts over and the night goes on. Otherwise it
// is the death: the office stops, the jumpscare shows, the death is counted (unless count is false) and
// the records file is written. head is the head frame of the salvage boss's jumpscare.
void jumpscare(int id, int side = 0, int head = 0, bool stop_audio = true, bool count = true);
// Counts one death of id (the heat death under 19) in the records and, on a numbered night, in the run's
// deaths, writing the run file; grants the death trophies.
void count_jumpscare(int id);
// The win at 6 AM: unlocks, earnings or the challenge grade, both files, then room NightClear.
void win_night();
// The money a won numbered night earns: power x 0.1 to the hundredth (never below 0) plus tokens x 0.1
// to the tenth, halves to the even neighbour.
double night_earnings(double power, double tokens);
// The power-out: no power, every tool but the mask locked, the night's music stopped.
void powerdown();
// Removes the animatronics, held items and the phone caller, optionally stops all sound, takes the mask
// off, lowers the monitor and freezes the night controller.
void end_office_processes(bool stop_audio);
// Takes a worn mask off.
void force_mask_off();

// Tool locks, in seconds. The doors' lock is set to exactly that and opens them; the others are raised
// to at least that (the camera lowers a raised monitor, the fan stops).
void disable_camera(double seconds);
void disable_mask(double seconds);
void disable_flashlight(double seconds);
void disable_fan(double seconds);
void disable_doors(double seconds);

// Tokens, only in room Office: the minigame reward with its upgrade multiplier (and the coin sound), and
// the reward for repelling an animatronic.
void add_tokens(double n);
void add_tokens_silently(double n);
void block_tokens(double n = 1);

// The beartrap block's sounds, the used beartrap and the toast naming the animatronic.
void beartrap_notif(int id);
// Full static on the monitor when camera cam_a or cam_b is shown, or always when cam_a is 0.
void fuzz_up(int cam_a = 0, int cam_b = 0);
// Draws one frame of the animatronics' camera art when camera cam is shown.
void draw_on_cam(double frame, int cam);

// True when animatronic id takes part in this night: a level above 0, or salvaged on a numbered night,
// and its instance exists.
bool character_active(int id);
// Takes back the animatronics summoned into the night.
void clear_summons();
// Animatronics that never kill by themselves; with_fourteen adds the vent crawler 14.
bool is_nonlethal(int id, bool with_fourteen = false);
// True when no lethal animatronic has a level.
bool nonlethal_characters_only();
// True while the mask is worn or the AR mask item is in use.
bool wearing_mask();
// The number of held shop items.
int get_item_amount(bool with_kings_prize = true, bool with_clocks = false);
// Stores the boss rematch time on a boss night.
void update_boss_scores();
// True when the shopkeeper is gone for the night.
bool kill_cogwell();

// The library's start value: no summons.
void office_actions_init();
void register_office_actions();

}  // namespace game

namespace global {

// IDs summoned into the running night with a raised AI level.
extern std::vector<int> SummonedAnimatronics;

}  // namespace global
