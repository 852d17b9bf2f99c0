// A frame of Air Adventure and of FLOAT!, in the order the flight needs: the pause, the background, the
// flap, the flight with its crash and pass tests or the fall after a crash, the clouds moved on (the next
// pair made before a lower column goes), the drawing, and the wait after a return.
#include "minigames/air/air_adventure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kBBX = 4, kStartY = 96, kStartPair = 128;
constexpr double kFlap = -2.5, kGravity = 0.15, kCrashHop = -3, kFallGravity = 0.1;
constexpr double kTop = 0, kBottom = 160;
// Columns are 96 high; the lowest a pair's lower column starts, and the narrowest opening and spacing.
constexpr double kColumn = 96, kLowestPair = 136, kNarrowest = 48, kClosest = 72, kTighten = 0.5;
constexpr double kGone = -32;
constexpr int kRestartAfter = 120, kBonusFrames = 120, kMultiplierEvery = 10, kTrophyScore = 30;
constexpr int kReturnWait = 2;
// FLOAT!'s launch, and what each level takes from the first opening and spacing.
constexpr double kLaunch = -3.5, kLevelOpening = 4, kLevelSpacing = 16;

const rt::SpriteRef sAA_Background{"sAA_Background"};
const rt::SpriteRef sAA_BB{"sAA_BB"};
const rt::SpriteRef sAA_Cloud{"sAA_Cloud"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

// Every column, in creation order.
std::vector<oAA_Wall*> walls() {
  return rt::instances_of<oAA_Wall>();
}

void remove_companions() {
  rt::instance_destroy_all<oAA_Wall>();
  rt::instance_destroy_all<oAA_BB>();
}

}  // namespace

void oAA_BB::on_create() {
  sprite_index = sAA_BB;
  image_speed = 0;
  image_index = 3;
}

void oAA_Wall::on_create() {
  sprite_index = sAA_Cloud;
  image_speed = 0;
}

// ---- oMinigame_AirAdventure ----

oAA_BB* oMinigame_AirAdventure::bb() const {
  return rt::instance_first<oAA_BB>();
}

void oMinigame_AirAdventure::on_destroy() {
  remove_companions();
}

void oMinigame_AirAdventure::create_cloud_pair() {
  const double low =
      static_cast<double>(rt::irandom_range(static_cast<long long>(std::ceil(CloudSpace + 4)), kLowestPair));
  const double at = CloudDistance;
  rt::instance_create_depth<oAA_Wall>(at, low, depth, [&](oAA_Wall* w) {
    w->XPosition = at;
    w->Spawner = true;
  });
  rt::instance_create_depth<oAA_Wall>(at, low - (CloudSpace + kColumn), depth, [&](oAA_Wall* w) {
    w->XPosition = at;
    w->Spawner = false;
  });
  CloudDistance += std::ceil(CloudXSpace);
  // The spacing starts closing in the pair whose opening reached the narrowest.
  CloudSpace = std::max(CloudSpace - kTighten, kNarrowest);
  if (CloudSpace <= kNarrowest) CloudXSpace = std::max(CloudXSpace - kTighten, kClosest);
}

void oMinigame_AirAdventure::set_up() {
  remove_companions();
  rt::instance_create_depth<oAA_Wall>(0, kStartY, depth, [](oAA_Wall* w) {
    w->XPosition = 0;
    w->Spawner = false;
  });
  rt::instance_create_depth<oAA_BB>(kBBX, kStartY, depth);
  DistanceTravelled = 0;
  BBSpeed = 0;
  CloudDistance = kStartPair;
  CloudSpace = first_opening();
  CloudXSpace = first_spacing();
  for (int i = 0; i < 3; ++i) create_cloud_pair();
  Started = false;
  Passing = false;
  Dead = false;
  Score = 0;
  DeathFrames = 0;
  Multiplier = 1;
  BonusFrames = 0;
  Initialize = false;
}

void oMinigame_AirAdventure::follow_pause() {
  if (office_pauses_minigames()) {
    Paused = true;
    WaitFrames = kReturnWait;
  } else if (input_check_pressed(slot::Confirm)) {
    Paused = !Paused;
  }
  if (!Started) Paused = false;
}

bool oMinigame_AirAdventure::flap_pressed() const {
  return rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_minigame_window() && !Dead && !Paused &&
         WaitFrames == 0;
}

void oMinigame_AirAdventure::score_pair() {
  ++Score;
  add_tokens(Multiplier);
  count_game_tokens(minigame::AirAdventure, Multiplier);
  if (Score % kMultiplierEvery == 0) {
    play(sfxBitBoost);
    BonusFrames = kBonusFrames;
    ++Multiplier;
  }
  raise_score(global::HiScores, minigame::AirAdventure, Score);
  raise_score(global::HiScoresOverall, minigame::AirAdventure, Score);
  if (Score == kTrophyScore) get_trophy(Trophy::AirAdventureScore);
}

