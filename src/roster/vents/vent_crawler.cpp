// The vent crawlers' shared behaviour and their parameter table.
#include "roster/vents/vent_crawler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "office/monitor/vents.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kParamsPath = "src/roster/vents/data/vent_crawlers.json";

const rt::SpriteRef sVentEyes{"sVentEyes"};
const rt::SoundRef sfxVentRumble{"sfxVentRumble"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};

constexpr double kOfficeCentreX = 1344;
constexpr double kEyesX = 1664, kEyesY = 512;
// Frames in the office vent before the mask starts to count, and what it then owes.
constexpr double kMaskGrace = 60, kMaskOwed = 100, kUnmaskedDebt = 0.25;
constexpr double kEyeEase = 15;
constexpr double kEyeSettled = 1.0 / 512;  // below one step of an 8-bit alpha

const tables::Registry<VentCrawlerParams>& params_table() {
  static const tables::Registry<VentCrawlerParams> table = tables::load_by_id<VentCrawlerParams>(
      kParamsPath, tables::names_of(anim::kIdNames), false, VentCrawlerParams{}, [](tables::Row& row, int) {
        VentCrawlerParams p;
        if (row.has("LureChance")) p.LureChance = std::clamp(row.number("LureChance", 1), 0.0, 1.0);
        if (row.has("MoveSpeed")) p.MoveSpeed = row.number("MoveSpeed", 1);
        // tick divides the wait by MoveSpeed, so 0 or less cannot stand: the row is reported and
        // gets 1.
        if (p.MoveSpeed <= 0) {
          row.problem("MoveSpeed", "must be above 0");
          p.MoveSpeed = 1;
        }
        if (row.has("HeaterSpeed")) p.HeaterSpeed = std::max(0.0, row.number("HeaterSpeed", 1));
        if (row.has("EnterSound")) p.EnterSound = row.texts("EnterSound");
        if (row.has("LeaveSound")) p.LeaveSound = row.texts("LeaveSound");
        if (row.has("GlassesLines")) p.GlassesLines = row.texts("GlassesLines");
        // A row that gives an empty list falls back too, because enter_clip and leave draw from
        // these lists unchecked. GlassesLines may stay empty, as leave tests it first.
        if (p.EnterSound.empty()) p.EnterSound = VentCrawlerParams{}.EnterSound;
        if (p.LeaveSound.empty()) p.LeaveSound = VentCrawlerParams{}.LeaveSound;
        return p;
      });
  return table;
}

int sign_of(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// A fifteenth of the way; the last invisible sliver is skipped, so the eyes settle and the wall they are
// painted on is not painted again every frame for nothing.
double ease(double from, double to) {
  // From 0 to 1 the steps run 0.067, 0.129 and so on; the gap shrinks to 14/15 of itself each
  // frame and drops under 1/512 on the 91st, which lands on exactly 1.
  double next = from + (to - from) / kEyeEase;
  return std::abs(to - next) < kEyeSettled ? to : next;
}

}  // namespace

const VentCrawlerParams& vent_crawler_params(int id) {
  static const VentCrawlerParams fallback;
  const tables::Registry<VentCrawlerParams>& t = params_table();
  return id >= 0 && id < t.size() ? t.at(id) : fallback;
}

void load_vent_crawler_params() {
  params_table();
}

std::vector<VentCrawler*> vent_crawlers() {
  std::vector<VentCrawler*> out;
  for (rt::Instance* i : rt::World::get().collect(oVentParent::static_type()))
    if (auto* c = dynamic_cast<VentCrawler*>(i)) out.push_back(c);
  return out;
}

VentCrawler::VentCrawler(int id) : VentRosterObject(id) {}

