// The monitor's controls: the mouse hitbox, the camera background, the camera buttons with their radar
// and warnings, and the special buttons.
#include "office/monitor/cam_buttons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "bosses/grumwald/grumwald_power_out.h"
#include "bosses/salvage/salvage.h"
#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/pie_autotile.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "minigames/stage/shock_dog.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "roster/onetimers/doravel.h"
#include "roster/stage/coilwick.h"
#include "roster/stage/eyed_walkers.h"
#include "roster/stage/skarvo.h"
#include "roster/stage/tobbin.h"
#include "roster/strikers/carnivelle.h"
#include "roster/watchers/watchers.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame_layout.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sMouseHitbox{"sMouseHitbox"};
const rt::SpriteRef sCameraViews{"sCameraViews"};
const rt::SpriteRef sCamButton{"sCamButton"};
const rt::SpriteRef sCamButtonSpecial{"sCamButtonSpecial"};
const rt::SpriteRef sCamRadarIcons{"sCamRadarIcons"};
const rt::SpriteRef sDazuvodezoWarning{"sDazuvodezoWarning"};
// These refs convert to sound indexes, and a negative one means there is nothing to play; play()
// and the heater test for that before each use.
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxZap{"sfxZap"};
const rt::SoundRef sfxHeater{"sfxHeater"};
const rt::SoundRef sfxRufflinDie{"sfxRufflinDie"};

// One step at sixty steps a second; it turns a rate per second into an amount per step, so the
// heater's 2 * kFrame adds 2 degrees over sixty steps.
constexpr double kFrame = 1.0 / 60;
// The shock button moves beside "Reset Music" when both are shown: the button's width and a gap.
constexpr double kShockShift = kSpecialButtonWidth + 4;
constexpr int kPieGrey = 0x808080;

void play(int sound, double priority = 10) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

// Compares the camera number alone. Whether the monitor is up or on the camera page is for the
// caller to check.
bool camera_shown(int cam) {
  return global::Cam == cam;
}

bool camera_in(std::initializer_list<int> cams) {
  return std::find(cams.begin(), cams.end(), global::Cam) != cams.end();
}

// The monitor origin (the monitor's position, world (640, 0) in room Office).
double origin_x() {
  // With no monitor the origin is worked back from the feed's position, so callers get a usable
  // point without a null check.
  oCameraUI* m = monitor();
  return m ? m->x : global::CamX - kFeedLeft;
}
double origin_y() {
  oCameraUI* m = monitor();
  return m ? m->y : global::CamY - kFeedTop;
}

// Takes the button's top left corner and insets the text itself. The colour is left white and the
// alpha 1 for the next draw, but the font and alignment stay as set here.
void draw_label(double x, double y, const std::string& label) {
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(rt::c_black);  // black glyphs stay black; the built-in font takes the colour
  rt::draw_set_alpha(1);
  rt::draw_text(x + 5, y + 1, label);
  rt::draw_set_colour(rt::c_white);
}

// The music box's warning of the Dazuvodezo.
oDazuvodezo* music_box() {
  // Null when no box exists, so the callers test the pointer before they read it.
  return rt::instance_first<oDazuvodezo>();
}
bool music_box_warning() {
  const oDazuvodezo* box = music_box();
  return box && box->ShowWarning;
}

// ---- The radar ----

// One row of the radar table: the icon and the cameras the animatronic marks this frame.
using RadarCams = std::vector<int>;

// Tracked: the object exists and its animatronic's level is above 0.
template <class T>
std::vector<T*> tracked(int id) {
  // A level of 0 gives an empty list, so the loops in radar_rows need no level test of their own.
  if (ai_level(id) <= 0) return {};
  return rt::instances_of<T>();
}

// Side -1 gives 4 + 0 / 2 = 4, the left hall; side 1 gives 4 + 2 / 2 = 5, the right one.
int hall_camera(int side) {
  return 4 + (1 + side) / 2;
}

// Drops a camera outside 1 to kCameraCount, which lets the rows pass 0 for "on no camera" without
// testing it first.
void add(std::vector<std::pair<int, int>>& out, int icon, int cam) {
  if (cam >= 1 && cam <= kCameraCount) out.emplace_back(icon, cam);
}

// The hall camera is passed in because it differs by animatronic: 4 for Zibbet, 5 for Vimsy. An
// unlisted stage gives 0, which add() then drops.
int stage_camera(const std::string& stage, int hall) {
  return stage == "ShowStage" ? 1 : stage == "DiningArea" ? 2 : stage == "Hallway" ? hall : 0;
}

