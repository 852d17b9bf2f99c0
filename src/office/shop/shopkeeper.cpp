// The shopkeeper: each shown frame places his eleven parts from the idle clocks and the three springs,
// paints the puppet and his picture (grid, gears, outline), then moves his animation one frame on.
#include "office/shop/shopkeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "foundation/block_script.h"
#include "foundation/outline_shader.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/pickles.h"
#include "office/shop/art/prize_art.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/shop_catalogue.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame_layout.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::ShaderRef shCogwellOutline{"shCogwellOutline"};

constexpr double kPoseFrames = 120;  // a new pose this often while nothing happens
constexpr double kArmRaised = 240, kArmResting = 360;
constexpr double kHopFrames = 60;
constexpr double kGridTile = 256;
constexpr double kServoGain = 0.25;
constexpr int kServoPriority = 2;
constexpr double kOuterRing = 4, kInnerRing = 2;
constexpr double kMonitorOriginX = 640, kMonitorOriginY = 0;  // where room Office puts the monitor

using rt::dcos;
using rt::dsin;

// A spring: its speed eases a fifth of the way to 0.3 of the distance, then the value moves by it.
void spring(double& value, double target, double& speed) {
  speed = rt::lerp(speed, (target - value) * 0.3, 0.2);
  value += speed;
}

// A surface of the picture's size, kept while it lasts and made anew when it was lost.
void keep_surface(int& surf) {
  if (!rt::surface_exists(surf)) surf = rt::surface_create(kCogwellWidth, kCogwellHeight);
}

void free_surface(int& surf) {
  if (rt::surface_exists(surf)) rt::surface_free(surf);
  surf = -1;
}

// The ring of points round which the outline is taken: every 15 degrees from -45 up to 345.
constexpr int kRingPoints = 27;

// His outline and the puppet over it in one pass, as drawing the puppet flat in lime at the 27 points of
// the outer ring, then in black at those of the inner ring, then the puppet itself would paint them: each
// pixel takes the puppet's coverage at every point, the inner ring over the outer, and the puppet's own
// texel over both. A surface drawn at an offset d shows at a pixel's centre the texel floor(0.5 - d) away,
// so each point is a whole texel offset; points that share one read it once. Where the puppet is opaque
// the rings are hidden under him and only his texel is read.
std::string outline_fragment() {
  auto ring = [](double radius) {
    std::vector<std::pair<int, int>> offsets;
    for (int k = 0; k < kRingPoints; ++k) {
      const double a = -45 + 15.0 * k;
      offsets.emplace_back(static_cast<int>(std::floor(0.5 - rt::lengthdir_x(radius, a))),
                           static_cast<int>(std::floor(0.5 - rt::lengthdir_y(radius, a))));
    }
    return offsets;
  };
  auto vec3_of = [](int c) {
    return "vec3(" + std::to_string((c & 255) / 255.0) + ", " + std::to_string(((c >> 8) & 255) / 255.0) +
           ", " + std::to_string(((c >> 16) & 255) / 255.0) + ")";
  };
  // Each distinct offset is read into a variable of its own; the products keep the rings' order.
  std::vector<std::pair<int, int>> distinct;
  std::string reads;
  auto product = [&](const std::vector<std::pair<int, int>>& offsets) {
    std::string f;
    for (const std::pair<int, int>& o : offsets) {
      auto at = std::find(distinct.begin(), distinct.end(), o);
      if (at == distinct.end()) {
        reads += "  float c" + std::to_string(distinct.size()) + " = clear_at(" + std::to_string(o.first) +
                 ", " + std::to_string(o.second) + ");\n";
        at = distinct.insert(distinct.end(), o);
      }
      f += (f.empty() ? "" : " * ") + std::string("c") + std::to_string(at - distinct.begin());
    }
    return f;
  };
  const std::string outer = product(ring(kOuterRing)), inner = product(ring(kInnerRing));
  return outline_shader_opening() + R"(  vec4 puppet = texelFetch(u_BaseTexture, g_at, 0);
  if (puppet.a >= 1.0) {
    out_Colour = vec4(puppet.rgb, v_Colour.a);
    return;
  }
)" + reads + "  float outer = 1.0 - " + outer + ";\n  float inner = 1.0 - " + inner + R"(;
  float a = inner + outer * (1.0 - inner);
  vec3 premultiplied = )" +
         vec3_of(rt::c_black) + " * inner + " + vec3_of(kCogwellLime) + R"( * outer * (1.0 - inner);
  // The rings at the draw's alpha, then the puppet's texel over them as a blended draw of it would lay it.
  float ring_a = a * v_Colour.a;
  float shown = puppet.a + ring_a * (1.0 - puppet.a);
  if (shown <= 0.0) discard;
  vec3 colour = puppet.rgb * puppet.a + premultiplied * v_Colour.a * (1.0 - puppet.a);
  out_Colour = vec4(colour / shown, shown);
}
)";
}


}  // namespace

