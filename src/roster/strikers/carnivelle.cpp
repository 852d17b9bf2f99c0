// Carnivelle and her minions: the placement, the camera-7 counter and the clicks.
#include "roster/strikers/carnivelle.h"

#include <array>

#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "office/monitor/cam_buttons.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kLastCreateTime = 348;  // 5:48 AM: created later, she leaves at once
constexpr double kCounterX = 378, kCounterY = 66;
// Frames of the counter: its plate, the tens digits 1 and 2, then the ones digits 0 to 9.
constexpr int kCounterPlate = 0, kFirstOnesFrame = 3;

constexpr const char* kMinionsGroup = "Minions";
constexpr double kSummonedPicturesMs = 4;  // a frame's share of uploading the minions when summoned

const rt::SpriteRef sCameras_Baby{"sCameras_Baby"};
const rt::SpriteRef sWumbitCounter{"sWumbitCounter"};
const rt::SpriteRef sWumbits{"sWumbits"};
const rt::SoundRef sfxBaby{"sfxBaby"};

}  // namespace

std::vector<int> wumbit_counter_frames(int n) {
  std::vector<int> frames{kCounterPlate};
  if (n >= 10) frames.push_back(n / 10);
  frames.push_back(n % 10 + kFirstOnesFrame);
  return frames;
}

oBaby::oBaby() : RosterObject(anim::Carnivelle) {}

void oBaby::reset() {
  if (global::Timer > kLastCreateTime) {
    rt::instance_destroy(this);
    return;
  }
  // The minions' sheet is as big as the monitor's own: made as the office starts, apart from the monitor's
  // pictures that the title card makes a little at a time, and before any minion is out; not at all on a
  // night she cannot act.
  rt::texturegroup_load(kMinionsGroup);
}

void oBaby::tick() {
  // Summoned on a night she was not due, the minions wait the few frames their pictures take to go up.
  if (Initialize && AI > 0 && rt::texturegroup_load_within(kMinionsGroup, kSummonedPicturesMs))
    place_minions();
}

void oBaby::place_minions() {
  std::array<bool, kPlaces> taken{};
  for (int n = 0; n < AI && n < kPlaces; ++n) {
    int p = 0;
    do p = static_cast<int>(rt::irandom(kPlaces - 1));
    while (taken[static_cast<size_t>(p)]);
    taken[static_cast<size_t>(p)] = true;
    auto* w = rt::instance_create_depth<oWumbit>(0, 0, 1);
    w->Camera = p / 4 + 1;
    w->BabID = p % 4;
    ++WumbitsLeft;
  }
  Initialize = false;
}

void oBaby::draw_art() {
  if (WumbitsLeft <= 0 || global::Cam != kCounterCamera) return;
  depth = 80;
  double x = global::CamX + kCounterX, y = global::CamY + kCounterY;
  for (int f : wumbit_counter_frames(WumbitsLeft)) rt::draw_sprite(sWumbitCounter, f, x, y);
  rt::draw_sprite(sCameras_Baby, 0, global::CamX, global::CamY);
}

void oBaby::release() {
  for (oWumbit* w : rt::instances_of<oWumbit>()) rt::instance_destroy(w);
}

void oWumbit::on_draw() {
  if (global::Cam != Camera) return;
  depth = 80;
  if (rt::mouse_check_button_pressed(rt::mb::left) &&
      hitbox_over_frame(sWumbits, frame(), global::CamX, global::CamY)) {
    if (sfxBaby >= 0) rt::audio_play_sound(sfxBaby, 1, false, 1, 0, rt::random_range(0.75, 1.25));
    fuzz_up(Camera);
    if (oBaby* baby = rt::instance_first<oBaby>()) --baby->WumbitsLeft;
    block_tokens();
    rt::instance_destroy(this);
    return;
  }
  rt::shader_set(TransparencyShader);
  rt::draw_sprite(sWumbits, frame(), global::CamX, global::CamY);
  rt::shader_reset();
}

}  // namespace game
