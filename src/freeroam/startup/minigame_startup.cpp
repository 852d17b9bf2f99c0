// The location intro screen's two phases, its sounds and its room change.
#include "freeroam/startup/minigame_startup.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/startup/art/minigame_startup_art.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Drawing drives everything here: on_draw picks the night's palette row, hands the frame to the
// stripe or title phase, then advances Frame, the clock for motion, sounds and the room change.
// Creation has to come first, as it loads the guard sprite, names and palettes that drawing looks
// up. The stripe phase ends itself by clearing Startup and resetting Frame, so the title counts
// afresh. Pictures get their colours from the recolour shader, shapes and text from through_row.
constexpr const char* kNamesPath = "src/freeroam/startup/data/location_names.json";

const rt::SpriteRef sMinigameStartupBG{"sMinigameStartupBG"};
const rt::SpriteRef sMinigameStartupBuilding{"sMinigameStartupBuilding"};
const rt::SoundRef sfxMinigameStartup{"sfxMinigameStartup"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxTrumblyIntermission{"sfxTrumblyIntermission"};

constexpr double kScreenW = 640;
constexpr int kRebuildFrames = 30;                // the stripes are rebuilt this often
constexpr int kStripeStep = 8, kStripeSteps = 8;  // stripe heights: 8 to 64 in steps of 8
constexpr double kScale = 2;
constexpr double kLabelX = 8, kLabelY = 48;
constexpr double kNameY = 32, kNameMargin = 600, kNameSep = 11;
constexpr double kGreetingX = 320, kGreetingY = 314;
constexpr double kGuardStartX = 40, kGuardY = 260, kGuardStride = 2;
constexpr int kFramesPerGuard = 4, kWalkFrames = 8;
constexpr int kStepEvery = 16, kFirstStepAfter = 60, kLastStepBefore = 200;
constexpr double kStepGain = 0.5, kJingleGain = 0.75;
constexpr double kBuildingY = 84;
constexpr double kSoundPriority = 10;
const char* const kGreeting = "Let's go salvage!";

struct LocationName {
  std::string name;
};

const tables::Registry<LocationName>& location_names() {
  // The static local loads the file on the first call and hands the same table to later ones.
  static const tables::Registry<LocationName> t = tables::load_shipped<LocationName>(
      kNamesPath,
      [](tables::File& file, tables::Registry<LocationName>& into) -> const std::vector<std::string>& {
        file.expect_rows(oMinigameStartup::kLocations, "locations");
        return into.fill(file, [](tables::Row& row) {
          const int night = row.integer("night", 1, oMinigameStartup::kLocations);
          // Names are later found by position, night - 1, so a row out of order would put the
          // wrong name on a location.
          if (night != row.index() + 1) row.problem("night", "the locations come in night order from 1");
          return LocationName{row.text("name")};
        });
      });
  return t;
}

PaletteRow row_of(const std::vector<int>& r) {
  // Starting from the base colours makes an empty or short row harmless: entries it lacks map to
  // themselves.
  PaletteRow row = kBaseColours;
  for (size_t k = 0; k < row.size() && k < r.size(); ++k) row[k] = r[k];
  return row;
}

// A base colour as the recolour maps it onto the row; shapes have no texels for the shader to match, so
// their colour is mapped before they are drawn. Other colours (black) are left as they are.
int through_row(int colour, const PaletteRow& row) {
  for (size_t k = 0; k < kBaseColours.size(); ++k)
    if (kBaseColours[k] == colour) return row[k];
  return colour;
}

// The walk frame's offset for a title-phase frame: 0, 1, 0, 2, changing every 8 frames.
int walk_offset(int frame) {
  // Frames 0 to 7 give 0, 8 to 15 give 1, 16 to 23 give 0 and 24 to 31 give 2, then the cycle
  // repeats.
  const int step = frame / kWalkFrames;
  if (step % 2 == 0) return 0;
  return step % 4 == 1 ? 1 : 2;
}

// The greeting as it stands in a title-phase frame: a letter every 8 frames from frame 68.
std::string greeting(int frame) {
  const std::string whole = kGreeting;
  // Frame 100 gives (100 - 60) / 8 = 5 letters, "Let's"; all 17 stand at frame 196, and the clamp
  // holds the count there afterwards.
  const int letters = frame < oMinigameStartup::kJingleFrame
                          ? 0
                          : (frame - oMinigameStartup::kJingleFrame) / oMinigameStartup::kLetterFrames;
  return whole.substr(0, static_cast<size_t>(std::clamp(letters, 0, static_cast<int>(whole.size()))));
}

}  // namespace

int oMinigameStartup::location() {
  if (global::Night.is_custom()) return 1;
  return std::clamp(global::Night.number, 1, kLocations);
}

void oMinigameStartup::on_create() {
  Frame = 0;
  Startup = true;
  // One stripe down to 640 makes the first frame plain black, until draw_stripes builds the first
  // random set.
  BlockLengths = {static_cast<int>(kScreenW)};
  rt::audio_play_sound(sfxMinigameStartup, kSoundPriority, false);
  // The after-night host turned the world image's own presentation off.
  rt::World::get().app_surface_auto_draw = true;
  // A wipe is persistent, so it outlives the room change that led here and would go on drawing.
  rt::instance_destroy_all<oTransitionMinigame>();
  Sprite = import_guard_sprites("Minigame");
  LocationNames.clear();
  for (const LocationName& n : location_names().records()) LocationNames.push_back(n.name);
  // Keeps the lookup by night - 1 in range even if the table held fewer names, which would then
  // show as empty.
  LocationNames.resize(kLocations);
  Palettes = palette_copy(kLocations);
}

