// The cabinet's frame: border, clear tests, texts, flash, score lines, window and screen, then the
// slide; in a frame without the screen only the slide.
#include "minigames/cabinet/minigame_drawer.h"

#include "dialogue/box/text_box.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game {

// Shows one night's arcade game with its score targets and reacts when a target is beaten. The
// game table is read once into a static registry, and the night picks a row whose game index then
// leads to the saved score and to the timed flag that decides how scores compare and print. Each
// post-draw call tests that score against the row's targets, and progress lives in
// global::MinigameCleared, so it is shared beyond this instance. A clear swaps the open text boxes
// for the clear scene and starts a countdown that later draws use up.
const char* const kArcadeClearScene = "Arcade_Clear";

namespace {

constexpr const char* kCabinetPath = "src/minigames/data/cabinet_games.json";
constexpr int kNights = 5;
constexpr double kWindowX = 284, kWindowY = 36, kWindowScale = 2;
constexpr double kTextLeft = 40, kTextTop = 35, kWrap = 224, kLineHeight = 14, kQuitGap = 28;
constexpr double kScoresTop = 306, kHighScoreLeft = 39, kToBeatLeft = 161;
// Both count drawn frames: the score lines change colour every 4 frames until 120 have passed.
constexpr int kFlashLength = 120, kFlashPeriod = 4;

const rt::SpriteRef sMinigameCabinet{"sMinigameCabinet"};
const rt::SoundRef sfxChildrenCheering{"sfxChildrenCheering"};

// The function-local static runs the loader on the first call only; later calls return the same
// registry.
const tables::Registry<CabinetGame>& games() {
  static const tables::Registry<CabinetGame> r = tables::load_shipped<CabinetGame>(
      kCabinetPath,
      [](tables::File& file, tables::Registry<CabinetGame>& into) -> const std::vector<std::string>& {
        file.expect_rows(kNights, "nights");
        return into.fill(file, [](tables::Row& row) {
          CabinetGame g;
          int night = row.integer("night", 1, kNights, 1);
          // Lookup goes by position, so a row's night must equal its place: the third row, index
          // 2, has to say night 3.
          if (night != row.index() + 1) row.problem("night", "the nights go 1 to 5 in order");
          // Nights 1 to 5 host the boards' games 2 to 6.
          g.game = minigame::ChompingWithVimsy + (night - 1);
          g.description = row.text("description");
          g.first_target = row.number("first_target");
          g.second_target = row.number("second_target");
          return g;
        });
      });
  return r;
}

}  // namespace

void load_cabinet_games() {
  games();
}

// Numbers out of range are clamped, so with five rows night 9 gives the row at index 4. The empty
// test comes first because clamp needs its upper bound to be no lower than 1; the static blank
// entry keeps the returned reference valid.
const CabinetGame& cabinet_game(int night) {
  static const CabinetGame kNone;
  if (games().size() == 0) return kNone;
  return games().at(std::clamp(night, 1, games().size()) - 1);
}

// A custom night uses night 1's game whatever its number.
int oMinigameDrawer::night() const {
  return global::Night.custom ? 1 : std::clamp(global::Night.number, 1, kNights);
}

// A game index outside the score table yields that game's no_score value instead of reading past
// the end.
double oMinigameDrawer::score() const {
  int g = cabinet_game(night()).game;
  if (g < 0 || g >= static_cast<int>(global::HiScores.size())) return no_score(g);
  return global::HiScores[static_cast<size_t>(g)];
}

// In a timed game lower is better, so equal or less reaches the target; otherwise equal or more
// does.
bool oMinigameDrawer::reaches(double target) const {
  int g = cabinet_game(night()).game;
  return arcade_games()[static_cast<size_t>(g)].timed ? score() <= target : score() >= target;
}

// Untimed scores are rounded down, so 12.9 shows as 12.
std::string oMinigameDrawer::score_text(double s) const {
  if (arcade_games()[static_cast<size_t>(cabinet_game(night()).game)].timed) return format_as_timer(s);
  return std::to_string(static_cast<long long>(std::floor(s)));
}

