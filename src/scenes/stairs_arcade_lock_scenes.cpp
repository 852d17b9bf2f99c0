// The stairs, cabinet and lock scenes.
#include "scenes/stairs_arcade_lock_scenes.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/location_globals.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/locks/keypad.h"
#include "freeroam/maze/upright_pictures.h"
#include "minigames/cabinet/minigame_drawer.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/platform.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Builds text box scenes from a keyed JSON table. A builder fills the box it is given with
// narration pages, choices and queued functions; the functions run later, between the pages they
// are queued among, and make the changes to the world. Conditions read in a builder's own body are
// therefore settled before its queued functions change anything. The scenes share the run's
// globals for the cabinet, the pointer and the bars, so a scene that shows a prop or closes the
// bars also queues the step that undoes it.
constexpr const char* kTablePath = "src/scenes/data/stairs_arcade_lock_scenes.json";
const char* const kGuide = "Psychic Friend Grumwald";

// The bars close over a page that waits this long, and a turn at the cabinet cannot be ended sooner.
constexpr double kBarsDelay = 60;
constexpr double kTurnDelay = 60;
constexpr double kBoardPriority = 10, kGiftPitch = 0.8;
// The pages of the cabinet's clear, by number.
enum ClearPage {
  kClearWait = 1,
  kClearStep,
  kClearBoard,
  kClearGuide,
  kClearGuideOn,
  kClearMore,
  kClearGift
};

const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
// The open box is a frame of the location's own sign; looked up by name, as nothing here draws it.
const char* const kBoxSignSprite = "sMazeDecor_MarvaneBox";

struct PropScene {
  std::vector<std::string> pages;
  // Each pair is the option's label, then the key of the scene it opens.
  std::vector<std::pair<std::string, std::string>> choices;
};

// The first call loads the table and later calls reuse it, so references into it stay valid for
// the life of the process.
const tables::Registry<PropScene>& table() {
  static const auto t = tables::load_keyed<PropScene>(kTablePath, [](tables::Row& row) {
    PropScene s;
    s.pages = row.texts("pages");
    if (row.has("choices")) {
      for (const nlohmann::json& c : row.list("choices")) {
        // A malformed choice, such as a list holding one text, is reported and dropped, while the
        // row's other choices and its pages are kept.
        if (c.is_array() && c.size() == 2 && c[0].is_string() && c[1].is_string())
          s.choices.emplace_back(c[0].get<std::string>(), c[1].get<std::string>());
        else
          row.problem("choices", "each choice is a label and a scene key");
      }
    }
    return s;
  });
  return t;
}

// An unknown key is logged and gives an empty scene, so callers can loop over pages and choices
// without a null check.
const PropScene& scene_of(const std::string& key) {
  static const PropScene kNone;
  const PropScene* s = table().find(key);
  if (!s) rt::show_debug_message("prop scenes: no row \"" + key + "\"");
  return s ? *s : kNone;
}

// The search resumes behind the inserted text, so a mark inside the replacement is not filled
// again: with "{game}" found at 5 and a four-letter name, it goes on from 9. The mark must not be
// empty, as an empty one matches at each position and the loop would not end.
std::string filled(std::string text, const char* mark, const std::string& with) {
  const std::string m = mark;
  for (size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + with.size()))
    text.replace(at, m.size(), with);
  return text;
}

std::string arcade_game_name();

// Page n (from 1) of a scene's row, "{game}" and "{code}" filled in.
std::string page(const std::string& key, size_t n) {
  const PropScene& s = scene_of(key);
  // Zero is refused before n - 1 could wrap round. A missing page gives empty text, so narrate
  // still adds a page and the functions queued around it keep their places.
  if (n < 1 || n > s.pages.size()) {
    rt::show_debug_message("prop scenes: \"" + key + "\" has no page " + std::to_string(n));
    return "";
  }
  return filled(filled(s.pages[n - 1], "{game}", arcade_game_name()), "{code}", kBoxAnswer);
}

void narrate(oTextBox& box, const std::string& key, size_t n) {
  box.add_page(page(key, n), "");
}

void choices(oTextBox& box, const std::string& key) {
  for (const auto& [label, link] : scene_of(key).choices) box.add_option(label, link);
}

// A scene of narration pages and the choices of its row.
void plain(oTextBox& box, const std::string& key) {
  for (size_t n = 1; n <= scene_of(key).pages.size(); ++n) narrate(box, key, n);
  choices(box, key);
}

// Sets the flag on all text boxes there are, so a queued function need not know which box it came
// from.
void set_bars(bool closed) {
  for (oTextBox* b : rt::instances_of<oTextBox>()) b->Transitioning = closed;
}

void show_cursor(bool on) {
  rt::platform::window_set_cursor(on ? rt::platform::Cursor::Default : rt::platform::Cursor::None);
}

// ---- the stairs ----