// Appends (icon, camera) pairs without clearing the list or removing repeats. The order of the
// rows matters: it is the order in which a button with the full radar lines up its icons.
void radar_rows(std::vector<std::pair<int, int>>& out) {
  for (oTobbin* a : tracked<oTobbin>(anim::Tobbin)) {
    const std::string& stage = a->Stage;
    // Not done through stage_camera, because Tobbin stays marked at the doorway and while blocked,
    // and the side picks the hall. In those stages a side other than -1 or 1 gives no mark.
    if (stage == "ShowStage")
      add(out, 1, 1);
    else if (stage == "DiningArea")
      add(out, 1, 2);
    else if (stage == "Hallway" || stage == "Doorway" || stage == "Blocked") {
      if (a->Side == -1) add(out, 1, 4);
      if (a->Side == 1) add(out, 1, 5);
    }
  }
  for (oZibbet* a : tracked<oZibbet>(anim::Zibbet)) add(out, 2, stage_camera(a->Stage, 4));
  for (oVimsy* a : tracked<oVimsy>(anim::Vimsy)) add(out, 3, stage_camera(a->Stage, 5));
  for (oSkarvo* a : tracked<oSkarvo>(anim::Skarvo))
    if (a->Mode == "Wait") add(out, 4, 3);
  for (oSkrindle* a : tracked<oSkrindle>(anim::Skrindle)) add(out, 5, a->CurrentCam);
  // Index 0 of the list is skipped, as cameras count from 1. A nonzero k from phantom_on picks the
  // icon: k = 1 gives icon 8.
  for (oPhantoms* a : tracked<oPhantoms>(anim::Phantoms))
    for (int p = 1; p < static_cast<int>(a->CurrentCams.size()); ++p)
      if (int k = a->phantom_on(p)) add(out, 7 + k, p);
  for (oCoilwick* a : tracked<oCoilwick>(anim::Coilwick)) {
    // Stops 3 and 4 share camera 4, and a stop outside 0 to 4 becomes camera 0, which leaves no
    // mark.
    int stage = a->stop();
    add(out, 14, stage == 0 ? 8 : stage == 1 ? 1 : stage == 2 ? 2 : stage == 3 || stage == 4 ? 4 : 0);
  }
  for (oNightmareBB* a : tracked<oNightmareBB>(anim::NightmareBB))
    if (a->HitsLeft > 0) add(out, 15, a->Camera);
  // One level governs two kinds of object here, so it is tested once around both loops instead of
  // through tracked().
  if (ai_level(anim::Carnivelle) > 0) {
    for (const oBaby* a : rt::instances_of<oBaby>())
      if (a->WumbitsLeft > 0) add(out, 16, oBaby::kCounterCamera);
    for (const oWumbit* a : rt::instances_of<oWumbit>()) add(out, 17, a->Camera);
  }
  if (ai_level(anim::JollockTobbin) > 0)
    for (const oJollockTobbin* a : rt::instances_of<oJollockTobbin>()) {
      // A waiting one is left off the radar. Otherwise it makes two marks, icon 18 for Side and
      // icon 19 for ActualSide, which fall on different hall buttons when the two differ.
      if (a->Mode == jollock_mode::kWaiting) continue;
      add(out, 18, hall_camera(a->Side));
      add(out, 19, hall_camera(a->ActualSide));
    }
  if (ai_level(anim::Doravel) > 0)
    for (const oDoravel* a : rt::instances_of<oDoravel>())
      for (int p = 1; p < static_cast<int>(a->SliceLocations.size()); ++p)
        if (a->holds(p)) add(out, 20, p);
  for (oJunkabelle* a : tracked<oJunkabelle>(anim::Junkabelle))
    if (a->Active) add(out, 21, oJunkabelle::kCamera);
  // Rufflin and Fizzlewick are gated by character_active, not by a level, the same test that shows
  // their shock button.
  if (character_active(anim::Rufflin))
    for (oRufflin* a : rt::instances_of<oRufflin>())
      if (a->Active) add(out, 22, a->CurrentCam);
  if (character_active(anim::Fizzlewick))
    for (oFizzlewick* a : rt::instances_of<oFizzlewick>()) add(out, 23, a->CurrentCam);
  // No level or activity test: a salvage is marked for as long as it exists.
  for (const oSalvage* a : rt::instances_of<oSalvage>()) add(out, 24, a->CurrentCam);
}

