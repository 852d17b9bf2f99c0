// The credits roll: the bookkeeping of a finished run, the camera over the building, the list, the
// slideshow and the way out.
#include "run/credits/camera_credits.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dialogue/addons/import_media.h"
#include "extras/pages/credits_page.h"
#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "roster/descriptions.h"
#include "run/credits/art/credits_art.h"
#include "run/credits/credits_scenery.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/fog_shader.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kRowsTable = "src/run/credits/data/credits_rows.json";
constexpr const char* kCaptionsTable = "src/run/credits/data/credits_captions.json";
constexpr const char* kTextureGroup = "BuildingTextures";
constexpr const char* kCaptionFile = "/SPOILERS/cutscenes/ending_dialogue.txt";
constexpr const char* kResultsRoom = "RunResults";

const rt::SoundRef musCredits{"musCredits"};
const rt::SpriteRef sGameTitle{"sGameTitle"};

// The fog of the roll: it already hangs over the building at the eye and darkens with distance.
constexpr double kFogStart = -560, kFogEnd = 620;
constexpr double kMusicPriority = 99;
// The layers of room Credits that the fog hangs on.
constexpr const char* kFoggedLayers[] = {"Decorations", "Decorations2", "Wall"};

// The flight: x stays on the building's middle, y follows the scroll at half its speed from -200.
constexpr double kBaseX = 320, kBaseY = -200;
constexpr double kDriftPush = 0.5, kDriftDamping = 0.85;
// The scroll a frame, with confirm held and without.
constexpr double kFastScroll = 5, kSlowScroll = 1.0 / 3;
constexpr double kColumnGap = 8;  // mode 0: the texts stand this far off the centre line
// The title may be real art of any size: it is drawn no taller than its share leaves room for.
constexpr double kTitleRoom = 120;

// The slideshow: its stretch over the scroll, the slot length and the photo's places.
constexpr double kSlotLength = 10;
constexpr double kPhotoX = 480, kPhotoAloneY = 180, kPhotoY = 148, kCaptionY = 318;
constexpr double kCaptionSeparation = 15, kCaptionWidth = 306;
constexpr int kLastSlot = kCreditsPhotoSlots - 1;
constexpr int kBuiltInGuards = 4;

bool unlocked(int entry) {
  return entry >= 0 && entry < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(entry)];
}

void unlock(int entry) {
  if (entry >= 0 && entry < static_cast<int>(global::UnlockedAnimatronics.size()))
    global::UnlockedAnimatronics[static_cast<size_t>(entry)] = true;
}

tables::Names animatronic_names() {
  return tables::names_of(anim::kIdNames);
}

const tables::Registry<CreditsRow>& row_table() {
  static const tables::Registry<CreditsRow> rows =
      tables::load_rows<CreditsRow>(kRowsTable, [](tables::Row& row) {
        static const tables::Names names = animatronic_names();
        CreditsRow r;
        r.mode = row.integer("mode", 0, 1);
        if (row.has("gap")) r.gap = row.number("gap");
        if (row.has("left")) r.left = row.text("left");
        if (row.has("right")) r.right = row.text("right");
        if (row.has("name")) r.name = row.one_of("name", names);
        if (row.has("prefix")) r.prefix = row.text("prefix");
        if (row.has("unlock")) {
          r.unlock = row.one_of("unlock", names);
          r.hidden = row.text("hidden");
        }
        if (r.name >= 0 && r.unlock >= 0) row.problem("unlock", "a row shows a name or a hidden text, not both");
        return r;
      });
  return rows;
}

// The slideshow's captions: the epilogue of a slot, or of a built-in guard's last slot.
struct Caption {
  int slot = 0;
  int guard = -1;
  std::string text;
};

const tables::Registry<Caption>& caption_table() {
  static const tables::Registry<Caption> captions =
      tables::load_rows<Caption>(kCaptionsTable, [](tables::Row& row) {
        Caption c;
        c.slot = row.integer("slot", 0, kLastSlot);
        if (c.slot == kLastSlot || row.has("guard")) c.guard = row.integer("guard", 0, kBuiltInGuards - 1);
        c.text = row.text("text");
        return c;
      });
  return captions;
}

