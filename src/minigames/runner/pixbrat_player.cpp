// A frame of the runner: the countdown, or the run in its fixed order (jump, the moves against solids,
// gravity, the screen exit, a lost life, the trophy); the window picture in pre-draw, the window on the
// interface in post-draw.
#include "minigames/runner/pixbrat_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/sound_helpers.h"
#include "minigames/runner/art/runner_art.h"
#include "minigames/runner/micro_pixbrat.h"
#include "minigames/runner/pixbrat_tiles.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kCountdownGlyphs = "NECimndlesghtuo1234567890 Pa";
constexpr int kCountdownSeparation = 4;
// Tiles begin at x 0, so the runner enters 16 px before them and leaves 16 px short of the 320 px
// width. A lost life puts it 80 px further back than an entry, which is 40 frames of run-up at
// speed 2.
constexpr double kStartY = 96, kEnterX = -16, kExitX = 304, kRespawnX = -96, kFallenY = 160;
// The jump starts at 3 times Speed and gravity grows with its square, so a jump covers the same
// ground at every speed: about 45 px up and 60 px across. Screens stay passable as the runner gets
// faster.
constexpr double kJump = 3, kGravity = 0.1;
constexpr double kChallengeSpeedUp = 1.0 / 30;
constexpr double kChallengeClock = 358;  // 5:58 AM
constexpr double kShade = 0.75, kWindowAlpha = 0.8;
constexpr double kOpenEase = 0.1, kCloseEase = 0.2;
constexpr double kWindowX = 160, kWindowY = 32, kFrame = 4;
constexpr int kBlinkFrom = 60;

const rt::SpriteRef sPixbrat{"sPixbrat"};
const rt::SpriteRef sPixbrat_Lava{"sPixbrat_Lava"};
const rt::SpriteRef sPixbrat_Window{"sPixbrat_Window"};
const rt::SpriteRef sFontNightOpening{"sFontNightOpening"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitCountdown{"sfxBitCountdown"};
const rt::SoundRef sfxBitDash{"sfxBitDash"};
const rt::SoundRef sfxBitJump{"sfxBitJump"};
const rt::SoundRef sfxBitPunish{"sfxBitPunish"};
const rt::SoundRef mus_Pixbrat{"mus_Pixbrat"};

void play(int sound, double priority = 10) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

// A list too short to hold this id counts as level 0, which is an ordinary run.
int runner_ai_level() {
  const size_t id = static_cast<size_t>(anim::Pixbrat);
  return id < global::AILevels.size() ? global::AILevels[id] : 0;
}

void destroy_tiles() {
  rt::instance_destroy(oPixbrat_Object::static_type());
}

}  // namespace

void oPixbrat_Player::on_create() {
  sprite_index = sPixbrat;
  image_speed = 0;
  Speed = 2;
  XVelocity = 0;
  YVelocity = 0;
  Level = 0;
  // The queue must be filled before generate_level reads it. The call is virtual, so a derived
  // runner has to have its own state ready before it calls this creation.
  LevelQueue = make_queue();
  generate_level(0);
  // No surface yet; on_pre_draw makes it when it first finds none.
  PixbratSurf = -1;
  Completed = false;
  StartupFrames = kCountdownFrames;
  StuckOnWallCounter = 0;
  WindowSize = 0;
  Lives = 50;
  x = 0;
  y = kStartY;
  CountdownFont = rt::font_add_sprite_ext(sFontNightOpening, kCountdownGlyphs, true, kCountdownSeparation);
  play(sfxBitBoost);
}

std::vector<PixbratLevel> oPixbrat_Player::make_queue() const {
  return get_pixbrat_levels(runner_ai_level() == kChallengeLevel);
}

bool oPixbrat_Player::jump_pressed() const {
  return input_check_pressed(slot::Confirm);
}

bool oPixbrat_Player::speeds_up() const {
  return runner_ai_level() == kChallengeLevel;
}

// The floored modulo wraps the queue: with 5 screens Level 7 shows index 2. Level keeps counting,
// so the lava picture can tell the first screen from later rounds, and an empty queue gives 0.
int oPixbrat_Player::screen_index() const {
  if (LevelQueue.empty()) return 0;
  return static_cast<int>(rt::imod_floor(Level, static_cast<long long>(LevelQueue.size())));
}

// The old tiles go even when the index is out of range, which leaves an empty screen. The cell in
// row 4, column 2 becomes a tile at (64, 128), on the runner's own layer and depth.
void oPixbrat_Player::generate_level(int index) {
  destroy_tiles();
  if (index < 0 || index >= static_cast<int>(LevelQueue.size())) return;
  const PixbratLevel& level = LevelQueue[static_cast<size_t>(index)];
  for (int r = 0; r < kPixbratRows; ++r)
    for (int c = 0; c < kPixbratColumns; ++c)
      if (rt::TypeInfo* t = level[static_cast<size_t>(r)][static_cast<size_t>(c)].type)
        rt::World::get().create(*t, kPixbratCell * c, kPixbratCell * r, depth, layer, nullptr, nullptr);
}