// The marks for the buttons' draws: the roster moves in step and in its own draws (all deeper than the
// buttons), so one reading serves the eight buttons of a frame.
const std::vector<std::pair<int, int>>& marks_of_this_frame() {
  static long frame = -1;
  static rt::InstanceId reader = rt::noone;  // the monitor of that frame (ids are never reused)
  static std::vector<std::pair<int, int>> marks;
  oCameraUI* m = monitor();
  rt::InstanceId id = m ? m->id() : rt::noone;
  // The list is rebuilt on a new frame or under another monitor. With no monitor there is no id to
  // tie the list to, so it is read afresh on every call.
  if (id == rt::noone || frame != rt::World::get().frame() || reader != id) {
    frame = rt::World::get().frame();
    reader = id;
    marks.clear();
    radar_rows(marks);
  }
  // This refers to the static list, which a later call may clear and refill, so a caller should
  // not keep it beyond its own draw.
  return marks;
}

// ---- The shock button's targets ----

struct ShockTarget {
  // Not owned; the pointer is used within the step that collected it. The kind must match the
  // object's real type, since shock() casts on it unchecked.
  rt::Instance* who;
  enum Kind { Junkabelle, Rufflin, Fizzlewick, Salvage, PowerOut } kind;
};

// Collects whatever can be shocked on the camera now shown, and changes nothing. The step of the
// shock button uses the list twice: an empty one dims the button, a filled one is shocked on a
// press.
std::vector<ShockTarget> shock_targets() {
  std::vector<ShockTarget> out;
  // A running ShockTimer keeps Junkabelle off the list, so a second press cannot restart her three
  // seconds.
  for (oJunkabelle* j : rt::instances_of<oJunkabelle>())
    if (j->Active && camera_shown(oJunkabelle::kCamera) && j->ShockTimer <= 0)
      out.push_back({j, ShockTarget::Junkabelle});
  // The shock microgame's dog is a kind of the dog.
  for (oRufflin* d : rt::instances_of<oRufflin>())
    if (camera_shown(d->CurrentCam) && d->Active) out.push_back({d, ShockTarget::Rufflin});
  for (oFizzlewick* f : rt::instances_of<oFizzlewick>())
    if (camera_shown(f->CurrentCam) && f->Active) out.push_back({f, ShockTarget::Fizzlewick});
  for (oSalvage* s : rt::instances_of<oSalvage>()) {
    const int current = s->CurrentCam;
    // SiphonCam 0 means no siphon and has to be ruled out first: on the other pages Cam is 0 too,
    // and camera_shown(0) would hold.
    const bool siphon = s->SiphonCam != 0 && camera_shown(s->SiphonCam);
    const bool on_current =
        camera_shown(current) && (current == 3 || current == 6 || current == 7 || current == 8);
    // One entry even when both conditions hold, so a press zaps the salvage once.
    if (siphon || on_current) out.push_back({s, ShockTarget::Salvage});
  }
  for (oGrumwaldAttack_PowerOut* p : rt::instances_of<oGrumwaldAttack_PowerOut>())
    if (p->zappable()) out.push_back({p, ShockTarget::PowerOut});
  return out;
}

// Applies one target's effect between a click and a zap, so two targets on one camera play both
// sounds twice. The first three kinds are changed here field by field; the salvage and the power
// out attack handle it in their own methods.
void shock(const ShockTarget& t) {
  play(sfxClick);
  switch (t.kind) {
    case ShockTarget::Junkabelle: {
      auto* j = static_cast<oJunkabelle*>(t.who);
      // shock_targets reads this timer, so setting it takes Junkabelle off the list until it has
      // run down.
      j->ShockTimer = 3;
      j->Timer = 0;
      j->RandomValue = rt::random_range(0.8, 1.2);
      block_tokens();
      break;
    }
    case ShockTarget::Rufflin: {
      auto* d = static_cast<oRufflin*>(t.who);
      play(sfxRufflinDie);
      d->ShockTimer = 3;
      d->ShakeSpeed = 180;
      d->KillTimer = 999;
      block_tokens();
      break;
    }
    case ShockTarget::Fizzlewick: {
      auto* f = static_cast<oFizzlewick*>(t.who);
      f->ShockTimer = 3;
      f->PreviousTargetCam = f->TargetCam;
      block_tokens();
      break;
    }
    case ShockTarget::Salvage:
      static_cast<oSalvage*>(t.who)->when_zapped();
      break;
    case ShockTarget::PowerOut:
      static_cast<oGrumwaldAttack_PowerOut*>(t.who)->zap();
      break;
  }
  play(sfxZap, 50);
}

