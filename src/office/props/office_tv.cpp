// The office TV and the hanging TV.
#include "office/props/office_tv.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "foundation/fonts.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "office/props/garlands.h"
#include "office/view/office_pointer.h"
#include "roster/animatronic_table.h"
#include "roster/suitspot/candy.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/vertex.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Resting heights: every draw rebuilds depth from one of these plus the current movement, so
// offsets never pile up in depth.
constexpr double kHeight = 330, kSalvageHeight = 325;

// Zidav's object with a level, or null: the switched-off screen shows its countdown.
const oCandy* countdown_owner() {
  // The level is tested first, so an oCandy instance at level zero still gives null. A positive
  // level without an instance gives null too.
  if (ai_level(anim::Zidav) <= 0) return nullptr;
  return rt::instance_first<oCandy>();
}

void put(int buffer, const std::array<double, 3>& p, double u, double v) {
  vertex_set_point(buffer, p[0], p[1], p[2], u, v);
}

// The screen quad and the body's faces, from the TV's corners.
void box_vertices(const oOffice_TV& tv, rt::Texture screen_tex, rt::Texture body_tex) {
  const auto c = [&tv](TVCorner k) { return tv.corner(k); };
  const int screen = rt::vertex_create_buffer();
  rt::vertex_begin(screen, global::VertexFormat);
  // Two triangles that share the diagonal from upper right to lower left. The picture's v runs
  // downwards, so the lower corners take 1.
  put(screen, c(kRightLowerFront), 1, 1);
  put(screen, c(kRightUpperFront), 1, 0);
  put(screen, c(kLeftLowerFront), 0, 1);
  put(screen, c(kRightUpperFront), 1, 0);
  put(screen, c(kLeftLowerFront), 0, 1);
  put(screen, c(kLeftUpperFront), 0, 0);
  rt::vertex_end(screen);
  rt::vertex_submit(screen, rt::pr_trianglelist, screen_tex);
  // The buffer lasts for one draw only, because the corners move with the swing; it must be
  // submitted before it is deleted.
  rt::vertex_delete_buffer(screen);

  const int body = rt::vertex_create_buffer();
  rt::vertex_begin(body, global::VertexFormat);
  // The back, in one flat colour.
  for (TVCorner k :
       {kRightLowerBack, kRightUpperBack, kLeftLowerBack, kRightUpperBack, kLeftLowerBack, kLeftUpperBack})
    put(body, c(k), 0, 0);
  for (const auto& face : kTVBodyFaces)
    for (size_t k : {0, 1, 2, 1, 2, 3}) put(body, c(face[k].k), face[k].u, face[k].v);
  rt::vertex_end(body);
  rt::vertex_submit(body, rt::pr_trianglelist, body_tex);
  rt::vertex_delete_buffer(body);
}

// The drawing state the screen's painting changes, put back afterwards.
struct DrawState {
  // The initialisers record the state when the object is declared, so it has to be declared before
  // the first change to the drawing settings.
  int font = rt::draw_get_font(), colour = rt::draw_get_colour();
  int halign = rt::draw_get_halign(), valign = rt::draw_get_valign();
  double alpha = rt::draw_get_alpha();
  ~DrawState() {
    rt::draw_set_font(font);
    rt::draw_set_colour(colour);
    rt::draw_set_halign(halign);
    rt::draw_set_valign(valign);
    rt::draw_set_alpha(alpha);
  }
};

}  // namespace

std::string tv_countdown_text(double seconds) {
  // Rounding up keeps the last fraction of a second visible: 0.2 is formatted as 1.
  return format_as_timer(std::ceil(seconds));
}

int oOffice_TV::channel_count() {
  // Integer division: a single frame left over at the end would not count as a channel.
  return rt::sprite_get_number(sTVAnimations) / 2;
}

bool oOffice_TV::countdown_shown() {
  return countdown_owner() != nullptr;
}

void oOffice_TV::on_create() {
  Size = 2;
  // irandom includes its upper bound, hence the minus one.
  CurrentAnimation = static_cast<int>(rt::irandom(channel_count() - 1));
  Frame = 0;
  TVSurf = -1;
  TVOn = false;
  HeightOffset = 0;
  OffsetSpeed = 0;
  BaseAngle = image_angle;
  TVDisabled = false;
}

double oOffice_TV::tv_fx(double a, double b) const {
  // At angle 0 and Size 2 the corner kLeftUpperFront (16, -20.5, 9.56) lies 32 below x, 41 below y
  // and, rounded from 19.12, 19 above depth, given a whole-numbered position.
  return rt::round_even(x + (-a * rt::dcos(-image_angle) - b * rt::dsin(-image_angle)) * Size);
}

double oOffice_TV::tv_fy(double a, double b) const {
  return rt::round_even(y + (b * rt::dcos(-image_angle) - a * rt::dsin(-image_angle)) * Size);
}

double oOffice_TV::tv_fz(double c) const {
  return rt::round_even(depth + c * Size);
}

std::array<double, 3> oOffice_TV::corner(TVCorner k) const {
  const TVOffset& o = kTVCorners[static_cast<size_t>(k)];
  return {tv_fx(o.a, o.b), tv_fy(o.a, o.b), tv_fz(o.c)};
}