bool oPixbrat_Player::solid_at(double at_x, double at_y) const {
  return rt::place_meeting<oPixbrat_Wall>(*this, at_x, at_y);
}

bool oPixbrat_Player::on_ground() const {
  return solid_at(x, y + 1);
}

// Shown for the first 60 blocked frames, then flipping every 6 frames, and every 3 from 120 on. At
// 66 the product is 11, odd, so the runner is hidden; at 72 it is 12 and the runner shows.
bool oPixbrat_Player::blinked_out() const {
  const int c = StuckOnWallCounter;
  if (c <= kBlinkFrom) return false;
  return static_cast<long long>(std::floor(std::floor(c / 60.0) * c / 6.0)) % 2 == 1;
}

void oPixbrat_Player::on_step() {
  if (Completed) return;
  if (StartupFrames > 0) {
    count_down();
    return;
  }
  run();
}

// The test precedes the decrement, so the beeps fall at 180, 120 and 60 frames left; reaching 0
// plays the dash and starts the music instead.
void oPixbrat_Player::count_down() {
  if (StartupFrames % 60 == 0) play(sfxBitCountdown);
  --StartupFrames;
  if (StartupFrames == 0) {
    play(sfxBitDash);
    if (mus_Pixbrat >= 0) bitcrush_sound(mus_Pixbrat, 0, 0, false, 0.25, 8);
  }
}

void oPixbrat_Player::run() {
  // Set afresh each frame, because a blocked move below leaves it at 0.
  XVelocity = Speed;
  if (jump_pressed() && on_ground()) {
    YVelocity = -kJump * Speed;
    play(sfxBitJump, 5);
  }
  // Moves up to a solid pixel by pixel, never into it.
  auto close_in = [&](double& along, double dx, double dy, double distance) {
    // The first argument is x or y itself, so solid_at sees each pixel already moved. One of dx
    // and dy is 0, which makes their sum the signed step. The test comes before the step, and at
    // speed 2 there are at most 3 passes.
    for (int i = 0; i < static_cast<int>(std::ceil(std::fabs(distance))) + 1; ++i) {
      if (solid_at(x + dx, y + dy)) break;
      along += dx + dy;
    }
  };
  // The horizontal move is settled first, so the vertical test below uses the new x.
  if (solid_at(x + XVelocity, y)) {
    const double step = rt::sign(XVelocity);
    close_in(x, step, 0, XVelocity);
    XVelocity = 0;
    if (counts_stuck()) ++StuckOnWallCounter;
  } else {
    StuckOnWallCounter = 0;
  }
  x += XVelocity;
  if (solid_at(x, y + YVelocity)) {
    const double step = rt::sign(YVelocity);
    close_in(y, 0, step, YVelocity);
    // Landing and hitting a ceiling both end the motion here, so speed does not build up while the
    // runner stands.
    YVelocity = 0;
  }
  y += YVelocity;
  // Applied after the move, so a jump's first frame rises the full 6 px at speed 2.
  YVelocity += kGravity * Speed * Speed;
  // There is no tile to stand on before the screen, so the height is held until the runner comes
  // in. Only y is held; YVelocity goes on growing.
  if (x < kEnterX) y = kStartY;
  if (x > kExitX) exit_screen();
  // Tested after the exit, so hazards are those of the screen now on show. A hazard beats a trophy
  // touched in the same frame, and the return matters because lose_life may have moved or
  // destroyed the runner.
  if (y > kFallenY || rt::place_meeting<oPixbrat_Hazard>(*this, x, y) || StuckOnWallCounter > kStuckFrames) {
    lose_life();
    return;
  }
  if (rt::place_meeting<oPixbrat_Trophy>(*this, x, y)) reach_trophy();
}

void oPixbrat_Player::exit_screen() {
  x = kEnterX;
  y = kStartY;
  ++Level;
  generate_level(screen_index());
  add_tokens(1);
  // Thirty screens add 1 px a frame; tiles read this speed in their own steps.
  if (speeds_up()) Speed += kChallengeSpeedUp;
}

// Level is kept, so the same screen is tried again, and rebuilding it brings back fallen spikes
// and unpressed switches.
void oPixbrat_Player::lose_life() {
  x = kRespawnX;
  y = kStartY;
  StuckOnWallCounter = 0;
  YVelocity = 0;
  play(sfxBitPunish);
  generate_level(screen_index());
  --Lives;
  if (Lives == 0) jumpscare(anim::Pixbrat, 0);
}

void oPixbrat_Player::reach_trophy() {
  Completed = true;
  destroy_tiles();
  play(sfxBitBoost);
  rt::audio_stop_sound(mus_Pixbrat);
  block_tokens();
  // The maximum keeps a clock already past this point from being set back.
  if (runner_ai_level() == kChallengeLevel) global::Timer = std::max(global::Timer, kChallengeClock);
}

