// The location notes and props.
#include "scenes/location_notes.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/lock_answers.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/upright_pictures.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Turns rows of a data table into scenes for the things a player can examine in a location. Most
// keys need no code: read() shows the row's pages and then the guard's reaction. The few that
// change the world have their own builders, which fetch numbered pages and attach an action to the
// one where the change should be seen. Variants of a scene are rows of their own, named by a
// suffix such as ".far". Registration puts the special builders in first and gives the remaining
// keys of the families to read().
constexpr const char* kTablePath = "src/scenes/data/location_notes.json";
// The families whose keys this file builds.
const char* const kFamilies[] = {"location_props", "location_notes", "newspapers"};
constexpr size_t kBuiltInGuards = 4;

constexpr double kHonkPriority = 100, kHonkGain = 2;
constexpr double kPickupPriority = 10;

const rt::SoundRef sfxNoseHonk{"sfxNoseHonk"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
const rt::SoundRef sfxWoodBreak{"sfxWoodBreak"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};

struct Page {
  std::string text, speaker;
};

struct Note {
  std::vector<Page> pages;
  std::vector<std::vector<std::string>> reactions;  // by built-in guard, spoken by the guard
  std::string addon;                                // the override key of an addon guard's reaction
};

// Loaded once, on the first call. Reactions are optional, but a row that has them must also name
// an addon key, because reaction() needs one or the other depending on the guard.
const tables::Registry<Note>& table() {
  static const auto t = tables::load_keyed<Note>(kTablePath, [](tables::Row& row) {
    Note n;
    for (const nlohmann::json& p : row.list("pages")) {
      // The tests run left to right, so p[0] and p[1] are touched only once p is known to be a
      // list of two.
      if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
        n.pages.push_back({p[0].get<std::string>(), p[1].get<std::string>()});
      else
        row.problem("pages", "each page is a text and a speaker (\"\" for narration)");
    }
    if (row.has("reactions")) {
      for (const nlohmann::json& g : row.list("reactions")) {
        std::vector<std::string> texts;
        if (g.is_array())
          for (const nlohmann::json& t : g)
            if (t.is_string()) texts.push_back(t.get<std::string>());
        // Texts that aren't strings were passed over above, so a shorter result gives them away:
        // three items with one number among them leave two texts, and the row is reported.
        if (!g.is_array() || texts.size() != g.size() || texts.empty())
          row.problem("reactions", "each guard's reaction is a list of texts");
        // Added even when reported, so that the later reactions keep their guard's position and
        // the count below stays true.
        n.reactions.push_back(std::move(texts));
      }
      if (n.reactions.size() != kBuiltInGuards)
        row.problem("reactions", "one reaction for each of the four built-in guards");
      n.addon = row.text("addon");
      if (n.addon.empty()) row.problem("addon", "the key of an addon guard's reaction");
    }
    return n;
  });
  return t;
}

// A missing row gives an empty note and a debug line. Callers need no null check: read() then adds
// no pages and reaction() stops at once.
const Note& note_of(const std::string& key) {
  static const Note kNone;
  const Note* n = table().find(key);
  if (!n) rt::show_debug_message("location notes: no row \"" + key + "\"");
  return n ? *n : kNone;
}

std::string filled(std::string text) {
  const std::string mark = "{box}";
  const std::string with = kBoxAnswer;
  // The search goes on after the inserted answer, so an answer holding the mark could not loop
  // forever. In "Code: {box}." the mark is at 6, and with a four-character answer the search
  // resumes at 10.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}

void add_page(oTextBox& box, const Page& p) {
  box.add_page(filled(p.text), p.speaker);
}

// Page n (from 1) of a row, with the action that starts it.
void add_page(oTextBox& box, const std::string& key, size_t n, PageAction action) {
  const Note& note = note_of(key);
  // Returning before add_function matters: an action added without its page would run on whichever
  // page came next. The test for 0 also keeps n - 1 from wrapping round.
  if (n < 1 || n > note.pages.size()) {
    rt::show_debug_message("location notes: \"" + key + "\" has no page " + std::to_string(n));
    return;
  }
  box.add_function(std::move(action));
  add_page(box, note.pages[n - 1]);
}

// The guard's reaction: a built-in guard's pages, or an addon guard's script or the default.
void reaction(oTextBox& box, const Note& note) {
  if (note.reactions.empty()) return;
  if (!built_in_guard()) return guard_override(box, note.addon);
  // Guard is used as an index, which relies on built_in_guard() above and on the table holding one
  // reaction per built-in guard.
  for (const std::string& text : note.reactions[static_cast<size_t>(global::Guard)])
    box.add_page(text, guard_speaker());
}

// A row's pages in order, then the guard's reaction.
void read(oTextBox& box, const std::string& key) {
  const Note& note = note_of(key);
  for (const Page& p : note.pages) add_page(box, p);
  reaction(box, note);
}

// ---- the hatchet and the safe room (location 1) ----

void take_hatchet(oTextBox& box) {
  // The point is the one nearest the camera, and the camera turns to it even when it proves too
  // far. A point 3 across and 4 along is 5 away; only a distance greater than kHatchetReach gives
  // the ".far" row, so one exactly at the limit is still in reach.
  const std::string key = "FT_Hatchet";
  const rt::Instance* cam = rt::instance_first<oCamera3DMaze>();
  rt::Instance* point = cam ? nearest_to(rt::World::get().collect(oInteractionPoint::static_type()), cam->x, cam->y) : nullptr;
  if (!point) {
    skip_action(key, "no location camera or point to reach for");
    return read(box, key + ".far");
  }
  turn_camera_to(point);
  if (std::hypot(point->x - cam->x, point->y - cam->y) > kHatchetReach) return read(box, key + ".far");
  // The cast holds because only interaction points were collected. The key is changed only after
  // the reach test, so a player who was too far away can come back and try again.
  static_cast<oInteractionPoint*>(point)->Text = kDestroyPointKey;
  add_page(box, key, 1, {});
  add_page(box, key, 2, {});
  // The decoration goes as the third page starts. Its absence is what tells safe_room_boards that
  // the hatchet has been taken.
  add_page(box, key, 3, [](oTextBox&) {
    rt::instance_destroy_all<oMazeFloorDecoration_Hatchet>();
    rt::audio_play_sound(sfxBitCollect, kPickupPriority, false);
  });
}

void break_boards() {
  const std::string key = "FT_SafeRoomBoards";
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return skip_action(key, "no location camera");
  // Measured from the spot the camera locks on to and not from the camera itself. The nearest flat
  // wall is taken by distance alone, whatever its picture.
  const auto [x, y] = lock_on_spot(cam);
  rt::Instance* boards = nearest_to(rt::World::get().collect(oMazeWall_Flat::static_type()), x, y);
  if (!boards) return skip_action(key, "no boards");
  rt::instance_destroy(boards);
  bitcrush_sound(sfxWoodBreak);
}

void safe_room_boards(oTextBox& box) {
  const std::string key = "FT_SafeRoomBoards";
  // A hatchet still in the maze means the player hasn't got it, so the boards keep their key and
  // can be tried again later.
  if (rt::instance_exists<oMazeFloorDecoration_Hatchet>()) return read(box, key + ".hatchet");
  replace_text(key, "Destroy");
  add_page(box, key, 1, {});
  add_page(box, key, 2, [](oTextBox&) { break_boards(); });
}

// ---- the Parts & Service door (location 2) ----

void locked_service_door(oTextBox& box) {
  // From now on BB offers the quiz that wins the door's key.
  replace_text("BB_Normal", "BB_Quiz");
  read(box, "FT_LockedParts&ServiceDoor");
}

void unlocked_service_door(oTextBox& box) {
  const std::string key = "FT_LockedParts&ServiceDoor_Unlocked";
  replace_text(key, "Destroy");
  add_page(box, key, 1, {});
  // The door is unlocked as the second page starts, with the sound in the same action. The key is
  // copied into the action because the local is gone by then.
  add_page(box, key, 2, [key](oTextBox&) {
    unlock_nearest_door(key);
    bitcrush_sound(sfxSparkleImpact);
  });
}

// ---- the rest ----

void klonkle(oTextBox& box) {
  // The key changes before the first reading is over, so the next look opens FT_KlonkleAlt and
  // this builder doesn't set up a second jumpscare.
  replace_text("FT_Klonkle", "FT_KlonkleAlt");
  read(box, "FT_Klonkle");
  // The closing page's action: the gag jumps out a while after the box has gone.
  box.add_function([](oTextBox&) {
    rt::instance_create_depth<oKlonkleJumpscare>(0, 0, 0)->Delay = kKlonkleGagDelay;
  });
}

void tobbin_poster(oTextBox& box) {
  const std::string key = "FT_TobbinPoster";
  add_page(box, key, 1, {});
  add_page(box, key, 2,
           [](oTextBox&) { rt::audio_play_sound(sfxNoseHonk, kHonkPriority, false, kHonkGain); });
}

void fridge(oTextBox& box) {
  read(box, "FT_Fridge");
  // The extra row follows the ordinary one in the same box, and both predicates must hold for it
  // to be added.
  if (has_been_evil() && currently_evil()) read(box, "FT_Fridge.evil");
}

}  // namespace

// The special builders must be registered before the loop. A key keeps its first scene, so in the
// other order read() would win and the hatchet, the boards and the door would show text without
// acting.
void register_location_notes() {
  table();
  register_scene("FT_TobbinPoster", tobbin_poster);
  register_scene("FT_Hatchet", take_hatchet);
  register_scene("FT_SafeRoomBoards", safe_room_boards);
  register_scene("FT_LockedParts&ServiceDoor", locked_service_door);
  register_scene("FT_LockedParts&ServiceDoor_Unlocked", unlocked_service_door);
  register_scene("FT_Klonkle", klonkle);
  register_scene("FT_Fridge", fridge);
  // Every other key of the three families is read as it stands.
  for (const std::string& key : catalogue_keys()) {
    const std::string family = scene_family(key);
    bool ours = false;
    for (const char* f : kFamilies) ours = ours || family == f;
    // The key is copied into the builder, since the loop's reference ends long before the scene is
    // opened.
    if (ours && !scene_exists(key)) register_scene(key, [key](oTextBox& b) { read(b, key); });
  }
}

}  // namespace game