void oOffice_TV::paint_screen() {
  const oCandy* owner = countdown_owner();
  // Tested on every paint instead of once at creation, so a surface that has ceased to exist is
  // made again. The depth setting is changed just for this creation and then put back.
  if (!rt::surface_exists(TVSurf)) {
    const bool no_depth = rt::surface_get_depth_disable();
    rt::surface_depth_disable(true);
    TVSurf = rt::surface_create(kTVScreenSize, kTVScreenSize);
    rt::surface_depth_disable(no_depth);
  }
  if (!rt::surface_set_target(TVSurf)) return;
  DrawState keep;
  rt::draw_set_alpha(1);
  rt::draw_clear_alpha(rt::c_black, 0);
  // 180 is a multiple of both picture cycles, 30 for a channel and 60 for the countdown, so the
  // wrap never cuts a picture short.
  if (Frame >= 180) Frame = 0;
  // Each channel owns two neighbouring frames, swapped every 15 paints: channel 3 at Frame 20
  // gives 1 + 6 = 7.
  const int picture = (Frame / 15) % 2 + CurrentAnimation * 2;
  // A running channel takes precedence over the countdown.
  if (TVOn) {
    rt::draw_sprite(sTVAnimations, picture, 10, 12);
    rt::draw_sprite(sTitleTex_TVAlt, 0, 0, 0);
  } else if (owner) {
    rt::draw_sprite(sTVCandy, (Frame / 30) % 2, 10, 12);
    rt::draw_set_font(global::FontHanddrawn);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::draw_text(18, 43, tv_countdown_text(owner->WaitTime));
    rt::draw_sprite(sTitleTex_TVAlt, 0, 0, 0);
  } else {
    rt::draw_sprite(sTitleTex_TV, 0, 0, 0);  // its left half is the dark screen
  }
  ++Frame;
  rt::surface_reset_target();
}

void oOffice_TV::swing() {
  // A damped spring: the speed is pulled towards -0.3 times the offset. After a click sets the
  // speed to -5, the next two steps make it -4 and -2.96, and the offset -4 and then -6.96.
  OffsetSpeed += 0.2 * (-0.3 * HeightOffset - OffsetSpeed);
  HeightOffset += OffsetSpeed;
}

void oOffice_TV::on_pre_draw() {
  // Decided afresh in each pre-draw and read by on_draw. While it holds, the swing and the picture
  // counter stand still as well.
  TVDisabled = global::Route == route::kEvil && boss_fight_night() && !character_active(anim::Zidav);
  if (TVDisabled) return;
  paint_screen();
  swing();
  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  if (!pointer || !(pointer->x > kTVClickX && pointer->y < kTVClickY) ||
      !rt::mouse_check_button_pressed(rt::mb::left))
    return;
  // Picked on every click, but a channel picked while switching off is never seen, since the click
  // that switches on picks again. Painting and swinging are already done for this frame, so the
  // click shows from the next one.
  CurrentAnimation = static_cast<int>(rt::irandom(channel_count() - 1));
  OffsetSpeed = -5;
  TVOn = !TVOn;
  Frame = 0;
  if (TVOn) {
    simple_sound(sfxTV_SwitchOn, kTVSoundX, kTVSoundY, false);
    simple_sound(sfxTV_Static, kTVSoundX, kTVSoundY, true);
  } else {
    rt::audio_stop_sound(sfxTV_Static);
    simple_sound(sfxTV_SwitchOff, kTVSoundX, kTVSoundY, false);
  }
}

void oOffice_TV::draw_box() {
  rt::shader_set(TransparencyShader);
  // Fetched for each draw, because paint_screen may have replaced the surface.
  const rt::Texture screen_tex = rt::surface_get_texture(TVSurf);
  const rt::Texture body_tex = rt::sprite_get_texture(sTitleTex_TV, 0);
  if (rt::vertex_data_used()) box_vertices(*this, screen_tex, body_tex);
  rt::shader_reset();
}

void oOffice_TV::on_draw() {
  if (TVDisabled) return;
  depth = kHeight + HeightOffset;
  image_angle = BaseAngle + HeightOffset;  // the swing tips and lifts it
  draw_box();
}

void oOffice_TV::on_clean_up() {
  if (TVSurf >= 0 && rt::surface_exists(TVSurf)) rt::surface_free(TVSurf);
  // Forgetting the id makes a second clean-up harmless and lets paint_screen create a new surface.
  TVSurf = -1;
}

// ---- the hanging TV ----

void oOffice_TV_Salvage::on_pre_draw() {
  // Replaces the base version without calling it, which leaves out both the click and the
  // TVDisabled test.
  paint_screen();
  BobFrame += 1;
  swing();
}

void oOffice_TV_Salvage::on_draw() {
  // BobFrame counts in degrees: a bob between 315 and 335 takes 360 pre-draws, while the tilt
  // below runs twice as fast.
  depth = kSalvageHeight + 10 * rt::dsin(BobFrame);
  image_angle = BaseAngle + HeightOffset + 10 * rt::dsin(2 * BobFrame);
  // The garland moves against the TV: at BobFrame 90 the depth is 335 and ValleyHeight 86. With no
  // garland the TV bobs alone.
  if (auto* garland = rt::instance_nearest<oTitle_HangingDecor_Office_Salvage>(x, y))
    garland->ValleyHeight = 96 - 10 * rt::dsin(BobFrame);
  draw_box();
}

void register_office_tv() {
  rt::register_type<oOffice_TV>();
  rt::register_type<oOffice_TV_Salvage>();
}

}  // namespace game
