// Animatronic 46, Quillon the commentator.
#include "roster/nuisances/quillon.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dialogue/tips.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/outline_shader.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/props/office_tv.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};
const rt::SoundRef sfxRegister{"sfxRegister"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};

constexpr const char* kLinesPath = "src/roster/nuisances/data/quillon_lines.json";

// The channels whose switching it comments on, and how fast a switched TV still swings.
constexpr int kCommentedChannels[] = {13, 23, 24};
constexpr double kFreshSwitchSpeed = -2;

// The corner the pointer chases it out of.
constexpr double kDuckX = 480, kDuckY = 200, kDuckSize = 160, kDuckDepth = 100;

struct LineList {
  std::vector<std::string> names;
};

const tables::Registry<LineList>& line_table() {
  static const tables::Registry<LineList> rows =
      tables::load_keyed<LineList>(kLinesPath, [](tables::Row& row) { return LineList{row.texts("lines")}; });
  return rows;
}

std::vector<int> sounds_of(const char* key) {
  std::vector<int> out;
  if (const LineList* l = line_table().find(key))
    for (const std::string& n : l->names) out.push_back(rt::audio_get_index(n));
  return out;
}

bool playing(int sound) {
  return sound >= 0 && rt::audio_is_playing(sound);
}

bool channel_just_switched() {
  for (oOffice_TV* tv : rt::instances_of<oOffice_TV>()) {
    if (!tv->TVOn || tv->OffsetSpeed >= kFreshSwitchSpeed) continue;
    if (std::find(std::begin(kCommentedChannels), std::end(kCommentedChannels), tv->CurrentAnimation) !=
        std::end(kCommentedChannels))
      return true;
  }
  return false;
}

// The next line of a reaction list, while fewer than the list's length have been played.
bool next_of(std::vector<int>& list, int& num, int& line) {
  if (num >= static_cast<int>(list.size())) return false;
  line = list[static_cast<size_t>(num)];
  ++num;
  return true;
}

}  // namespace

const QuillonLines& quillon_lines() {
  static const QuillonLines lines = [] {
    QuillonLines l;
    l.idle = sounds_of("Idle");
    l.fail = sounds_of("MinigameFail");
    l.item = sounds_of("Item");
    l.tokens = sounds_of("Tokens");
    l.tv = sounds_of("TV");
    std::vector<int> mute = sounds_of("PhoneMute");
    l.phone_mute = mute.empty() ? -1 : mute.front();
    return l;
  }();
  return lines;
}

void oQuillon::reset() {
  depth = -1;
  const QuillonLines& l = quillon_lines();
  QuoteLibrary = l.idle;
  QuoteLibrary_MinigameFail = l.fail;
  QuoteLibrary_Item = l.item;
  QuoteLibrary_Tokens = l.tokens;
  for (std::vector<int>* list :
       {&QuoteLibrary, &QuoteLibrary_MinigameFail, &QuoteLibrary_Item, &QuoteLibrary_Tokens})
    rt::shuffle(*list);
  Randomizer = rt::random_range(0.75, 1.25);
}

void oQuillon::set_soundclip(int sound) {
  SubtitleTrack track = subtitle(sound);
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  CurrentSound = sound;
  CurrentLine = sound >= 0 ? own_sound(reverb_sound(sound, 0, 0, false, 3, 1, 0.05)) : -1;
  SubtitleEntry = 0;
  PositionTarget = 1;
  BounceSpeed = 2;
  BlinkFrames = 5;
}

void oQuillon::tick() {
  if (AI <= 0) return;
  const double wait = quip_wait();
  TimeToNextQuip = std::min(TimeToNextQuip, wait);
  pose_ = pose();
  if (BlinkFrames > 0) BlinkFrames -= 1;
  // A blink now and then while it is neither blinking nor talking.
  if (BlinkFrames <= 0 && PositionTarget != 1 && rt::irandom(100) == 0) {
    BlinkFrames = 10;
    BounceSpeed = 0.25;
  }
  Position += PositionSpeed;
  PositionSpeed += ((PositionTarget - Position) * 0.8 - PositionSpeed) / 5;
  BounceOffset += BounceSpeed;
  BounceSpeed += (-BounceOffset * 0.8 - BounceSpeed) / 5;
  Frame += 1;
  if (CurrentLine < 0) {
    if (TimeToNextQuip > 0) react(wait);
  } else if (!rt::audio_is_playing(CurrentLine)) {
    end_line(wait);
  } else {
    follow_subtitle();
  }
  const bool near = mouse_in_zone(kDuckX, kDuckY, kDuckSize, kDuckSize);
  YOffset += ((near ? kDuckDepth : 0) - YOffset) / 5;
}