// The target on show is chosen here from the clears already recorded.
void oMinigameDrawer::on_create() {
  DisplayScore = global::MinigameCleared > 0 ? 1 : 0;
}

// The first clear sets the progress to 1; the second raises it to at least 2 and never lowers it.
// Existing text boxes go before the new one is created, or the loop would destroy that one too.
void oMinigameDrawer::clear_minigame(bool second) {
  global::MinigameCleared = second ? std::max(global::MinigameCleared, 2) : 1;
  for (oTextBox* old : rt::instances_of<oTextBox>()) rt::instance_destroy(old);
  game_text(*rt::instance_create_depth<oTextBox>(0, 0, depth - 1), kArcadeClearScene);
  if (!rt::audio_is_playing(sfxChildrenCheering)) bitcrush_sound(sfxChildrenCheering, 0, 0, false, 1, 8);
  FlashFrames = kFlashLength;
}

void oMinigameDrawer::on_post_draw() {
  if (rt::surface_exists(global::MinigameSurface)) {
    set_target_to_ui();
    const CabinetGame& g = cabinet_game(night());
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite(sMinigameCabinet, 0, 0, YOffset);

    // The order lets one score pass both tests in a single frame: the first call sets the progress
    // to 1, which the second test needs. Once raised, the progress keeps a test from firing again
    // on the next frame.
    if (global::MinigameCleared == 0 && reaches(g.first_target)) clear_minigame(false);
    if (global::MinigameCleared == 1 && reaches(g.second_target)) clear_minigame(true);

    rt::draw_set_font(global::FontW97White);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::draw_set_colour(kHandheldDarkest);
    rt::draw_text_ext(kTextLeft, kTextTop + YOffset, g.description, kLineHeight, kWrap);
    // The wrapped height pushes the quit line down: a description 28 high puts it at 35 + 28 + 28
    // = 91, plus the slide.
    double below = rt::string_height_ext(g.description, kLineHeight, kWrap);
    rt::draw_text(kTextLeft, kTextTop + YOffset + kQuitGap + below, "Press space to quit.");

    int colour = kHandheldDarkest;
    if (FlashFrames > 0) {
      --FlashFrames;
      // The count drops before the test: 119 to 116 divide to 29, odd, and keep the darkest shade,
      // then 115 to 112 give 28 and the lighter one.
      if ((FlashFrames / kFlashPeriod) % 2 == 0) colour = kHandheldDark;
    }
    rt::draw_set_colour(colour);
    rt::draw_text(kHighScoreLeft, kScoresTop + YOffset, "HIGH SCORE: " + score_text(score()));
    double target = DisplayScore == 1 ? g.second_target : g.first_target;
    rt::draw_text(kToBeatLeft, kScoresTop + YOffset, "SCORE TO BEAT: " + score_text(target));

    // The published position leaves out YOffset, so it is where the window comes to rest.
    global::MinigameWindowX = kWindowX;
    global::MinigameWindowY = kWindowY;
    global::MinigameWindowScale = kWindowScale;
    // Our surfaces carry their own projection, so the screen a game drew under the location's camera
    // is already upright: it goes at the same place without a mirror.
    rt::draw_set_colour(rt::c_white);
    rt::draw_surface_ext(global::MinigameSurface, kWindowX, kWindowY + YOffset, kWindowScale, kWindowScale, 0,
                         rt::c_white, 1);
    rt::draw_set_font(global::FontW97Black);
    rt::surface_reset_target();
  }
  // Kept outside the surface test so the slide advances without a screen: 360, 324, 291.6 and so
  // on, in ever smaller steps.
  YOffset -= YOffset / 10;
}

void oMinigameDrawer::on_clean_up() {
  rt::audio_stop_sound(sfxChildrenCheering);
}

void register_cabinet() {
  load_cabinet_games();
  rt::register_type<oMinigameDrawer>();
}

}  // namespace game
