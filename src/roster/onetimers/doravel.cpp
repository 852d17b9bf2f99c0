// Doravel's hunt: four Teenels out at once, clicked on their camera pictures against the clock.
#include "roster/onetimers/doravel.h"

#include <algorithm>
#include <cmath>

#include "office/monitor/cam_buttons.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTeenels{"sTeenels"};
constexpr const char* kTeenelsGroup = "Teenels";
constexpr double kSummonedPicturesMs = 4;  // a frame's share of uploading the Teenels when summoned
const rt::SoundRef sfxDoravelMusicBox{"sfxDoravelMusicBox"};
const rt::SoundRef sfxDoravelWarning{"sfxDoravelWarning"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxTeenel1{"sfxTeenel1"};
const rt::SoundRef sfxTeenel2{"sfxTeenel2"};
const rt::SoundRef sfxTeenel3{"sfxTeenel3"};
const rt::SoundRef sfxTeenel4{"sfxTeenel4"};

bool valid_cam(int cam) {
  return cam >= 1 && cam <= 8;
}

}  // namespace

void oDoravel::reset() {
  // The Teenels' pictures are made as the office starts, apart from the monitor's pictures that the title
  // card makes a little at a time, and before any Teenel is out; not at all on a night she cannot act.
  rt::texturegroup_load(kTeenelsGroup);
}

bool oDoravel::pointer_on_teenel(int cam) {
  const rt::Instance* hitbox = rt::instance_first<oMouseHitbox>();
  if (!hitbox || !valid_cam(cam)) return false;
  const rt::Mask m = rt::instance_mask(*hitbox);
  const rt::gfx::Image* picture = rt::sprite_frame_pixels(sTeenels, cam - 1);
  if (!m.valid || !picture) return false;
  // The picture's pixels under the hitbox's bounds, in the picture's own coordinates.
  const double left = global::CamX - rt::sprite_get_xoffset(sTeenels);
  const double top = global::CamY - rt::sprite_get_yoffset(sTeenels);
  const int x0 = std::max(0, static_cast<int>(std::floor(m.left - left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(m.top - top)));
  const int x1 = std::min(picture->w - 1, static_cast<int>(std::ceil(m.right - left)) - 1);
  const int y1 = std::min(picture->h - 1, static_cast<int>(std::ceil(m.bottom - top)) - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (rt::gfx::pixel_alpha(picture->at(x, y)) > 0) return true;
  return false;
}

void oDoravel::tick() {
  // Summoned on a night she was not due, the Teenels wait the few frames their pictures take to go up.
  if (global::Timer > ActivationTime && !Active && AI > 0 &&
      rt::texturegroup_load_within(kTeenelsGroup, kSummonedPicturesMs))
    send_out();

  const int cam = global::Cam;
  if (global::CamUp && holds(cam) && rt::mouse_check_button_pressed(rt::mb::left) && pointer_on_teenel(cam))
    find_teenel(cam);

  if (!Active || Defeated) return;
  Timer += 1.0 / 60;
  const double max = max_time();
  if (at_time(max - Timer, kWarningSeconds))
    warning_ = own_sound(rt::audio_play_sound(sfxDoravelWarning, 15, false, 0.5));
  if (Timer > max) attack(0);
}

void oDoravel::send_out() {
  Timer = 0;
  SliceLocations = blank_cams();
  for (int placed = 0; placed < kTeenels;) {
    const int cam = static_cast<int>(rt::irandom_range(1, 8));
    if (SliceLocations[static_cast<size_t>(cam)]) continue;  // taken: draw again
    SliceLocations[static_cast<size_t>(cam)] = true;
    ++placed;
  }
  music_box_ = own_sound(rt::audio_play_sound(sfxDoravelMusicBox, 15, true, 0.75));
  fuzz_up();
  Active = true;
}

void oDoravel::find_teenel(int cam) {
  const rt::SoundRef* found[kTeenels] = {&sfxTeenel1, &sfxTeenel2, &sfxTeenel3, &sfxTeenel4};
  rt::audio_play_sound(*found[std::clamp(SlicesFound, 0, kTeenels - 1)], 15, false, 0.5);
  rt::audio_play_sound(sfxCamSwitch, 1, false);
  fuzz_up();
  SliceLocations[static_cast<size_t>(cam)] = false;
  block_tokens();
  ++SlicesFound;
  if (std::none_of(SliceLocations.begin(), SliceLocations.end(), [](bool b) { return b; })) {
    silence();
    Defeated = 1;
  }
}

void oDoravel::silence() {
  for (rt::SoundId s : {warning_, music_box_})
    if (s >= 0 && rt::audio_is_playing(s)) rt::audio_stop_sound(s);
  warning_ = music_box_ = -1;
}

void oDoravel::draw_art() {
  const int cam = global::Cam;
  if (!holds(cam)) return;
  depth = cam == 3 || cam == 4 ? 10 : 30;
  rt::draw_sprite(sTeenels, cam - 1, global::CamX, global::CamY);
}

void register_doravel() {
  rt::register_type<oDoravel>();
}

}  // namespace game