bool cogwell_shown() {
  if (!global::CamUp || global::MonitorSystem != monitor_system::kShop) return false;
  return !shop_taken_over() && !kill_cogwell();
}

void oCogwell::on_create() {
  depth = -1;
  CogwellSurf = -1;
  MainSurf = -1;
  Shown = false;
}

int oCogwell::eye_frame() const {
  if (BounceFrames > 55) return 2;
  return HappyFrames > 0 ? 1 : 0;
}

void oCogwell::place_parts() {
  const double t = Timer, w = WiggleFrame, b = BounceFrames;
  const double body_rot = 5 * dsin(t);
  const double wiggle = dsin(30 * w) * w * w / 500;
  const double happy_bounce = dsin(15 * b) * std::pow(b / kHopFrames, 8) * 48;
  const double body_x = BaseX + 12 * dcos(t), body_y = BaseY - 16 * dsin(t) + happy_bounce;

  // A part hanging at an offset from its anchor, the offset turned by the anchor's angle.
  auto hang = [](const CogwellPlacement& anchor, double ox, double oy, double anchor_angle, int sprite,
                 int frame, double angle) {
    CogwellPlacement p;
    p.sprite = sprite;
    p.frame = frame;
    p.x = anchor.x + rot_x(ox, oy, anchor_angle);
    p.y = anchor.y + rot_y(ox, oy, anchor_angle);
    p.angle = angle;
    return p;
  };
  auto set = [&](CogwellPart which, const CogwellPlacement& p) { Parts[static_cast<size_t>(which)] = p; };

  CogwellPlacement body{sCogwellBody, 0, body_x, body_y, body_rot, 1};
  const double idle_arm = 8 * dsin(t - 30);
  const double upper_arm_rot = rt::lerp(idle_arm, 30, std::abs(ArmDirection - kArmResting) / 120);
  const double neck_rot = 10 * dsin(t - 15) + 15;
  CogwellPlacement neck = hang(body, -40, -94, body_rot, sCogwellHead, 2, neck_rot);
  const double head_rot = 15 * dsin(t - 45) + 15 + HeadOffset;
  CogwellPlacement head = hang(neck, -64, -64, neck_rot, sCogwellHead, 0, head_rot);
  const double jaw_extension = rt::lerp(16 + 16 * dsin(t), 32, std::abs(HeadOffset / 60));
  CogwellPlacement upper_arm = hang(body, 44, -72, body_rot, sCogwellArm, 0, upper_arm_rot);
  CogwellPlacement forearm = hang(upper_arm, 0, 128, upper_arm_rot, sCogwellArm, 0, ArmDirection);

  const int e = eye_frame();
  const bool idle = e == 0;
  CogwellPlacement left_eye = hang(head, -48, -36, head_rot, sCogwellEye, e, head_rot + (idle ? 3 * t : 0));
  left_eye.xscale = -1;
  CogwellPlacement right_eye =
      hang(head, 50, -32, head_rot, sCogwellEye, e, head_rot + (idle ? 45 - 3 * t : 0));

  set(CogwellPart::BackArm, hang(body, -86, -82, body_rot, sCogwellArm, 0, idle_arm));
  set(CogwellPart::Body, body);
  set(CogwellPart::UpperArm, upper_arm);
  set(CogwellPart::Neck, neck);
  set(CogwellPart::Antennae,
      hang(head, 12, -96, head_rot, sCogwellHead, 3, 16 * dsin(t - 75) + 10 + HeadOffset + wiggle));
  set(CogwellPart::Jaw,
      hang(head, 0, jaw_extension, head_rot, sCogwellHead, 1, 15 * dsin(t - 60) + 18 + HeadOffset));
  set(CogwellPart::Head, head);
  set(CogwellPart::LeftEye, left_eye);
  set(CogwellPart::RightEye, right_eye);
  set(CogwellPart::Forearm, forearm);
  set(CogwellPart::Hand, hang(forearm, 0, 112, ArmDirection, sCogwellHand, 0, ArmDirection - 255));
}