void oMinigameStartup::draw_stripes(const PaletteRow& row) {
  int top = 0;
  for (size_t i = 0; i < BlockLengths.size(); ++i) {
    // The last edge usually overshoots, so the last stripe is cut at 640 instead.
    const int bottom = i + 1 == BlockLengths.size() ? static_cast<int>(kScreenW) : BlockLengths[i];
    rt::draw_set_colour(through_row(i % 2 == 0 ? rt::c_black : kBaseColours[2], row));
    rt::draw_rectangle(0, top, kScreenW, bottom, false);
    top = bottom;
  }
  // Rebuilding comes after drawing, so a new set first shows in the next frame.
  if (Frame % kRebuildFrames == 0) {
    BlockLengths.clear();
    int sum = 0;
    // Each stripe adds 8 to 64, so the loop ends with a sum between 640 and 696.
    while (sum < kScreenW) {
      sum += static_cast<int>(rt::irandom_range(1, kStripeSteps)) * kStripeStep;
      BlockLengths.push_back(sum);
    }
  }
  if (Frame == kStripeFrames) {
    Startup = false;
    rt::audio_stop_sound(sfxMinigameStartup);
    rt::audio_play_sound(sfxBitCollect, kSoundPriority, false);
    // on_draw still increments Frame after this, so the title phase's first drawn frame is 1, not
    // 0.
    Frame = 0;
  }
}

void oMinigameStartup::draw_title(int night, const PaletteRow& row) {
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sMinigameStartupBG, 0, 0, 0, kScale, kScale, 0, rt::c_white, 1);

  // The label, and the name centred in the space right of it.
  // The fonts' glyphs are white, which the recolour leaves alone: the tint takes the row's colour.
  rt::draw_set_colour(through_row(kBaseColours[0], row));
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_middle);
  const std::string label = " LOCATION " + std::to_string(night) + " :";
  rt::draw_text_transformed(kLabelX, kLabelY, label, kScale, kScale, 0);
  // Measured while the label's font is still selected; after the switch below the width would be
  // that of the other font.
  const double w = rt::string_width(label) * kScale;
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  // The wrap width is given before scaling, hence the halving: with w = 240 the name is centred at
  // 440 and wraps at 180, which is 360 on screen within the 400 free.
  rt::draw_text_ext_transformed(w + (kScreenW - w) / 2, kNameY, LocationNames[static_cast<size_t>(night - 1)],
                                kNameSep, (kNameMargin - w) / 2, kScale, kScale, 0);
  rt::draw_text_transformed(kGreetingX, kGreetingY, greeting(Frame), kScale, kScale, 0);
  rt::draw_set_halign(rt::fa_left);

  // The guard, then the buildings over him.
  rt::draw_set_colour(rt::c_white);
  // Sprite is negative when no guard picture is held, and the title then runs without him. Guard 2
  // at walk offset 1 uses frame 4 * 2 + 1 = 9, and at frame 300 he has reached x = 640.
  if (Sprite >= 0)
    rt::draw_sprite_ext(Sprite, kFramesPerGuard * global::Guard + walk_offset(Frame),
                        kGuardStride * Frame + kGuardStartX, kGuardY, kScale, kScale, 0, rt::c_white, 1);
  // The strict bounds give nine footsteps, at frames 64, 80 and so on to 192.
  if (Frame % kStepEvery == 0 && Frame > kFirstStepAfter && Frame < kLastStepBefore)
    rt::audio_play_sound(sfxBump, kSoundPriority, false, kStepGain);
  rt::draw_sprite_ext(sMinigameStartupBuilding, 0, 0, kBuildingY, kScale, kScale, 0, rt::c_white, 1);
  // The negative x scale mirrors the building leftwards from the right edge; night is 1 to 5, so
  // frame 0 stays the left-hand building's.
  rt::draw_sprite_ext(sMinigameStartupBuilding, night, kScreenW, kBuildingY, -kScale, kScale, 0, rt::c_white,
                      1);
  if (Frame == kJingleFrame) rt::audio_play_sound(sfxTrumblyIntermission, kSoundPriority, false, kJingleGain);
  if (Frame == kTitleFrames) rt::room_goto("MinigameMaze_" + std::to_string(night));
}

void oMinigameStartup::on_draw() {
  const int night = location();
  const PaletteRow row =
      row_of(Palettes.size() >= static_cast<size_t>(night) ? Palettes[static_cast<size_t>(night - 1)]
                                                           : std::vector<int>{});
  set_recolour(row);
  // The stripe phase clears Startup inside its own call, so the title starts with the next draw,
  // not in the same one.
  if (Startup)
    draw_stripes(row);
  else
    draw_title(night, row);
  // The shader and the draw colour are shared state, so both are put back before other instances
  // draw.
  rt::shader_reset();
  rt::draw_set_colour(rt::c_white);
  ++Frame;
}

void oMinigameStartup::on_clean_up() {
  // The imported sprite belongs to this instance; setting -1 afterwards keeps a second clean-up
  // from deleting it again.
  if (Sprite >= 0) rt::sprite_delete(Sprite);
  Sprite = -1;
}

void register_minigame_startup() {
  // The names are also loaded during registration, so a faulty table comes to light then and not
  // when the screen first opens.
  register_minigame_startup_art();
  rt::register_type<oMinigameStartup>();
  (void)location_names();
}

}  // namespace game