// A salvage list may hold an ID twice (a visit resumed after a quit in its leaving wipe, or an edited
// file): the run's count is of different animatronics.
size_t distinct(const std::vector<int>& ids) {
  return std::set<int>(ids.begin(), ids.end()).size();
}

}  // namespace

const std::vector<CreditsRow>& credits_rows() {
  return row_table().records();
}

std::string credits_left_text(const CreditsRow& row) {
  if (row.name >= 0) return row.prefix + oCameraCredits::name(row.name);
  if (row.unlock >= 0) return (unlocked(row.unlock) ? row.hidden : "???") + row.left;
  return row.left;
}

std::string oCameraCredits::name(int id) {
  if (!unlocked(id) || id >= static_cast<int>(global::Descriptions.size())) return "???";
  return global::Descriptions[static_cast<size_t>(id)][0];
}

void oCameraCredits::on_create() {
  rt::World& world = rt::World::get();
  rt::texturegroup_load(kTextureGroup);
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  world.app_surface_auto_draw = true;
  Width = kUiWidth;
  Height = kUiHeight;
  global::FogStart = kFogStart;
  global::Fog = kFogEnd;
  UltimateMode = global::Route == route::kUltimate;
  XCenter = UltimateMode ? kUiWidth / 4.0 : kUiWidth / 2.0;
  Frame = kCreditsStartFrame;
  global::SavedTime = global::RunTime;
  rt::audio_stop_all();
  // The replay fades the track out on its way here: it starts again at full gain.
  rt::audio_sound_gain(musCredits, 1, 0);
  rt::audio_play_sound(musCredits, kMusicPriority, false);
  if (!rt::instance_exists<oExtras_Credits>()) record_run();
  set_up_slideshow();
  // The view must be set before the scenery draws, and the list paints the UI surface first.
  world.set_runs_first(this, rt::Ev::Draw);
  claim_compositor(this);
}

void oCameraCredits::record_run() {
  const int level = global::Difficulty, ending = global::Route;
  if (ending == route::kSlacker) get_trophy(Trophy::SlackerEnding);
  switch (level) {
    case difficulty::kEasy: get_trophy(Trophy::BeatEasy); break;
    case difficulty::kNormal: get_trophy(Trophy::BeatNormal); break;
    case difficulty::kHard: get_trophy(Trophy::BeatHard); break;
    case difficulty::kLunatic: get_trophy(Trophy::BeatLunatic); break;
    default: break;
  }
  auto& endings = global::ClearedEndings;
  if (level >= 0 && level < static_cast<int>(endings.size()) && ending >= 0 &&
      ending < static_cast<int>(endings[static_cast<size_t>(level)].size()))
    endings[static_cast<size_t>(level)][static_cast<size_t>(ending)] += 1;
  else
    rt::show_debug_message("credits: no cleared-endings counter for difficulty " + std::to_string(level) +
                           ", route " + std::to_string(ending));
  if (endings.size() > static_cast<size_t>(difficulty::kLunatic)) {
    const auto& lunatic = endings[difficulty::kLunatic];
    if (!lunatic.empty() && std::none_of(lunatic.begin(), lunatic.end(), [](int n) { return n == 0; }))
      get_trophy(Trophy::EveryEndingOnLunatic);
  }
  // The page of the built-in guard of the difficulty, whoever played; the ending's page; the extras.
  if (level >= difficulty::kEasy && level <= difficulty::kLunatic) unlock(anim::JorvelPennock + level);
  unlock(anim::PsychicFriendGrumwald);
  unlock(anim::ZeduzAdis);
  const std::set<int> upgrades(global::Upgrades.begin(), global::Upgrades.end());
  const bool hard = level == difficulty::kHard || level == difficulty::kLunatic;
  const bool bare = upgrades.empty() ||
                    (upgrades.size() == 1 && *upgrades.begin() == static_cast<int>(Upgrade::TillwicksFiles));
  if (hard && bare) get_trophy(Trophy::HardRunWithoutUpgrades);
  switch (ending) {
    case route::kMoney:
      unlock(anim::TheBoss);
      get_trophy(Trophy::MoneyEnding);
      break;
    case route::kGood:
      for (int e : {anim::BrevinCrowle, anim::Nightmare, anim::NightmareTobbin, anim::NightmareZibbet,
                    anim::NightmareVimsy, anim::NightmareSkarvo})
        unlock(e);
      get_trophy(Trophy::GoodEnding);
      break;
    case route::kEvil:
      unlock(anim::Marrit);
      unlock(anim::Salvage);
      get_trophy(Trophy::EvilEnding);
      break;
    case route::kUltimate:
      unlock(anim::MissingChildren);
      unlock(anim::PsychoFoeGrumwald);
      get_trophy(Trophy::UltimateEnding);
      break;
    default: break;
  }
  int deaths = 0;
  for (int d : global::Deaths) deaths += d;
  if (global::RunEarningsTotal >= 300) get_trophy(Trophy::RunEarnings);
  if (global::SavedTime <= 1200) get_trophy(Trophy::QuickRun);
  const size_t salvages = distinct(global::AllTimeSalvages);
  if (salvages >= 30) get_trophy(Trophy::MostSalvagedRun);
  const bool lunatic = level == difficulty::kLunatic;
  if (lunatic && salvages >= 30 && upgrades.size() == 1) get_trophy(Trophy::ManySalvagesWithoutUpgrades);
  if (lunatic && deaths == 0) get_trophy(Trophy::LunaticWithoutDying);
}