const oCogwell::ShownBox& oCogwell::shown_box(int sprite, int frame) {
  for (const ShownBox& b : ShownBoxes)
    if (b.sprite == sprite && b.frame == frame) return b;
  ShownBox box{sprite, frame, 0, 0, rt::sprite_get_width(sprite), rt::sprite_get_height(sprite)};
  if (const rt::gfx::Image* img = rt::sprite_frame_pixels(sprite, frame)) {
    int l = img->w, t = img->h, r = -1, b = -1;
    for (int y = 0; y < img->h; ++y)
      for (int x = 0; x < img->w; ++x)
        if (img->at(x, y) != 0) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = y;
    if (r >= 0)
      box = {sprite, frame, std::max(0, l - 1), std::max(0, t - 1), std::min(img->w, r + 2),
             std::min(img->h, b + 2)};
  }
  ShownBoxes.push_back(box);
  return ShownBoxes.back();
}

void oCogwell::paint_puppet() {
  if (!rt::surface_set_target(CogwellSurf)) return;
  rt::draw_clear_alpha(rt::c_black, 0);
  // Each part is a turned quad of only its shown box, placed where that box lies in the whole frame's
  // quad: the clear texels round it filter as they did there, and the rest of the frame adds nothing
  // over a clear surface but fill.
  for (const CogwellPlacement& p : Parts) {
    const ShownBox& box = shown_box(p.sprite, p.frame);
    const double dx = (box.x0 - rt::sprite_get_xoffset(p.sprite)) * p.xscale,
                 dy = box.y0 - rt::sprite_get_yoffset(p.sprite);
    rt::draw_sprite_general(p.sprite, p.frame, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0,
                            p.x + rot_x(dx, dy, p.angle), p.y + rot_y(dx, dy, p.angle), p.xscale, 1, p.angle,
                            rt::c_white, rt::c_white, rt::c_white, rt::c_white, 1);
  }
  rt::surface_reset_target();
}

// The puppet's surface with its outline, lime kOuterRing pixels out and black kInnerRing pixels out, over
// bands of rows each trimmed to the parts' reach: further out than the outer ring from every part's
// shown box nothing is drawn, so those pixels are left out of the pass.
void oCogwell::draw_outlined() {
  constexpr int kBandRows = 8;
  constexpr double kReach = kOuterRing + 1;  // the ring's whole-texel offsets, and a pixel of rounding
  struct Span {
    double x0, y0, x1, y1;
  };
  std::array<Span, static_cast<size_t>(CogwellPart::Count)> spans{};
  size_t n = 0;
  for (const CogwellPlacement& p : Parts) {
    const ShownBox& box = shown_box(p.sprite, p.frame);
    const double ox = rt::sprite_get_xoffset(p.sprite), oy = rt::sprite_get_yoffset(p.sprite);
    Span s{1e9, 1e9, -1e9, -1e9};
    for (int corner = 0; corner < 4; ++corner) {
      const double dx = ((corner & 1 ? box.x1 : box.x0) - ox) * p.xscale;
      const double dy = (corner & 2 ? box.y1 : box.y0) - oy;
      const double cx = p.x + rot_x(dx, dy, p.angle), cy = p.y + rot_y(dx, dy, p.angle);
      s = {std::min(s.x0, cx), std::min(s.y0, cy), std::max(s.x1, cx), std::max(s.y1, cy)};
    }
    spans[n++] = {s.x0 - kReach, s.y0 - kReach, s.x1 + kReach, s.y1 + kReach};
  }
  rt::shader_set(shCogwellOutline);
  for (int top = 0; top < kCogwellHeight; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, kCogwellHeight);
    double left = kCogwellWidth, right = 0;
    for (size_t k = 0; k < n; ++k)
      if (spans[k].y0 < bottom && spans[k].y1 > top) {
        left = std::min(left, spans[k].x0);
        right = std::max(right, spans[k].x1);
      }
    const double l = std::max(0.0, std::floor(left)), r = std::min<double>(kCogwellWidth, std::ceil(right));
    if (r > l)
      rt::draw_surface_part_ext(CogwellSurf, l, top, r - l, bottom - top, l, top, 1, 1, rt::c_white, 1);
  }
  rt::shader_reset();
}