// Wider than shock_targets on purpose of display alone: with Rufflin active on camera 2 and camera
// 5 shown, the button is visible but the target list is empty, so it is dimmed and a press ends in
// error().
bool shock_button_shown() {
  if (!system_shown(monitor_system::kCameras)) return false;
  return (camera_shown(8) && character_active(anim::Junkabelle)) || character_active(anim::Rufflin) ||
         rt::instance_exists<oMicrogame_Rufflin>() || rt::instance_exists<oGrumwaldAttack_PowerOut>() ||
         (character_active(anim::Fizzlewick) && camera_in({2, 3, 7, 8})) ||
         (rt::instance_exists<oSalvage>() && camera_in({3, 6, 7, 8}));
}

// Shared by "Reset Music", which appears on this condition, and the shock button, which moves
// aside on it, so the two cannot disagree.
bool music_box_on_its_camera() {
  return camera_shown(6) && character_active(anim::Dazuvodezo);
}

}  // namespace

// ---- Conventions of every control ----

void place_for_system(rt::Instance& control, double base_y, const std::string& system) {
  // The place is worked out from the resting height each time. Passing the control's current y as
  // base_y would add the drop again on every step.
  control.y = system_shown(system) ? base_y : base_y + kHiddenDrop;
}

bool hitbox_over(const rt::Instance& control) {
  oMouseHitbox* h = rt::instance_first<oMouseHitbox>();
  if (!h) return false;
  // Every control on the monitor asks each frame (a shop row twice), the hit box unmoved between them and
  // the controls mostly unmoved between frames: each mask is kept with what it was made from, a control's
  // in the slot of its id (two controls sharing a slot only make their masks again).
  static rt::MaskMemo pointer;
  static std::array<rt::MaskMemo, 128> controls;
  // The cast to unsigned keeps the index from going negative. Ids 5 and 133 land in the same slot,
  // since 133 % 128 = 5.
  rt::MaskMemo& kept = controls[static_cast<unsigned>(control.id()) % controls.size()];
  return rt::masks_overlap(pointer.of(*h), kept.of(control));
}

// Tests the pointer's mask box against a picture that belongs to no instance, drawn unscaled at
// (x, y). One pixel with some alpha inside the box is enough; a missing pointer, picture or mask
// counts as no hit.
bool hitbox_over_frame(int sprite, double frame, double x, double y) {
  oMouseHitbox* h = rt::instance_first<oMouseHitbox>();
  const rt::gfx::Image* pixels = rt::sprite_frame_pixels(sprite, frame);
  if (!h || !pixels) return false;
  rt::Mask m = rt::instance_mask(*h);
  if (!m.valid) return false;
  // The sprite's origin is taken off to get the picture's top left corner, from which the pixels
  // are counted.
  double left = x - rt::sprite_get_xoffset(sprite), top = y - rt::sprite_get_yoffset(sprite);
  int x0 = std::max(0, static_cast<int>(std::floor(m.left - left)));
  int y0 = std::max(0, static_cast<int>(std::floor(m.top - top)));
  // The right edge is exclusive: a box from 10.5 to 12.5 within the picture covers columns 10 to
  // 12, as ceil(12.5) - 1 = 12. A box wholly outside gives x0 > x1 or y0 > y1, and the loops do
  // not run.
  int x1 = std::min(pixels->w - 1, static_cast<int>(std::ceil(m.right - left)) - 1);
  int y1 = std::min(pixels->h - 1, static_cast<int>(std::ceil(m.bottom - top)) - 1);
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px)
      if (rt::gfx::pixel_alpha(pixels->at(px, py)) > 0) return true;
  return false;
}

// True only in the step where the button goes down, so holding it does not repeat the click.
bool clicked_on_monitor(const rt::Instance& control) {
  return rt::mouse_check_button_pressed(rt::mb::left) && hitbox_over(control);
}

// Reads the roster anew instead of using the frame's kept list, and the caller owns the result.
std::vector<std::pair<int, int>> radar_marks() {
  std::vector<std::pair<int, int>> out;
  radar_rows(out);
  return out;
}