void oCameraCredits::set_up_slideshow() {
  // The pictures first: reading the addon folders brings the guard names up to date for the captions.
  if (EndingPhotos >= 0) rt::sprite_delete(EndingPhotos);
  EndingPhotos = import_guard_sprites("EndPhoto");
  PhotoCaptions.assign(kCreditsPhotoSlots, "");
  for (const Caption& c : caption_table().records())
    if (c.slot != kLastSlot) PhotoCaptions[static_cast<size_t>(c.slot)] = c.text;
  const int guard = global::Guard;
  if (guard >= kBuiltInGuards) {
    PhotoCaptions[kLastSlot] = import_dialogue(guard, kCaptionFile).photo_caption;
  } else {
    for (const Caption& c : caption_table().records())
      if (c.slot == kLastSlot && c.guard == guard) PhotoCaptions[kLastSlot] = c.text;
  }
}

void oCameraCredits::on_clean_up() {
  rt::texturegroup_unload(kTextureGroup);
  if (EndingPhotos >= 0) rt::sprite_delete(EndingPhotos);
  EndingPhotos = -1;
}

void oCameraCredits::on_step() {
  x = kBaseX;
  y = (kCreditsStartFrame - Frame) / 2 + kBaseY;
  CameraRotationH = -90;
  CameraRotationV = 89.9;
  HeightOffset = 280;
  const auto axis = [](int less, int more) { return (input_check(more) ? 1 : 0) - (input_check(less) ? 1 : 0); };
  SpeedX += kDriftPush * axis(slot::Left, slot::Right);
  SpeedY += kDriftPush * axis(slot::Up, slot::Down);
  x += SpeedX;
  y += SpeedY;
  SpeedX *= kDriftDamping;
  SpeedY *= kDriftDamping;
  const double h = CameraRotationH, v = CameraRotationV;
  CameraX = x;
  CameraY = y;
  CameraZ = HeightOffset;
  const auto at = look_ahead_point(x, y, HeightOffset, h, v);
  CameraXTo = at[0];
  CameraYTo = at[1];
  CameraZTo = at[2];
  check_reset();
}

void oCameraCredits::on_draw() {
  set_free_camera({CameraX, CameraY, CameraZ}, {CameraXTo, CameraYTo, CameraZTo}, 1, FOV, -(Width / Height),
                  CameraX, CameraY, CameraZ, CameraRotationH);
}

void oCameraCredits::DrawCredit(int mode, const std::string& left, const std::string& right) {
  // Only rows on the screen are drawn; every row still takes its place.
  if (YOffset > -kCreditsRowHeight && YOffset < kUiHeight) {
    rt::draw_set_font(global::FontW97White);
    rt::draw_set_valign(rt::fa_top);
    if (mode == 1) {
      rt::draw_set_halign(rt::fa_center);
      rt::draw_text(XCenter, YOffset, left);
    } else {
      rt::draw_set_halign(rt::fa_right);
      rt::draw_text(XCenter - kColumnGap, YOffset, left);
      rt::draw_set_halign(rt::fa_left);
      rt::draw_text(XCenter + kColumnGap, YOffset, right);
    }
  }
  YOffset += kCreditsRowHeight;
}

