// The tiles' steps. Every speed is the runner's in that step, so a faster runner meets the same screen
// played faster, never a different one.
#include "minigames/runner/pixbrat_tiles.h"

#include <algorithm>
#include <cmath>

#include "minigames/runner/pixbrat_player.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kCell = 32;
// A spike's drop and where a fallen tile is gone.
constexpr double kSpikeFall = 0.75, kSpikeGone = 192, kDragonGone = 256;
constexpr double kCreep = 0.1;  // the steps in which a spike closes on what stops it
// The patrolling spike keeps x above this and at most the other bound.
constexpr double kPatrolLeft = -4, kPatrolRight = 292;
// Fireballs wait at the bottom, below the window, and leap when their phase passes its top.
constexpr double kFireballStart = 196, kFireballRest = 192, kFireballPhase = 60, kFireballRowDelay = 15;
constexpr double kFireballLeap = 6, kFireballGravity = 0.1;
constexpr double kStripDrop = 128;
constexpr double kDragonFall = 4;

const rt::SpriteRef sPixbrat_Floor{"sPixbrat_Floor"};
const rt::SpriteRef sPixbrat_Wall{"sPixbrat_Wall"};
const rt::SpriteRef sPixbrat_SpikeTrap{"sPixbrat_SpikeTrap"};
const rt::SpriteRef sPixbrat_SpikeTrap2{"sPixbrat_SpikeTrap2"};
const rt::SpriteRef sPixbrat_SpikeTrap3{"sPixbrat_SpikeTrap3"};
const rt::SpriteRef sPixbrat_Fireball{"sPixbrat_Fireball"};
const rt::SpriteRef sPixbrat_FakeFloor{"sPixbrat_FakeFloor"};
const rt::SpriteRef sPixbrat_Trophy{"sPixbrat_Trophy"};
const rt::SpriteRef sPixbrat_Switch{"sPixbrat_Switch"};
const rt::SpriteRef sPixbrat_Dragon{"sPixbrat_Dragon"};
const rt::SpriteRef sPixbrat_FakeTrophy{"sPixbrat_FakeTrophy"};
const rt::SoundRef sfxBitThud{"sfxBitThud"};
const rt::SoundRef sfxBitKnockout{"sfxBitKnockout"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

bool solid_at(const rt::Instance& i, double x, double y) {
  return rt::place_meeting<oPixbrat_Wall>(i, x, y);
}

// A floor strip of two cells with its left cell's corner at (x, y).
void draw_strip(double x, double y) {
  rt::draw_sprite(sPixbrat_Floor, 0, x, y);
  rt::draw_sprite(sPixbrat_Floor, 0, x + kCell, y);
}

}  // namespace

// Null when no runner exists; the steps below then do nothing, so tiles stand still without one.
const oPixbrat_Player* oPixbrat_Object::runner() {
  return rt::instance_first<oPixbrat_Player>();
}

// Called from the runner's pre-draw with its surface as the target, so x and y are window
// coordinates. Overrides add what a tile shows beyond its own sprite.
void oPixbrat_Object::draw_in_window() const {
  if (sprite_index >= 0) rt::draw_sprite(sprite_index, image_index, x, y);
}

void oPixbrat_Wall::on_create() {
  sprite_index = sPixbrat_Wall;
  image_speed = 0;
}

void oPixbrat_Floor::on_create() {
  sprite_index = sPixbrat_Floor;
  image_speed = 0;
}

void oPixbrat_SpikeTrap::on_create() {
  sprite_index = sPixbrat_SpikeTrap;
  image_speed = 0;
  FallSpeed = 0;
  Triggered = false;
}

void oPixbrat_SpikeTrap::on_step() {
  const oPixbrat_Player* r = runner();
  if (!r) return;
  if (!Triggered && sets_off(r->x)) {
    Triggered = true;
    // The speed is taken once, at the trigger: 1.5 px a frame for a runner at 2.
    FallSpeed = kSpikeFall * r->Speed;
    play(sfxBitThud);
  }
  if (FallSpeed != 0 && solid_at(*this, x, y + FallSpeed)) {
    // Closes the last gap in tenths of a pixel, since a whole step would enter the solid. The
    // spike then rests for good, because Triggered stays true and nothing sets FallSpeed again.
    for (double moved = 0; moved < FallSpeed && !solid_at(*this, x, y + kCreep); moved += kCreep) y += kCreep;
    FallSpeed = 0;
  }
  y += FallSpeed;
  if (y > kSpikeGone) rt::instance_destroy(this);
}

void oPixbrat_SpikeTrap2::on_create() {
  // Goes first, as it sets the other spike's sprite, which the next line replaces.
  oPixbrat_SpikeTrap::on_create();
  sprite_index = sPixbrat_SpikeTrap2;
}

void oPixbrat_SpikeTrap3::on_create() {
  sprite_index = sPixbrat_SpikeTrap3;
  image_speed = 0;
  Speed = 0;
}

void oPixbrat_SpikeTrap3::on_step() {
  const oPixbrat_Player* r = runner();
  if (!r) return;
  // Creation leaves the speed at 0, so the first step with a runner present sets it, heading
  // right. Later steps change only its sign.
  if (Speed == 0) Speed = r->Speed;
  auto free_at = [&](double nx) { return nx > kPatrolLeft && nx <= kPatrolRight && !solid_at(*this, nx, y); };
  // When the full step is barred, the spike creeps up to the bound or solid, turns, and makes a
  // whole step back in the same frame.
  if (!free_at(x + Speed)) {
    const double creep = Speed > 0 ? kCreep : -kCreep;
    for (double moved = 0; moved < std::fabs(Speed) && free_at(x + creep); moved += kCreep) x += creep;
    Speed = -Speed;
  }
  x += Speed;
}