// ---- oMouseHitbox ----

void oMouseHitbox::on_create() {
  sprite_index = sMouseHitbox;
  follow_pointer();
}

void oMouseHitbox::follow_pointer() {
  if (global::CamUp) {
    // The mouse is read in screen coordinates and the controls stand in the world: with the
    // monitor at (640, 0), a pointer at (100, 50) becomes (740, 50).
    x = rt::mouse_gui_x() + origin_x();
    y = rt::mouse_gui_y() + origin_y();
  } else {
    // With the monitor down the hitbox is parked at the room's corner, away from the controls at
    // the monitor's place.
    x = 0;
    y = 0;
  }
}

// Both steps: the controls that test it in begin step see this frame's pointer, and those that test it
// in step see the monitor lowered in this frame's step of the night controller.
void oMouseHitbox::on_begin_step() {
  follow_pointer();
}

void oMouseHitbox::on_step() {
  follow_pointer();
}

// ---- oCamBackground ----

void oCamBackground::on_draw() {
  depth = 100;
  // The bare panel behind every page; the camera's empty room over it (camera 0, on the other systems,
  // wraps to the sheet's last picture, the blank screen behind their pages).
  double ox = origin_x(), oy = origin_y();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kPanelColour);
  // An opaque room picture on whole pixels replaces the panel under it (the same depth is written there),
  // so the panel is painted only around it.
  const double fx = global::CamX - rt::sprite_get_xoffset(sCameraViews),
               fy = global::CamY - rt::sprite_get_yoffset(sCameraViews);
  const double fr = fx + rt::sprite_get_width(sCameraViews), fb = fy + rt::sprite_get_height(sCameraViews);
  const double right = ox + kMonitorWidth, bottom = oy + kMonitorHeight;
  // The shortcut needs all of this: whole-pixel edges, a picture wholly inside the monitor, and no
  // see-through pixel. If one fails, the full panel is painted first.
  if (fx == std::floor(fx) && fy == std::floor(fy) && fx >= ox && fy >= oy && fr <= right && fb <= bottom &&
      rt::gfx::sprite_frame_is_opaque(sCameraViews, global::Cam - 1)) {
    // Above, below, then left and right of the picture (an empty band draws nothing).
    if (fy > oy) rt::draw_rectangle(ox, oy, right - 1, fy - 1, false);
    if (bottom > fb) rt::draw_rectangle(ox, fb, right - 1, bottom - 1, false);
    // The side bands run only over the picture's height, as the bands above and below already span
    // the full width. The -1 is there because a rectangle's far edge is drawn too: from 0 to fx =
    // 10 it fills columns 0 to 9.
    if (fx > ox) rt::draw_rectangle(ox, fy, fx - 1, fb - 1, false);
    if (right > fr) rt::draw_rectangle(fr, fy, right - 1, fb - 1, false);
  } else {
    rt::draw_rectangle(ox, oy, right - 1, bottom - 1, false);
  }
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sCameraViews, global::Cam - 1, global::CamX, global::CamY);
}

// ---- oCamButton ----

void oCamButton::on_create() {
  sprite_index = sCamButton;
  image_speed = 0;
  // The height given at creation is the resting one; on_step measures from it when it hides the
  // button.
  BaseY = y;
  // The better upgrade is tested first, so owning both gives mode 2. Mode 1 only tells that
  // something is there, mode 2 shows what.
  RadarMode = owns_upgrade(Upgrade::CamRadarPlus) ? 2 : owns_upgrade(Upgrade::CamRadar) ? 1 : 0;
}

void oCamButton::on_step() {
  place_for_system(*this, BaseY, monitor_system::kCameras);
  if (!global::CamUp || !system_shown(monitor_system::kCameras) || CamNumber < 1 || CamNumber > kCameraCount)
    return;
  // The hotkey slots must follow one another in camera order: camera 3 listens to Cam1 + 2. The
  // range test above keeps this sum within the camera slots.
  if (clicked_on_monitor(*this) || input_check_pressed(slot::Cam1 + CamNumber - 1)) switch_camera(CamNumber);
}

// Mode 2 keeps each icon once, so two wumbits on one camera show a single icon 17. Mode 1 resets
// the list to icon 0 alone, however many marks arrive.
void oCamButton::radar_draw(int icon, int cam) {
  if (cam != CamNumber) return;
  if (RadarMode == 2) {
    if (std::find(CharsOnCam.begin(), CharsOnCam.end(), icon) == CharsOnCam.end()) CharsOnCam.push_back(icon);
  } else if (RadarMode == 1) {
    CharsOnCam.assign(1, 0);
  }
}