void oCameraCredits::draw_list() {
  const double top = rt::round_even(Frame);
  YOffset = top;
  if (rt::sprite_exists(sGameTitle)) {
    const double h = rt::sprite_get_height(sGameTitle);
    const double scale = h > kTitleRoom ? kTitleRoom / h : 1;
    rt::draw_sprite_ext(sGameTitle, 0, XCenter, YOffset + rt::sprite_get_yoffset(sGameTitle) * scale, scale, scale,
                        0, rt::c_white, 1);
  }
  YOffset += kCreditsTitleHeight;
  for (const CreditsRow& row : credits_rows()) {
    YOffset += row.gap;
    DrawCredit(row.mode, credits_left_text(row), row.right);
  }
  ListHeight = YOffset - top;
}

void oCameraCredits::draw_slideshow() {
  const double length = ListHeight + kCreditsStartFrame;
  const double scrolled = kCreditsStartFrame - rt::round_even(Frame);
  const double p = (scrolled / length) * 1.2 - 0.1;
  const double u = p * kSlotLength * kCreditsPhotoSlots;
  const int slot = static_cast<int>(std::floor(u / kSlotLength));
  const double t = std::fmod(u, kSlotLength);
  PhotoSlot = slot >= 0 && slot < kCreditsPhotoSlots ? slot : -1;
  PhotoPicture = -1;
  PhotoAlpha = 0;
  if (PhotoSlot >= 0) {
    PhotoAlpha = t < 1 ? t : t < kSlotLength - 1 ? 1 : kSlotLength - t;
    const std::string& caption = PhotoCaptions[static_cast<size_t>(slot)];
    PhotoPicture = slot == kLastSlot ? kLastSlot + global::Guard : slot;
    rt::shader_set(TransparencyShader);
    rt::draw_sprite_ext(EndingPhotos, PhotoPicture, kPhotoX, caption.empty() ? kPhotoAloneY : kPhotoY, 1, 1, 0,
                        rt::c_white, PhotoAlpha);
    if (!caption.empty()) {
      rt::draw_set_font(global::FontW97White);
      rt::draw_set_halign(rt::fa_center);
      rt::draw_set_valign(rt::fa_middle);
      rt::draw_set_alpha(PhotoAlpha);
      rt::draw_text_ext(kPhotoX, kCaptionY, caption, kCaptionSeparation, kCaptionWidth);
      rt::draw_set_alpha(1);
      rt::draw_set_valign(rt::fa_top);
    }
  }
  rt::shader_reset();
}

void oCameraCredits::on_post_draw() {
  // The scenery's fog is off by now, but the overlay must not start under any shader.
  rt::shader_reset();
  initialize_ui_surface();
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  draw_list();
  if (UltimateMode) draw_slideshow();
  rt::draw_set_halign(rt::fa_left);
  rt::surface_reset_target();
  Frame -= input_check(slot::Confirm) ? kFastScroll : kSlowScroll;
  if (YOffset > 0) return;
  if (auto* replay = rt::instance_first<oExtras_Credits>()) {
    // Once: the replay leaves the fading state again as it changes room, and must not be sent back twice.
    if (!HandedBack && !replay->Transitioning) {
      HandedBack = true;
      replay->transition_out_of_credits();
    }
  } else {
    rt::room_goto(kResultsRoom);
  }
}

void oCameraCredits::on_gui() {
  draw_filtered_screen();
}

void hang_credits_fog() {
  for (const char* layer : kFoggedLayers)
    rt::layer_set_draw_hooks(
        layer,
        [] {
          rt::shader_set(rt::shFog);
          rt::shader_set_uniform_f(rt::shader_get_uniform(rt::shFog, "fogStart"), global::FogStart);
          rt::shader_set_uniform_f(rt::shader_get_uniform(rt::shFog, "fogEnd"), global::Fog);
        },
        [] { rt::shader_reset(); });
}

void register_camera_credits() {
  row_table();
  caption_table();
  register_credits_art();
  register_credits_scenery();
  rt::register_type<oCameraCredits>();
  rt::rooms::register_room_code("Credits", hang_credits_fog);
}

}  // namespace game