void oMinigame_AirAdventure::fly(oAA_BB& b) {
  const double s = speed();
  b.y += BBSpeed;
  bb_frame_ = BBSpeed < 0 ? 2 : static_cast<int>(std::floor(DistanceTravelled / 10)) % 2;
  if (rt::place_meeting<oAA_Wall>(b, b.x, b.y) || b.y < kTop || b.y > kBottom) {
    play(sfxBitExplosion);
    Dead = true;
    BBSpeed = kCrashHop * s;
    crashed();
  }
  // Only the upper columns reach the top edge, so each pair is counted once, as it leaves the screen.
  if (rt::place_meeting<oAA_Wall>(b, 0, 0)) {
    Passing = true;
  } else if (Passing) {
    Passing = false;
    score_pair();
  }
  DistanceTravelled += s;
  BBSpeed += kGravity * s * s;
}

void oMinigame_AirAdventure::fall(oAA_BB& b) {
  const double s = speed();
  BBSpeed += kFallGravity * s * s;
  ++DeathFrames;
  b.y += BBSpeed;
  bb_frame_ = 5 + (DeathFrames / 10) % 2;
  if (DeathFrames >= kRestartAfter) Initialize = true;
}

void oMinigame_AirAdventure::move_clouds() {
  for (oAA_Wall* w : walls()) {
    w->x = w->XPosition - DistanceTravelled;
    if (w->x > kGone) continue;
    if (w->Spawner) create_cloud_pair();
    rt::instance_destroy(w);
  }
}

void oMinigame_AirAdventure::draw_game(const oAA_BB* b) {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  for (const oAA_Wall* w : walls()) rt::draw_sprite(sAA_Cloud, 0, w->x, w->y);
  if (b) rt::draw_sprite(sAA_BB, bb_frame_, b->x, b->y);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  draw_handheld_text(2, 2, std::to_string(Score), kHandheldDarkest);
  if (BonusFrames > 0) {
    rt::draw_set_halign(rt::fa_right);
    draw_handheld_text(158, 2, "MULTIPLIER UP!", kHandheldDarkest);
    rt::draw_set_halign(rt::fa_left);
    --BonusFrames;
  }
  if (Paused) draw_pause_bar();
}

void oMinigame_AirAdventure::play_frame() {
  follow_pause();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  const double back = -std::fmod(DistanceTravelled / 2, kMinigameScreenWidth);
  rt::draw_sprite(sAA_Background, 0, back, 0);
  rt::draw_sprite(sAA_Background, 0, back + kMinigameScreenWidth, 0);
  if (flap_pressed()) {
    BBSpeed = kFlap * speed();
    Started = true;
    play(sfxBitPlace);
  }
  oAA_BB* b = bb();
  if (b && Started && !Dead && !Paused)
    fly(*b);
  else if (b && Dead)
    fall(*b);
  else
    bb_frame_ = 3;
  if (b) b->image_index = bb_frame_;
  move_clouds();
  draw_game(b);
  // The wait is held while the games are away, so it runs out over the first two frames back: the click
  // that brings the games back and the next one are not flaps.
  if (WaitFrames > 0 && !office_pauses_minigames()) --WaitFrames;
}

void oMinigame_AirAdventure::on_draw() {
  if (Initialize) set_up();
  draw_on_minigame_screen([this] { play_frame(); });
}

// ---- oMicrogame_AirAdventure ----

void oMicrogame_AirAdventure::on_create() {
  turn_.begin(object_name());
}

void oMicrogame_AirAdventure::set_up() {
  oMinigame_AirAdventure::set_up();
  Started = true;
  BBSpeed = kLaunch * speed();
}

double oMicrogame_AirAdventure::first_opening() const {
  return oMinigame_AirAdventure::first_opening() - kLevelOpening * turn_.level();
}

double oMicrogame_AirAdventure::first_spacing() const {
  return oMinigame_AirAdventure::first_spacing() - kLevelSpacing * turn_.level();
}

bool oMicrogame_AirAdventure::flap_pressed() const {
  return rt::mouse_check_button_pressed(rt::mb::left) ||
         (input_check_pressed(slot::Confirm) && WaitFrames == 0);
}

void oMicrogame_AirAdventure::crashed() {
  turn_.decide(false);
}

void oMicrogame_AirAdventure::score_pair() {
  ++Score;
  add_tokens(1);
}

void register_air_adventure() {
  rt::register_type<oAA_BB>();
  rt::register_type<oAA_Wall>();
  rt::register_type<oMinigame_AirAdventure>();
  rt::register_type<oMicrogame_AirAdventure>();
}

}  // namespace game