void oQuillon::react(double wait) {
  TimeToNextQuip -= 1.0 / 60;
  if (TimeToNextQuip <= 0) {
    if (QuoteLibrary.empty()) return;
    set_soundclip(QuoteLibrary[static_cast<size_t>(QuoteNum % static_cast<int>(QuoteLibrary.size()))]);
    QuoteNum += 1;
    return;
  }
  int line = -1;
  if (TimeToNextQuip < 0.5 * wait && (playing(sfxBitExplosion) || playing(sfxBitFail)) &&
      next_of(QuoteLibrary_MinigameFail, QuoteNum_MinigameFail, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.5 * wait && playing(sfxRegister) &&
             next_of(QuoteLibrary_Item, QuoteNum_Item, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.1 * wait && playing(sfxBitCollect) &&
             next_of(QuoteLibrary_Tokens, QuoteNum_Tokens, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.9 * wait && channel_just_switched() && !quillon_lines().tv.empty()) {
    const std::vector<int>& tv = quillon_lines().tv;
    set_soundclip(tv[static_cast<size_t>(rt::irandom(static_cast<long long>(tv.size()) - 1))]);
  } else if (TimeToNextQuip < 0.9 * wait && CallMuted) {
    set_soundclip(quillon_lines().phone_mute);
    CallMuted = false;
  }
}

void oQuillon::end_line(double wait) {
  TimeToNextQuip = wait;
  CurrentLine = -1;
  Randomizer = rt::random_range(0.75, 1.25);
  PositionTarget = 0;
  BounceSpeed = 2;
  BlinkFrames = 5;
}

void oQuillon::follow_subtitle() {
  size_t next = static_cast<size_t>(SubtitleEntry) + 1;
  if (next < SubtitleList.size() && next < SubtitleTimingList.size() &&
      rt::audio_sound_get_track_position(CurrentLine) > SubtitleTimingList[next])
    ++SubtitleEntry;
}

std::string oQuillon::shown_subtitle() const {
  if (CurrentLine < 0 || !subtitles_enabled() || SubtitleList.empty()) return "";
  size_t at = std::min(static_cast<size_t>(std::max(SubtitleEntry, 0)), SubtitleList.size() - 1);
  return SubtitleList[at];
}

oQuillon::Pose oQuillon::pose() const {
  Pose p;
  const double f = Frame;
  p.body_x = 642;
  p.body_y = 360 + 2 * rt::dsin(f + 30) + BounceOffset + YOffset;
  p.neck_angle = (1 - Position) * (5 * rt::dsin(f) + 8) + Position * 3 * rt::dsin(f) + BounceOffset;
  p.head_angle = (1 - Position) * 2 * rt::dsin(f - 30) + Position * 15;
  p.squash = 1 + BounceOffset / 20;
  p.head_frame = BlinkFrames > 0 ? 1 : PositionTarget == 1 ? 2 : 0;
  return p;
}

void oQuillon::post_draw_art() {
  if (AI <= 0) return;
  set_target_to_ui();
  const Pose& p = pose_;
  rt::draw_sprite(sQuillon_Body, 0, p.body_x, p.body_y);
  const double nx = p.body_x - 22, ny = p.body_y - 12;
  rt::draw_sprite_ext(sQuillon_Neck, 0, nx, ny, 1, 1, p.neck_angle, rt::c_white, 1);
  const double hx = nx + rot_x(-46, -53, p.neck_angle), hy = ny + rot_y(-46, -53, p.neck_angle);
  rt::draw_sprite_ext(sQuillon_Head, p.head_frame, hx, hy, 1 / p.squash, p.squash, p.head_angle, rt::c_white,
                      1);
  std::string piece = shown_subtitle();
  if (!piece.empty()) draw_quillon_subtitle(piece);
  rt::surface_reset_target();
}

const std::vector<std::pair<int, int>>& quillon_outline_offsets() {
  static const std::vector<std::pair<int, int>> offsets = [] {
    std::vector<std::pair<int, int>> out;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= 3; ++r)
      for (int a = 0; a < 360; a += 15) {
        std::pair<int, int> o{rt::iround(r * rt::dcos(a)), rt::iround(-r * rt::dsin(a))};
        if (seen.insert(o).second) out.push_back(o);
      }
    return out;
  }();
  return offsets;
}

namespace {

// The outlined text is painted once into a picture of its own and that picture drawn each frame: the
// outline alone is dozens of texts, and a piece stays up for seconds.
struct SubtitlePicture {
  std::string text;
  int surface = -1;
  int black = -1;            // the text once in black, stamped at every offset of the outline
  double left = 0, top = 0;  // where the picture goes on the screen
};
SubtitlePicture& subtitle_picture() {
  static SubtitlePicture p;
  return p;
}

constexpr int kOutline = 3;

const rt::ShaderRef shQuillonOutline{"shQuillonOutline"};

// The outline in one pass, as stamping the black text at every offset would paint it: each pixel is as
// black as the text is opaque at any of the offsets back from it.
std::string outline_fragment() {
  std::vector<std::pair<int, int>> back;
  for (const auto& [dx, dy] : quillon_outline_offsets()) back.emplace_back(-dx, -dy);
  return outline_shader_opening() + "  float a = 1.0 - " + clear_at_all(back) + R"(;
  if (a <= 0.0) discard;
  out_Colour = vec4(0.0, 0.0, 0.0, a * v_Colour.a);
}
)";
}

void set_subtitle_style(int font) {
  rt::draw_set_font(font);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

void paint_subtitle_picture(SubtitlePicture& p, const std::string& text) {
  set_subtitle_style(global::FontW97White);
  const double w =
      std::ceil(rt::string_width_ext(text, kQuillonSubtitleLine, kQuillonSubtitleWrap)) + 2 * kOutline + 2;
  const double h =
      std::ceil(rt::string_height_ext(text, kQuillonSubtitleLine, kQuillonSubtitleWrap)) + 2 * kOutline + 2;
  const int sw = static_cast<int>(std::max(1.0, w)), sh = static_cast<int>(std::max(1.0, h));
  for (int* surf : {&p.surface, &p.black}) {
    if (rt::surface_exists(*surf) && rt::surface_get_width(*surf) == sw &&
        rt::surface_get_height(*surf) == sh)
      continue;
    if (rt::surface_exists(*surf)) rt::surface_free(*surf);
    *surf = rt::surface_create(sw, sh);
  }
  // The picture's centre falls on the subtitle's centre, on whole pixels.
  const double cx = std::floor(sw / 2.0), cy = std::floor(sh / 2.0);
  p.left = kQuillonSubtitleX - cx;
  p.top = kQuillonSubtitleY - cy;
  rt::surface_set_target(p.black);
  rt::draw_clear_alpha(rt::c_black, 0);
  set_subtitle_style(global::FontW97Black);
  rt::draw_text_ext(cx, cy, text, kQuillonSubtitleLine, kQuillonSubtitleWrap);
  rt::surface_reset_target();
  rt::surface_set_target(p.surface);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::shader_set(shQuillonOutline);
  rt::draw_surface(p.black, 0, 0);
  rt::shader_reset();
  set_subtitle_style(global::FontW97White);
  rt::draw_text_ext(cx, cy, text, kQuillonSubtitleLine, kQuillonSubtitleWrap);
  rt::surface_reset_target();
  p.text = text;
}

}  // namespace

void draw_quillon_subtitle(const std::string& piece) {
  const std::string text = "QUILLON: " + piece;
  SubtitlePicture& p = subtitle_picture();
  if (p.text != text || !rt::surface_exists(p.surface)) paint_subtitle_picture(p, text);
  rt::draw_surface(p.surface, p.left, p.top);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
}

void load_quillon_lines() {
  line_table();
}

void register_quillon() {
  rt::shader_register("shQuillonOutline", "", outline_fragment());
  rt::register_type<oQuillon>();
}

}  // namespace game