void VentCrawler::reset() {
  VentX = static_cast<int>(rt::irandom_range(kVentMinX, kVentMaxX));
  // Row -1 about two times in three, else row 0.
  VentY = static_cast<int>(std::lround(rt::random_range(-1, -0.25)));
  Mode = "Vents";
  Frame = 0;
  WaitTime = 0;
  MaskTime = 0;
  HeaterHP = 1;
  const VentCrawlerParams& p = vent_crawler_params(ID);
  LureChance = p.LureChance;
  MoveSpeed = p.MoveSpeed;
  HeaterSpeed = p.HeaterSpeed;
  EnterSound = p.EnterSound;
  LeaveSound = p.LeaveSound;
  GlassesLines = p.GlassesLines;
  SaidGlassesLine = false;
  FaceSide = 0;
  EyeDegree = 0;
  GorrumSound = -1;
  Funny = 0;
  auto* eyes = rt::instance_create_layer<oOfficeSprite>(kEyesX, kEyesY, kLayerBehindWall);
  eyes->sprite_index = sVentEyes;
  eyes->image_speed = 0;
  eyes->image_alpha = 0;
  Eyes = own_part(eyes)->id();
  // DecideTarget reads the cell drawn above, and set_up comes last so a crawler type can override
  // the shared values and its table row.
  DecideTarget();
  set_up();
}

void VentCrawler::release() {
  if (GorrumSound >= 0 && rt::audio_is_playing(GorrumSound)) rt::audio_stop_sound(GorrumSound);
  GorrumSound = -1;
}

void VentCrawler::DecideTarget() {
  if (VentY == kVentMaxY) {
    // From the lowest vent row the goal is an office vent: any column left of centre gives -1,
    // right of it 1, and column 0 tosses a coin.
    XTarget = VentX != 0 ? sign_of(VentX) : (rt::irandom(1) == 0 ? -1 : 1);
    return;
  }
  // A draw of 0, or a clamp back to its own column, leaves XTarget equal to VentX, so the next
  // move goes straight down a row unless the lure catches it.
  XTarget = std::clamp(VentX + static_cast<int>(rt::irandom_range(-2, 2)), kVentMinX, kVentMaxX);
}

void VentCrawler::CheckOccupiedVents() {
  if (VentY != kVentMaxY) return;
  int side = sign_of(XTarget);
  for (const VentCrawler* c : vent_crawlers())
    if (c != this && c->VentY >= kVentOfficeRow && sign_of(c->VentX) == side) {
      XTarget = -XTarget;
      // One turn is enough: without the return, a second crawler on the same side would turn it
      // back.
      return;
    }
}

void VentCrawler::VentSound(double extra_gain) {
  // With the 0.1 that vents_frame adds, the gain is 0 on row -1, 0.1 on row 0 and 0.3 on row 2;
  // the arrival in the office vent gets 1.2.
  simple_sound(sfxVentRumble, 200.0 * VentX, 100.0 * VentY - 100, false, 0.1 * VentY + extra_gain);
}

bool VentCrawler::on_lure() const {
  return VentX == global::AudioLureX && VentY == global::AudioLureY;
}

rt::SoundId VentCrawler::say(const std::string& clip, double dx, double dy, double gain, double size,
                             double mix, int special_bus) {
  rt::SoundId s = rt::audio_get_index(clip);
  if (s < 0) return -1;
  return reverb_sound(s, dx, dy, false, gain, size, mix, special_bus);
}

void VentCrawler::move() {
  if (std::abs(XTarget) == 1) CheckOccupiedVents();
  double roll = rt::random_range(0, 1);
  // Distance counts columns plus rows, so the lure catches from its own cell and the four beside
  // it, not diagonally. It can pull a crawler up a row as well as down.
  int lure_distance = std::abs(global::AudioLureX - VentX) + std::abs(global::AudioLureY - VentY);
  // A chance of 0 never catches, whatever the roll.
  if (lure_distance <= 1 && LureChance > 0 && roll <= LureChance) {
    VentX = global::AudioLureX;
    VentY = global::AudioLureY;
    DecideTarget();
  } else if (VentX == XTarget) {
    ++VentY;
    DecideTarget();
  } else {
    VentX += XTarget > VentX ? 1 : -1;
  }
}

std::string VentCrawler::enter_clip() {
  return rt::choose(EnterSound);
}

bool VentCrawler::office_attack() {
  return attack(sign_of(VentX));
}

void VentCrawler::back_to_vents() {
  Frame = 0;
  Mode = "Vents";
  VentX = static_cast<int>(rt::irandom_range(kVentMinX, kVentMaxX));
  VentY = kVentMinY;
}