void oCamButton::on_draw() {
  // Each draw must reach the shader_reset at its end, or the shader would stay on for what is
  // drawn next; hence no early return in between.
  rt::shader_set(TransparencyShader);
  const double w = kCamButtonWidth, h = kCamButtonHeight;
  rt::draw_sprite(sCamButton, camera_shown(CamNumber) ? 1 : 0, x, y);
  draw_label(x, y, "CAM " + std::to_string(CamNumber));

  if (CamNumber == 6 && music_box() && music_box_warning() && !camera_shown(6))
    rt::draw_sprite(sDazuvodezoWarning, 1, x + w, y + h);
  if (const oSalvage* boss = rt::instance_first<oSalvage>()) {
    const auto& warnings = boss->BreakerWarnings;
    const bool listed = std::find(warnings.begin(), warnings.end(), CamNumber) != warnings.end();
    // The mark flips every 15 units of the timer: hidden from 0 up to 15, shown from 15 up to 30,
    // and so on.
    if (listed && rt::imod_floor(boss->VentWarningTimer / 15, 2) == 1)
      rt::draw_sprite(sDazuvodezoWarning, 1, x + w, y);
  }

  if (RadarMode > 0) {
    CharsOnCam.clear();
    for (const auto& [icon, cam] : marks_of_this_frame()) radar_draw(icon, cam);
    // Icons sit 8 px apart up to four and 4 px beyond that: four end at x + 27, while five start
    // at x + 3, 7, 11, 15 and 19 and still fit the 44 px button.
    double sep = CharsOnCam.size() > 4 ? 4 : 8;
    // Drawn from last to first, so where icons overlap the earlier one lies on top.
    for (int a = static_cast<int>(CharsOnCam.size()) - 1; a >= 0; --a)
      rt::draw_sprite(sCamRadarIcons, CharsOnCam[static_cast<size_t>(a)], x + 3 + sep * a, y + 3);
  }
  rt::shader_reset();
}

// ---- oCamButtonSpecial ----

void oCamButtonSpecial::on_create() {
  sprite_index = sCamButtonSpecial;
  image_speed = 0;
  // Kept because the shock button moves sideways as well as down; its shift is measured from here.
  BaseX = x;
  BaseY = y;
  // Each special button sets the same value, so the order in which they are created makes no
  // difference.
  global::SavedCam = 1;
}

// The label is also the button's identity: the whole class picks its behaviour by comparing Text.
bool oCamButtonSpecial::is_tab() const {
  return Text == monitor_system::kCameras || Text == monitor_system::kVents ||
         Text == monitor_system::kShop || Text == monitor_system::kGames;
}

// Tabs answer in begin step, ahead of the step in which the controls place themselves by the
// system shown.
void oCamButtonSpecial::on_begin_step() {
  if (!global::CamUp || !is_tab()) return;
  // Games is the fallback of the chain, which holds only because is_tab() has already let no other
  // label through.
  int hotkey = Text == monitor_system::kCameras ? slot::CameraSystem
               : Text == monitor_system::kVents ? slot::VentsSystem
               : Text == monitor_system::kShop  ? slot::ShopSystem
                                                : slot::GamesSystem;
  if (clicked_on_monitor(*this) || input_check_pressed(hotkey)) switch_system(Text);
}

void oCamButtonSpecial::on_step() {
  // Handled before the monitor test below, because the heater must also be switched off when the
  // monitor goes down.
  if (Text == special_button::kHeater) {
    step_heater();
    return;
  }
  if (!global::CamUp) return;
  bool pressed = clicked_on_monitor(*this);
  // Set before the two special steps, since the shock button may overrule it with its dimmed look.
  image_index = pressed ? 1 : 0;
  if (Text == special_button::kResetMusic) step_reset_music(pressed);
  if (Text == special_button::kControlledShock) step_controlled_shock(pressed);
}

void oCamButtonSpecial::step_reset_music(bool pressed) {
  bool shown = system_shown(monitor_system::kCameras) && music_box_on_its_camera();
  y = shown ? BaseY : BaseY + kHiddenDrop;
  // The press was tested where the button stood before this move, so being shown is asked again
  // before the box is wound.
  if (!pressed || !shown) return;
  if (oDazuvodezo* box = music_box()) box->wind();
  play(sfxClick);
}