void oPixbrat_Player::on_pre_draw() {
  // Checked every frame, since a surface can be lost at any time and its picture is redrawn in
  // full anyway.
  if (!rt::surface_exists(PixbratSurf))
    PixbratSurf = rt::surface_create(static_cast<int>(kWidth), static_cast<int>(kHeight));
  if (!rt::surface_set_target(PixbratSurf)) return;
  // The shade is translucent, so without this clear it would build up over the last frame's
  // picture.
  rt::draw_clear_alpha(rt::c_black, 0);
  const int colour = rt::draw_get_colour();
  const double alpha = rt::draw_get_alpha();
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kShade);
  rt::draw_rectangle(0, 0, kWidth, kHeight, false);
  rt::draw_set_alpha(1);
  if (!Completed) {
    // The lava goes down first across the whole bottom row; floor tiles drawn next cover it, and
    // it shows in the gaps.
    for (int i = 0; i < kPixbratColumns; ++i)
      rt::draw_sprite(sPixbrat_Lava, Level == 0 ? 0 : 1, kPixbratCell * i, kPixbratCell * (kPixbratRows - 1));
    for (const oPixbrat_Object* t : rt::instances_of<oPixbrat_Object>()) t->draw_in_window();
    // The picture changes every 16 px travelled. The floored modulo keeps it at 0 or 1 before the
    // screen too: x -10 gives -1, which becomes 1.
    if (!blinked_out())
      rt::draw_sprite(
          sPixbrat, static_cast<double>(rt::imod_floor(static_cast<long long>(std::floor(x / 16)), 2)), x, y);
    rt::draw_sprite(sPixbrat, 3, 4, 4);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_font(global::FontHanddrawn);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    std::string lives = "x";
    lives += std::to_string(Lives);
    rt::draw_text(40, 8, lives);
    if (StartupFrames > 0) {
      rt::draw_set_font(CountdownFont);
      rt::draw_set_halign(rt::fa_center);
      // Rounded up, so 180 to 121 frames show 3 and the last 60 show 1, in step with the beeps.
      rt::draw_text(162, 61, std::to_string(static_cast<int>(std::ceil(StartupFrames / 60.0))));
      rt::draw_set_halign(rt::fa_left);
    }
  }
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(alpha);
  rt::surface_reset_target();
}

// Each call closes a tenth of the gap when opening and a fifth when closing, so it must run once a
// frame. The size never lands on 0 exactly; below 0.0025 counts as closed, about 27 frames after a
// full window starts to shrink.
bool oPixbrat_Player::ease_window() {
  if (Completed)
    WindowSize += (0 - WindowSize) * kCloseEase;
  else
    WindowSize += (1 - WindowSize) * kOpenEase;
  return Completed && std::round(200 * WindowSize) == 0;
}

void oPixbrat_Player::draw_window() const {
  // The corner moves in by half of what the size lacks, which keeps the centre at (320, 112): at
  // half size the corner is (240, 72) and the picture 160 by 80.
  const double k = 1 - WindowSize;
  const double wx = kWindowX + kWidth / 2 * k, wy = kWindowY + kHeight / 2 * k;
  if (rt::surface_exists(PixbratSurf))
    rt::draw_surface_ext(PixbratSurf, wx, wy, WindowSize, WindowSize, 0, rt::c_white, kWindowAlpha);
  rt::draw_sprite_stretched(sPixbrat_Window, 0, wx - kFrame, wy - kFrame, kWidth * WindowSize + 2 * kFrame,
                            kHeight * WindowSize + 2 * kFrame);
}

void oPixbrat_Player::on_post_draw() {
  const bool closed = ease_window();
  set_target_to_ui();
  draw_window();
  rt::surface_reset_target();
  // Destroyed only after the drawing is done and the target given back.
  if (closed) rt::instance_destroy(this);
}

void oPixbrat_Player::on_destroy() {
  // The tiles are instances of their own and would outlive the runner otherwise.
  destroy_tiles();
}

void oPixbrat_Player::on_clean_up() {
  // The surface and the font belong to this instance. Their ids return to -1 so that a second call
  // finds nothing to free.
  if (rt::surface_exists(PixbratSurf)) rt::surface_free(PixbratSurf);
  PixbratSurf = -1;
  if (CountdownFont >= 0 && rt::font_exists(CountdownFont)) rt::font_delete(CountdownFont);
  CountdownFont = -1;
  rt::audio_stop_sound(mus_Pixbrat);
}

void register_runner() {
  register_runner_art();
  register_pixbrat_tiles();
  load_pixbrat_screens();
  rt::register_type<oPixbrat_Player>();
  rt::register_type<oMicrogame_Pixbrat>();
}

}  // namespace game