void oCogwell::paint_picture() {
  if (!rt::surface_set_target(MainSurf)) return;
  // The grid covers the whole picture: an opaque grid makes an opaque picture, which goes on the monitor
  // without blending.
  rt::draw_clear_alpha(rt::c_black, rt::gfx::sprite_frame_is_opaque(sCogwellGrid, 0) ? 1 : 0);
  const double scroll = -rt::fmod_floor(std::floor(Timer / 2), kGridTile);
  rt::draw_sprite_tiled(sCogwellGrid, 0, scroll, scroll);
  rt::draw_sprite_ext(sCogwellGear, 0, 320, 0, 1, 1, GearDirection, rt::c_white, 1);
  rt::draw_sprite_ext(sCogwellGear, 0, 0, kCogwellHeight, 1, 1, GearDirection, rt::c_white, 1);
  if (rt::surface_exists(CogwellSurf)) draw_outlined();
  rt::surface_reset_target();
}

void oCogwell::animate() {
  if (AnimationFrame >= kPoseFrames || HappyFrames == MaxHappyFrames) {
    const bool purchase = HappyFrames == MaxHappyFrames;
    AnimationFrame = 0;
    if (purchase) {
      HeadPosition = 0;
      AnimationFrame -= 60 - rt::fmod_floor(Timer, 60);
    } else {
      HeadPosition = static_cast<int>((HeadPosition + rt::irandom_range(1, 4)) % 5);
    }
    const double tilt = (HeadPosition - 3) * 15.0;
    if (tilt != TargetOffset) {
      if (sfxServo >= 0) rt::audio_play_sound(sfxServo, kServoPriority, false, kServoGain);
      WiggleFrame = std::abs(tilt - TargetOffset) * 2;
    }
    TargetOffset = tilt;
  }
  if (rt::fmod_floor(Timer, 60) == 0) GearDirectionTarget += 45;  // the gears tick once a second
  WiggleFrame = std::max(WiggleFrame - 1, 0.0);
  spring(HeadOffset, TargetOffset, OffsetSpeed);
  spring(GearDirection, GearDirectionTarget, GearSpeed);
  spring(ArmDirection, ArmDirectionTarget, ArmSpeed);
  if (HappyFrames == 120 || HappyFrames == 5) BounceFrames = kHopFrames;  // two hops per reaction
  if (HappyFrames > 0) {
    ArmDirectionTarget = kArmRaised;
    HappyFrames -= 1;
  } else {
    ArmDirectionTarget = kArmResting;
  }
  BounceFrames = std::max(BounceFrames - 1, 0.0);
  Timer += 1;
  AnimationFrame += 1;
}

void oCogwell::on_draw() {
  Shown = cogwell_shown();
  if (!Shown) {
    HappyFrames = 0;
    return;
  }
  depth = -1;
  keep_surface(CogwellSurf);
  keep_surface(MainSurf);
  place_parts();
  paint_puppet();
  paint_picture();
  animate();
  const oCameraUI* ui = monitor();
  const double mx = ui ? ui->x : kMonitorOriginX, my = ui ? ui->y : kMonitorOriginY;
  if (rt::surface_exists(MainSurf))
    rt::draw_surface_ext(MainSurf, mx + kCogwellSlotX, my + kCogwellSlotY, 1, 1, 0, rt::c_white, 1);
}

void oCogwell::on_clean_up() {
  free_surface(CogwellSurf);
  free_surface(MainSurf);
}

void register_shop_extras() {
  rt::register_type<oCogwell>();
  rt::shader_register("shCogwellOutline", "", outline_fragment());
  register_pickles();
  register_kings_prize();
  register_prize_art();
}

}  // namespace game