// Walking the stairs: the bars close over a hidden page, the player comes out beside the other end's
// point (only x and y change: facing and height stay), and the bars open.
void take_stairs(oTextBox& box, const char* other_end, double dy) {
  // The page settings go to TextPageNumber, the page about to be added, so they must come before
  // its add_page. The same holds for the second pair below, which times the empty closing page.
  box.set_delay(box.TextPageNumber, kBarsDelay);
  box.set_skip(box.TextPageNumber, true);
  box.set_hide(box.TextPageNumber, true);
  box.add_function([](oTextBox&) { set_bars(true); });
  box.add_page(" ", "");
  box.set_delay(box.TextPageNumber, kBarsDelay);
  box.set_skip(box.TextPageNumber, true);
  // The name is used just for the log message; registration passes +96 for the way up and -96 for
  // the way down.
  const std::string scene = dy > 0 ? "Upstairs_Yes" : "Downstairs_Yes";
  const std::string end = other_end;
  // The function runs after take_stairs has returned, so it holds its own copies of both texts.
  box.add_function([scene, end, dy](oTextBox&) {
    rt::Instance* cam = rt::instance_first<oCamera3DMaze>();
    // There is no early return without a camera: set_bars(false) below must still run, or the bars
    // would stay closed.
    if (!cam) skip_action(scene, "no location camera to move");
    rt::with<oInteractionPoint>([&](oInteractionPoint* p) {
      if (!cam || p->Text != end) return;
      cam->x = p->x;
      cam->y = p->y + dy;
    });
    set_bars(false);
  });
  box.add_page("", "");
}

// ---- the cabinet ----

int tonight() {
  // A custom night plays the cabinet as night 1.
  return global::Night.is_custom() ? 1 : global::Night.number;
}

const ArcadeGame& tonights_game() {
  return arcade_games()[static_cast<size_t>(cabinet_game(tonight()).game)];
}

// The name the night's cabinet game shows.
std::string arcade_game_name() {
  return tonights_game().text;
}

// This location's board in the run's list, when the night has one.
std::optional<size_t> board_entry(const std::string& scene) {
  return location_entry(scene, global::SalvagedMinigames.size());
}

// False also when the night has no board at all, so arcade_clear asks board_entry as well to tell
// the two cases apart.
bool board_found(const std::string& scene) {
  const auto entry = board_entry(scene);
  return entry && global::SalvagedMinigames[*entry];
}

void arcade(oTextBox& box) {
  // A board already found counts as at least one clear, and max keeps a 2 that is already there.
  // The page is the clamped count plus one: 0 shows page 1, 1 shows page 2, and 2 or more shows
  // page 3.
  if (board_found("Arcade")) global::MinigameCleared = std::max(global::MinigameCleared, 1);
  narrate(box, "Arcade", static_cast<size_t>(std::clamp(global::MinigameCleared, 0, 2)) + 1);
  choices(box, "Arcade");
}

void start_turn() {
  const ArcadeGame& g = tonights_game();
  // The game is made from its object name. If no type has that name, the drawer and pointer still
  // appear and the hidden page still waits, so the turn ends in the usual way.
  rt::TypeInfo* type = rt::find_type(g.object);
  if (type)
    rt::World::get().create(*type, 0, 0, 0);
  else
    skip_action("Arcade_Yes", std::string("no game object ") + g.object);
  rt::instance_create_depth<oMinigameDrawer>(0, 0, 0);
  show_cursor(true);
}

// Undoes start_turn. It is queued by arcade_yes for a turn the player ends and by arcade_clear for
// one that was cleared.
void end_turn() {
  close_minigames();
  rt::instance_destroy_all<oMinigameDrawer>();
  show_cursor(false);
}

void arcade_yes(oTextBox& box) {
  // The game runs while this hidden page waits for the confirm key.
  box.set_delay(box.TextPageNumber, kTurnDelay);
  box.set_hide(box.TextPageNumber, true);
  box.add_function([](oTextBox&) { start_turn(); });
  box.add_page(" ", "");
  box.add_function([](oTextBox&) { end_turn(); });
  narrate(box, "Arcade_Yes", 1);
}

void find_board() {
  const auto entry = board_entry("Arcade_Clear");
  if (!entry) return;
  global::SalvagedMinigames[*entry] = true;
  // Entries count from 0: entry 0 is night 1's board and sets slot 2. A slot past the end of the
  // list is skipped, and the board still counts as found.
  const size_t unlock = *entry + 2;  // night n's board unlocks game n + 1
  if (unlock < global::UnlockedMinigames.size()) global::UnlockedMinigames[unlock] = true;
  rt::audio_play_sound(sfxBitCollect, kBoardPriority, false);
  save_permanent_data();
}

rt::Instance* guide_figure() {
  for (oInteraction_Animatronic* p : rt::instances_of<oInteraction_Animatronic>())
    if (p->AnimatronicID == kGuideFigure) return p;
  return nullptr;
}