void oPixbrat_Fireball::on_create() {
  sprite_index = sPixbrat_Fireball;
  image_speed = 0;
  // The table row only sets the delay, so it must be read before y is overwritten: row 2 is y 64
  // and starts the phase at 30, half way to a leap.
  Phase = std::floor(y / kCell) * kFireballRowDelay;
  VerticalSpeed = 0;
  y = kFireballStart;
}

void oPixbrat_Fireball::on_step() {
  const oPixbrat_Player* r = runner();
  if (!r) return;
  // At speed 2 this is 1, so a fireball from row 0 leaps on its 61st step and one from row 3 on
  // its 16th. Launch speed scales with it and gravity with its square, which keeps every leap
  // about 180 px high.
  const double s = r->Speed / 2;
  if (y >= kFireballRest) {
    Phase += s;
    if (Phase > kFireballPhase) {
      VerticalSpeed = -kFireballLeap * s;
      Phase = 0;
    }
  }
  // The cap ends the fall at the rest height, where the phase counts again. VerticalSpeed keeps
  // growing during the wait, but the next leap overwrites it.
  y = std::min(y + VerticalSpeed, kFireballRest);
  VerticalSpeed += kFireballGravity * s * s;
  // Picture 0 while rising, 1 near the top and 2 while falling: a speed of -4 rounds to -2, whose
  // sign gives 0.
  image_index = rt::sign(std::round(VerticalSpeed / 2)) + 1;
}

void oPixbrat_FakeFloor::on_create() {
  sprite_index = sPixbrat_FakeFloor;
  image_speed = 0;
  Offset = 0;
  Triggered = false;
}

void oPixbrat_FakeFloor::on_step() {
  const oPixbrat_Player* r = runner();
  if (!r) return;
  if (!Triggered && r->x > x + 16) {
    Triggered = true;
    play(sfxBitThud);
  }
  // Only the drawn offset grows, 64 frames to its full 128 px at speed 2; the tile's own position
  // stays put.
  if (Triggered) Offset = std::min(Offset + r->Speed, kStripDrop);
}

void oPixbrat_FakeFloor::draw_in_window() const {
  oPixbrat_Object::draw_in_window();
  // The strip hangs one cell right and one below the tile, so a tile in row 3, column 4 draws it
  // over floor columns 5 and 6. It is a picture only and holds nobody up.
  draw_strip(x + kCell, y + kCell + Offset);
}

void oPixbrat_Trophy::on_create() {
  sprite_index = sPixbrat_Trophy;
  image_speed = 0;
}

void oPixbrat_Switch::on_create() {
  sprite_index = sPixbrat_Switch;
  image_speed = 0;
  image_index = 0;
  Pressed = false;
}

void oPixbrat_Switch::on_step() {
  const oPixbrat_Player* r = runner();
  // Pressed latches the switch, so standing on it does not repeat the sounds or the drop.
  if (!r || Pressed || !rt::place_meeting<oPixbrat_Player>(*this, x, y)) return;
  Pressed = true;
  image_index = 1;
  play(sfxBitThud);
  play(sfxBitKnockout);
  // Every dragon on the screen falls, at 8 px a frame for a runner at speed 2.
  for (oPixbrat_Dragon* d : rt::instances_of<oPixbrat_Dragon>()) d->FallSpeed = kDragonFall * r->Speed;
}

void oPixbrat_Dragon::on_create() {
  sprite_index = sPixbrat_Dragon;
  image_speed = 0;
  FallSpeed = 0;
}

void oPixbrat_Dragon::on_step() {
  const oPixbrat_Player* r = runner();
  if (!r) return;
  image_index = FallSpeed != 0
                    ? 2
                    : static_cast<double>(std::llabs(static_cast<long long>(std::floor(r->x / kCell)) % 2));
  y += FallSpeed;
  if (y > kDragonGone) rt::instance_destroy(this);
}

void oPixbrat_Dragon::draw_in_window() const {
  // Drawn before the dragon, which therefore stands in front; the strip uses the dragon's y and
  // falls with it.
  draw_strip(x, y + kCell);
  oPixbrat_Object::draw_in_window();
}

void oPixbrat_FakeTrophy::on_create() {
  sprite_index = sPixbrat_FakeTrophy;
  image_speed = 0;
  // Half a cell left of its table column: column 9 gives 272, not 288.
  x -= 16;
}

// A cell read back from a value finds its type by name, so a new tile type has to be registered
// here as well as given a letter.
void register_pixbrat_tiles() {
  rt::register_type<oPixbrat_Object>();
  rt::register_type<oPixbrat_Wall>();
  rt::register_type<oPixbrat_Floor>();
  rt::register_type<oPixbrat_Hazard>();
  rt::register_type<oPixbrat_SpikeTrap>();
  rt::register_type<oPixbrat_SpikeTrap2>();
  rt::register_type<oPixbrat_SpikeTrap3>();
  rt::register_type<oPixbrat_Fireball>();
  rt::register_type<oPixbrat_FakeFloor>();
  rt::register_type<oPixbrat_Trophy>();
  rt::register_type<oPixbrat_Switch>();
  rt::register_type<oPixbrat_Dragon>();
  rt::register_type<oPixbrat_FakeTrophy>();
}

}  // namespace game