void oCamButtonSpecial::step_heater() {
  place_for_system(*this, BaseY, monitor_system::kVents);
  // Heating starts on a fresh press only. Sliding off the button while holding ends it, and
  // sliding back does not resume it.
  if (global::CamUp && clicked_on_monitor(*this)) {
    play(sfxClick);
    if (sfxHeater >= 0) rt::audio_play_sound(sfxHeater, 3, true);
    global::Heater = true;
  }
  // Any one of these ends the heat: pointer off, button released or monitor lowered. Changing page
  // counts too, as the button has then dropped away from under the pointer.
  if (!hitbox_over(*this) || !rt::mouse_check_button(rt::mb::left) || !global::CamUp) {
    if (sfxHeater >= 0 && rt::audio_is_playing(sfxHeater)) rt::audio_stop_sound(sfxHeater);
    global::Heater = false;
  }
  image_index = global::Heater ? 1 : 0;
  // The heater warms the office on top of the night controller's own change; never past the heat death.
  if (global::Heater) global::Temperature = std::min(global::Temperature + 2 * kFrame, kHottest);
}

void oCamButtonSpecial::step_controlled_shock(bool pressed) {
  // Set from BaseX every step, so the shift of 115 + 4 = 119 px never builds up.
  x = music_box_on_its_camera() ? BaseX + kShockShift : BaseX;
  bool shown = shock_button_shown();
  y = shown ? BaseY : BaseY + kHiddenDrop;
  std::vector<ShockTarget> targets = shock_targets();
  if (targets.empty()) image_index = 1;  // dimmed: nothing to shock here
  if (!pressed || !shown) return;
  if (targets.empty()) {
    error();
    return;
  }
  // One press shocks all that were collected. The list was made before the first shock, so one
  // target's effect cannot drop another from it.
  for (const ShockTarget& t : targets) shock(t);
}

void oCamButtonSpecial::on_draw() {
  rt::shader_set(TransparencyShader);
  // A tab stays lit for the page it stands for, whatever its image_index; the other buttons show
  // their pressed or dimmed frame.
  double frame = is_tab() ? (system_shown(Text) ? 1 : 0) : image_index;
  rt::draw_sprite_ext(sCamButtonSpecial, frame, x, y, image_xscale, 1, 0, rt::c_white, 1);
  draw_label(x, y, Text);
  // Only the width is squeezed: at kTabScale the right edge is x + 58, which keeps the warning
  // marks on the tab's own corner.
  const double right = x + kSpecialButtonWidth * image_xscale, bottom = y + kSpecialButtonHeight;

  if (Text == special_button::kResetMusic) {
    if (const oDazuvodezo* box = music_box(); box && camera_shown(oDazuvodezo::kCamera)) {
      if (box->ShowWarning) rt::draw_sprite(sDazuvodezoWarning, 1, right, bottom);
      // Rounded up, so a slice remains while any time is left: 0.2 still counts as 1.
      draw_pie(x + 104, y + 11, std::ceil(box->MusicTimer), box->MusicMax, kPieGrey, 8, 1);
    }
  } else if (Text == monitor_system::kCameras) {
    // On another page the camera 6 button and its warning are out of sight, so the tab carries the
    // mark instead.
    if (!system_shown(monitor_system::kCameras) && music_box_warning())
      rt::draw_sprite(sDazuvodezoWarning, 1, right, bottom);
  } else if (Text == monitor_system::kVents) {
    const oSalvage* boss = rt::instance_first<oSalvage>();
    // Shown in the even halves of the timer, the breaker marks on the camera buttons in the odd
    // ones, so the two blink in turn. Without a boss the timer counts as 0 and the mark stays
    // steady.
    const bool even = rt::imod_floor((boss ? boss->VentWarningTimer : 0) / 15, 2) == 0;
    if (rt::instance_exists<oSalvage_VentCrawler>() && !system_shown(monitor_system::kVents) && even)
      rt::draw_sprite(sDazuvodezoWarning, 1, right - 10, bottom - 11);
  }
  rt::shader_reset();
}

void register_cam_buttons() {
  rt::register_type<oMouseHitbox>();
  rt::register_type<oCamBackground>();
  rt::register_type<oCamButton>();
  rt::register_type<oCamButtonSpecial>();
}

}  // namespace game