void arcade_clear(oTextBox& box) {
  const std::string key = "Arcade_Clear";
  const auto& found = global::SalvagedMinigames;
  // These three are worked out before the queued find_board sets the flag; read any later, the new
  // board would count as found and the guide's pages would be lost. A first board with one clear
  // shows pages 1 to 5, while a second clear with the board already found shows 1, 2 and 7.
  const bool new_board = board_entry(key) && !board_found(key);
  const bool first_of_run = new_board && std::none_of(found.begin(), found.end(), [](bool b) { return b; });
  const bool both_beaten = global::MinigameCleared >= 2;

  // The game keeps running until the player confirms.
  box.set_hide(box.TextPageNumber, true);
  narrate(box, key, kClearWait);
  box.add_function([](oTextBox&) { end_turn(); });
  narrate(box, key, kClearStep);
  if (new_board) {
    box.add_function([](oTextBox&) { find_board(); });
    narrate(box, key, kClearBoard);
  }
  if (first_of_run) {
    box.add_function([](oTextBox&) {
      rt::Instance* guide = guide_figure();
      // Without the guide's figure just the camera turn is left out; the guide's two pages still
      // follow.
      if (!guide) return skip_action("Arcade_Clear", "no guide to turn to");
      turn_camera_to(guide);
    });
    box.add_page(page(key, kClearGuide), kGuide);
    box.add_page(page(key, kClearGuideOn), kGuide);
  }
  if (new_board && both_beaten) narrate(box, key, kClearMore);
  if (both_beaten) {
    box.add_function([](oTextBox&) {
      global::HasGift = true;
      rt::audio_play_sound(sfxBitCollect, kBoardPriority, false, 1, 0, kGiftPitch);
    });
    narrate(box, key, kClearGift);
  }
}

// ---- the locks ----

// The instruction page of a lock, which shows the lock and the pointer; the closing page removes both.
template <class Lock>
void open_lock(oTextBox& box, const std::string& key) {
  // The lock exists while the instruction page is up. The two cracked scenes remove the lock and
  // the pointer themselves as well.
  box.add_function([](oTextBox&) {
    rt::instance_create_depth<Lock>(0, 0, 0);
    show_cursor(true);
  });
  narrate(box, key, 1);
  box.add_function([](oTextBox&) {
    rt::instance_destroy_all<Lock>();
    show_cursor(false);
  });
}

void keypad_cracked(oTextBox& box) {
  // Runs while the scene is being built, ahead of the queued functions below.
  replace_text("Keypad", "Keypad_After");
  box.add_function([](oTextBox&) {
    rt::instance_destroy_all<oKeypad>();
    show_cursor(false);
    unlock_nearest_door("Keypad_Cracked");
  });
  narrate(box, "Keypad_Cracked", 1);
}

void open_box_sign() {
  const int sign = rt::sprite_find(kBoxSignSprite);
  // Stops here so that a negative index is not compared with the signs' own Sprite values.
  if (sign < 0) return skip_action("Box_Cracked", "no box sign picture");
  for (oMazeSign* s : rt::instances_of<oMazeSign>())
    if (s->Sprite == sign) s->ImageIndex = 1;
}

void release_box_figure() {
  for (oInteraction_Animatronic* p : rt::instances_of<oInteraction_Animatronic>()) {
    if (p->AnimatronicID != kBoxFigure) continue;
    p->x = kBoxFigureX;
    p->y = kBoxFigureY;
  }
}

void box_cracked(oTextBox& box) {
  replace_text("Box", "Destroy");
  // The bars close before the first page, and the sign and the figure change in one function after
  // it, so the second page comes with the box already open.
  box.add_function([](oTextBox&) {
    rt::instance_destroy_all<oKeyboardInput>();
    show_cursor(false);
    set_bars(true);
  });
  narrate(box, "Box_Cracked", 1);
  box.add_function([](oTextBox&) {
    open_box_sign();
    set_bars(false);
    release_box_figure();
  });
  narrate(box, "Box_Cracked", 2);
}

}  // namespace

void register_stairs_arcade_lock_scenes() {
  // Loads the table at registration, so faults in the data are reported before a scene is opened.
  table();
  for (const char* key : {"GoUpstairs", "GoDownstairs", "Keypad", "Keypad_After", "Box"})
    register_scene(key, [key](oTextBox& b) { plain(b, key); });
  // The ends are crossed: going up, the player comes out at the point whose text is
  // "GoDownstairs", and the other way round.
  register_scene("Upstairs_Yes", [](oTextBox& b) { take_stairs(b, "GoDownstairs", kStairsOffset); });
  register_scene("Downstairs_Yes", [](oTextBox& b) { take_stairs(b, "GoUpstairs", -kStairsOffset); });
  register_scene("Arcade", arcade);
  register_scene("Arcade_Yes", arcade_yes);
  register_scene("Arcade_Clear", arcade_clear);
  register_scene("Keypad_Yes", [](oTextBox& b) { open_lock<oKeypad>(b, "Keypad_Yes"); });
  register_scene("Keypad_Cracked", keypad_cracked);
  register_scene("Box_Yes", [](oTextBox& b) { open_lock<oKeyboardInput>(b, "Box_Yes"); });
  register_scene("Box_Cracked", box_cracked);
}

}  // namespace game