void VentCrawler::vents_frame() {
  // tick has just worked out WaitTime, so this 0 holds for the present frame only and lets the
  // move through as soon as Frame is above 0.
  if (hurries_off_lure() && on_lure()) WaitTime = 0;
  if (global::Heater) {
    Frame -= 1;  // the move clock stands still
    HeaterHP -= HeaterSpeed / 60 * by_level(1.5, 0.75);
    if (HeaterHP <= 0 && VentY != kVentMinY) {
      HeaterHP = 1;
      --VentY;
      rt::audio_play_sound(sfxBitCrunch, 10, false);
    }
  } else {
    // Wear is not carried over: a pause in the heating starts the next push from full.
    HeaterHP = 1;
  }
  MaskTime = 0;
  if (Frame > WaitTime) {
    move();
    if (VentY >= kVentOfficeRow) {
      Mode = "Office";
      // Kept apart from VentX, which leave redraws at once, so the eyes fade out in the vent it
      // was really in.
      FaceSide = VentX;
    }
    Frame = 0;
    draw_random_value(0.75, 1.1);
    VentSound(0.1);
  }
  EyeDegree = ease(EyeDegree, 0);
}

bool VentCrawler::office_frame() {
  if (Frame == 1) {
    MaskTime = kMaskOwed;
    VentSound(1);
    say(enter_clip(), 200.0 * VentX, -200);
  }
  if (Frame > 360 + WaitTime / 5 && office_attack()) return true;
  if (Mode != "Office") return false;  // the attack time took it inside instead
  // Frames 1 to 60 add 0.25 each whether masked or not, so a mask worn from the start still owes
  // 115 frames: the first 100 plus 15.
  if (wearing_mask() && Frame > kMaskGrace && !ignores_mask()) {
    MaskTime -= 1;
    Frame -= 1;  // the attack clock stands still
  } else {
    MaskTime += kUnmaskedDebt;
  }
  if (MaskTime <= 0) {
    leave();
    return false;
  }
  EyeDegree = ease(EyeDegree, 1);
  return false;
}

void VentCrawler::leave() {
  Frame = 0;
  Mode = "Vents";
  // This rumble and the clip below are placed by VentX, so both must play before the new column is
  // drawn.
  VentSound(1);
  std::string clip;
  if (!SaidGlassesLine && !GlassesLines.empty() && owns_upgrade(Upgrade::CoolGlasses) &&
      rt::irandom(3) == 1) {
    clip = rt::choose(GlassesLines);
    SaidGlassesLine = true;
  } else {
    clip = rt::choose(LeaveSound);
  }
  say(clip, 200.0 * VentX, -200);
  VentX = static_cast<int>(rt::irandom_range(kVentMinX, kVentMaxX));
  VentY = kVentMinY;
  block_tokens();
}

void VentCrawler::tick() {
  if (AI == 0) Frame = 0;
  if (AI == 21) {
    Mode = "InOffice";
    Frame = 90;
  }
  // Worked out afresh so a changed level counts at once. With RandomValue and MoveSpeed at 1, a
  // by_level value of 25 gives 1500 frames and 5 gives 300.
  WaitTime = by_level(25, 5) * 60 * RandomValue / MoveSpeed;
  if (Mode == "Vents") {
    vents_frame();
  } else if (Mode == "Office") {
    // An attack destroys this instance and its eyes: nothing more of the frame may touch them.
    if (office_frame()) return;
  } else if (Mode == "InOffice") {
    if (in_office()) return;
    EyeDegree = ease(EyeDegree, 0);
  }
  // Runs after the mode's code, which takes 1 off Frame to hold its clock, or sets it to 0 so that
  // the next tick sees 1, the value on which office_frame announces the arrival.
  Frame += 1;
  place_eyes();
}

void VentCrawler::place_eyes() {
  auto* eyes = dynamic_cast<oOfficeSprite*>(rt::World::get().find_any_by_id(Eyes));
  if (!eyes) return;
  auto at = std::find(kVentEyeOrder.begin(), kVentEyeOrder.end(), ID);
  eyes->image_index = at == kVentEyeOrder.end() ? 0 : static_cast<double>(at - kVentEyeOrder.begin());
  eyes->image_alpha = EyeDegree;
  int side = sign_of(FaceSide);
  eyes->image_xscale = side;
  // On the right side the eyes slide from x 1684 to 1668 and from y 516 to 512 as they appear.
  // Before the first visit side is 0 and so is the alpha.
  eyes->x = kOfficeCentreX + (340 - 16 * EyeDegree) * side;
  eyes->y = 516 - 4 * EyeDegree;
}

}  // namespace game
