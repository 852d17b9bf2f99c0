// The final boss's jumpscare, its game-over room and the test object.
#include "bosses/grumwald/grumwald_game_over.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/grumwald/art/game_over_art.h"
#include "bosses/grumwald/grumwald_manager.h"
#include "dialogue/addons/import_media.h"
#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Carries a lost fight from the jumpscare through the game-over room to the player's choice. The
// jumpscare only advances its picture number and changes the room after the last one. The room's
// sequence then runs on Timer, which on_draw raises by a sixtieth of a second per call and which
// alone decides the phase: picture, board, slide, choices. Input is handled inside drawing, and
// confirming sets Transitioning, which stops both and leaves the rest to alarm 0.
const rt::SpriteRef sGrumwaldGameOver{"sGrumwaldGameOver"};
const rt::SpriteRef sGrumwaldGameOver_Options{"sGrumwaldGameOver_Options"};
const rt::SoundRef sfxGrumwaldGrowl2{"sfxGrumwaldGrowl2"};
const rt::SoundRef sfxGrumwaldDeath1{"sfxGrumwaldDeath1"};
const rt::SoundRef sfxGrumwaldDeath2{"sfxGrumwaldDeath2"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxCreepyKidLaugh{"sfxCreepyKidLaugh"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef musNight1{"musNight1"};

constexpr const char* kJumpscareGroup = "FinalBossJumpscare";
constexpr const char* kGameOverRoom = "Grumwald_GameOver";
constexpr double kStep = 1.0 / 60;
constexpr double kTolerance = 1e-6;  // the timer adds up sixtieths
constexpr int kColumns = 4;
constexpr double kColumnWidth = 160;
constexpr int kDimmed = rt::make_colour_rgb(0x40, 0x40, 0x40);

// True in the one frame whose timer value is that many seconds.
bool reaches(double timer, double seconds) {
  // Half a step either side admits one frame only: for 3 seconds the neighbours lie at about 2.983
  // and 3.017, further off than 0.0083. The time asked for should be a whole number of sixtieths.
  return std::abs(timer - seconds) < kStep / 2;
}

bool at_least(double timer, double seconds) {
  // A sum of sixtieths can end a hair under the round number, and without the tolerance the phase
  // would start a frame late.
  return timer >= seconds - kTolerance;
}

}  // namespace

// ---- the jumpscare ----

void oJumpscare_Grumwald::on_create() {
  Frame = 0;
  image_speed = 0;
  rt::audio_play_sound(sfxGrumwaldGrowl2, 50, false);
  count_jumpscare(anim::PsychoFoeGrumwald);
}

void oJumpscare_Grumwald::on_post_draw() {
  // The picture is taken before Frame advances, so it runs from 0 to 46. The 94th call brings
  // Frame to 47 and leaves the room.
  image_index = std::floor(Frame);
  Frame += kPerFrame;
  if (Frame >= kPictures) {
    rt::audio_stop_sound(sfxGrumwaldGrowl2);
    rt::room_goto(kGameOverRoom);
    rt::texturegroup_unload(kJumpscareGroup);
  }
}

// ---- the game-over room ----

void set_sample_scoreboard() {
  // The board is drawn in stored order without sorting, so YOU with 5 stands below --- with 0.
  global::GrumwaldScoreboard = std::vector<ScoreboardEntry>{{"KVZ", 25}, {"---", 0}, {"YOU", 5}};
}

std::string oGrumwaldGameOverSequence::board_line(const std::string& title, int score) {
  return title + " --------------- " + std::to_string(score);
}

void oGrumwaldGameOverSequence::on_create() {
  Timer = 0;
  // draw_board dereferences the scoreboard without a test, so it must hold a value from here on.
  if (!global::GrumwaldScoreboard) set_sample_scoreboard();
  QuitSelected = false;
  Transitioning = false;
  Offset = kStartOffset;

  rt::instance_destroy_all<oPersistentPauser>();
  rt::audio_stop_all();
  rt::instance_destroy_all<oGrumwaldManager>();
  // The manager turns this off to compose the screen itself; with the manager gone the room needs
  // the automatic drawing back.
  rt::World::get().app_surface_auto_draw = true;

  // A rematch has no numbered night, so "Custom" is asked before the deaths are indexed.
  bool seen_before = global::Night.is_custom();
  if (!seen_before) {
    const int index = global::Night.number - 1;
    // The night's number is checked against the table's size first, so a number of 0 or one past
    // the end counts as not seen. The jumpscare has already counted this death, hence more than 1
    // for a repeat.
    seen_before = index >= 0 && index < static_cast<int>(global::Deaths.size()) &&
                  global::Deaths[static_cast<size_t>(index)] > 1;
  }
  if (seen_before) Timer = kSkippedSeconds;
  // The sound starts Timer seconds in, so it stays in step with the pictures when the first two
  // seconds are skipped.
  rt::audio_play_sound(sfxGrumwaldDeath1, 0, false, 1, Timer);

  GuardSprites = import_guard_sprites("GameOver");
}

void oGrumwaldGameOverSequence::on_draw() {
  if (Timer < kSkippedSeconds - kTolerance) {
    rt::draw_sprite(sGrumwaldGameOver, 0, 0, 0);
    // One more column every half second: at 0 none, at 0.5 one, just after 0.5 two, and after 1.5
    // all four. The black rectangle covers what lies to the right of them.
    const int shown = std::clamp(static_cast<int>(std::ceil(2 * Timer - kTolerance)), 0, kColumns);
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(kColumnWidth * shown, 0, 640, 360, false);
    rt::draw_set_colour(rt::c_white);
  } else if (Timer < kBoardFrom - kTolerance) {
    // Both a full run and a skipped one show this picture for the one second up to kBoardFrom.
    rt::draw_sprite(sGrumwaldGameOver, 1, 0, 0);
  } else if (!Transitioning) {
    draw_board();
    if (at_least(Timer, kChoicesFrom)) choose();
    if (reaches(Timer, kBoardFrom)) rt::audio_play_sound(sfxGrumwaldDeath2, 50, false);
    if (reaches(Timer, kChoicesFrom)) rt::audio_play_sound(musNight1, 50, false, 1, 0, 0.25);
    // Moves 10 px a frame while Offset is 200 or more, then a twentieth of what is left: 360
    // reaches 200 in 16 frames, then 190, 180.5 and so on. By the time the choices appear less
    // than a hundredth of a pixel remains.
    if (Timer > kSlideFrom + kTolerance) Offset = std::max(0.0, Offset - std::min(Offset / 20, 10.0));
  }
  Timer += kStep;
}

void oGrumwaldGameOverSequence::draw_board() {
  rt::draw_sprite(sGrumwaldGameOver, 2, 0, Offset);
  // -1 stands for no imported pictures, and the remains are then left out.
  if (GuardSprites >= 0) rt::draw_sprite(GuardSprites, global::Guard, 48, 128 + Offset);
  rt::audio_stop_sound(sfxGrumwaldDeath1);

  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  const auto& board = *global::GrumwaldScoreboard;
  // A board with fewer than three entries draws only what it has, so the index stays in range.
  const int lines = std::min(static_cast<int>(board.size()), kBoardLines);
  for (int i = 0; i < lines; ++i) {
    const ScoreboardEntry& e = board[static_cast<size_t>(i)];
    rt::draw_text_transformed(356, 170 + 30 * i + Offset, board_line(e.Title, e.Score), 0.75, 0.75, 0);
  }
  rt::draw_set_colour(rt::c_white);
}

void oGrumwaldGameOverSequence::choose() {
  const bool rematch = global::Night.is_custom();
  // The unselected choice is tinted dark. The second button has its own picture for a rematch,
  // matching the different room on_alarm goes to.
  rt::draw_sprite_ext(sGrumwaldGameOver_Options, 0, 380, 300 + Offset, 1, 1, 0,
                      QuitSelected ? kDimmed : rt::c_white, 1);
  rt::draw_sprite_ext(sGrumwaldGameOver_Options, rematch ? 2 : 1, 505, 305 + Offset, 1, 1, 0,
                      QuitSelected ? rt::c_white : kDimmed, 1);
  if (input_check_pressed(slot::Right) && !QuitSelected) {
    QuitSelected = true;
    rt::audio_play_sound(sfxBump, 10, false);
  }
  // Tested after Right, so with both pressed in one frame the selection ends on trying again.
  // Confirm comes last and takes the selection as it stands after both.
  if (input_check_pressed(slot::Left) && QuitSelected) {
    QuitSelected = false;
    rt::audio_play_sound(sfxBump, 10, false);
  }
  if (input_check_pressed(slot::Confirm)) {
    // on_draw no longer calls choose once this is set, so the alarm cannot be restarted and
    // QuitSelected stays fixed until it fires.
    Transitioning = true;
    // Everything is stopped before the two sounds start, otherwise they would be silenced too.
    rt::audio_stop_all();
    rt::audio_play_sound(sfxCreepyKidLaugh, 10, false);
    rt::audio_play_sound(sfxCamSwitch, 10, false);
    alarm[0] = kLeaveFrames;
  }
}

void oGrumwaldGameOverSequence::on_alarm(int index) {
  if (index != 0) return;
  if (!QuitSelected)
    rt::room_goto("GrumwaldHome");
  else if (global::Night.is_custom())
    rt::room_goto("Extras");
  else
    rt::game_end();
}

void oGrumwaldGameOverSequence::on_clean_up() {
  if (GuardSprites >= 0) rt::sprite_delete(GuardSprites);
  // Forgetting the index keeps a second clean-up from deleting the sprite again.
  GuardSprites = -1;
}

// ---- the test object ----

void oTestObject3::on_create() {
  set_sample_scoreboard();
}

void oTestObject3::on_alarm(int index) {
  if (index != 0) return;
  if (QuitSelected)
    rt::game_end();
  else
    rt::room_goto("NightOpening");
}

void register_grumwald_game_over() {
  rt::register_type<oJumpscare_Grumwald>();
  rt::register_type<oGrumwaldGameOverSequence>();
  rt::register_type<oTestObject3>();
  register_grumwald_game_over_art();
}

}  // namespace game
