// The Dazuvodezo scenes.
#include "scenes/dazuvodezo_scenes.h"

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/enemy_spawn_point.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/upright_pictures.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Builds the pages for trading the gift for the mask and for what follows, up to being caught. The
// options lead from one builder to the next, from the offer through Dazuvodezo_Yes to TakeMask.
// Progress is kept outside the builders, in the prop's Holding and Checked, in global::HasGift and
// in the key that opens the talk, so each talk picks its pages from the state it finds. Pages are
// chosen while the box is filled, but most changes to the world wait in page actions that run when
// their page starts.
constexpr const char* kLinesPath = "src/scenes/data/dazuvodezo_lines.json";

constexpr double kReturnDelay = 60, kTakeDelay = 60;
// The jumpscare plays out before the box shows.
constexpr double kCaughtDelay = 180;
// The location once the mask is gone: its dark palette and no load zone in reach.
constexpr int kMaskGonePalette = 14, kMaskGoneLoadZone = 99;
constexpr double kAmbiencePriority = 10;

const rt::SoundRef sfxAmbience{"sfxAmbience"};
const rt::SoundRef sfxPowerDown{"sfxPowerDown"};
const char* const kLocationMusic[] = {"musMinigameA", "musMinigameB", "musMinigameC", "musMinigameD",
                                      "musMinigameE"};
// The boards' picture belongs to the locations' walls; looked up by name, as nothing here draws it.
const char* const kBoardsSprite = "sMazeDecor_Boards";

// The static is loaded on the first call and kept; registration makes that call, so no scene has
// to read the file while it is being built.
const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "Dazuvodezo");
  return l;
}

std::string line(const std::string& name) {
  return lines()(name);
}

void narrate(oTextBox& box, const std::string& name) {
  box.add_page(line(name), "");
}

oDazuvodezoProp* prop() {
  return rt::instance_first<oDazuvodezoProp>();
}

// The prop a scene's action changes; null with the skip line when the location has none.
oDazuvodezoProp* prop_for(const std::string& scene) {
  oDazuvodezoProp* p = prop();
  if (!p) skip_action(scene, "no Dazuvodezo");
  return p;
}


void mask_prompt(oTextBox& box) {
  narrate(box, "MaskPrompt");
  box.add_option("Yes", "TakeMask");
  box.add_option("No", "Dazuvodezo_No");
}

// While CanTakeMask is false the gift stays with the player: two waiting pages and no option, so
// this path can't lead on to Dazuvodezo_Yes.
void gift_offer(oTextBox& box) {
  if (!box.CanTakeMask) {
    narrate(box, "GiftWait1");
    narrate(box, "GiftWait2");
    return;
  }
  narrate(box, "GiftPrompt");
  box.add_option("Yes", "Dazuvodezo_Yes");
  box.add_option("No", "Dazuvodezo_No");
}

// The order of the tests matters. A mask already held out goes straight to its prompt, so a player
// who said No isn't asked for a gift again; then comes the first look, then the later ones.
// Without a prop the first-look pages show and their action only writes the skip line.
void dazuvodezo(oTextBox& box) {
  const oDazuvodezoProp* p = prop();
  if (p && p->Holding == oDazuvodezoProp::kHoldingMask) return mask_prompt(box);
  if (!p || !p->Checked) {
    box.add_function([](oTextBox&) {
      if (oDazuvodezoProp* d = prop_for("Dazuvodezo")) d->Checked = true;
    });
    narrate(box, "WhatItIs");
    narrate(box, "EmptyHands");
    if (global::HasGift) gift_offer(box);
    return;
  }
  if (!global::HasGift) return narrate(box, "NothingToGive");
  gift_offer(box);
}

// Holding goes from rising to mask in two actions on successive pages. Each looks the prop up
// again, since it runs after this builder has returned, and without a prop the first returns
// before HasGift is cleared, so the gift isn't used up.
void dazuvodezo_yes(oTextBox& box) {
  box.add_function([](oTextBox&) {
    oDazuvodezoProp* d = prop_for("Dazuvodezo_Yes");
    if (!d) return;
    global::HasGift = false;
    d->Holding = oDazuvodezoProp::kHoldingRising;
  });
  narrate(box, "TakesGift");
  // TextPageNumber is the page about to be added, so the delay falls on ComesBack and not on
  // TakesGift.
  box.set_delay(box.TextPageNumber, kReturnDelay);
  box.add_function([](oTextBox&) {
    if (oDazuvodezoProp* d = prop_for("Dazuvodezo_Yes")) d->Holding = oDazuvodezoProp::kHoldingMask;
  });
  narrate(box, "ComesBack");
  mask_prompt(box);
}

// Every point but the Dazuvodezo and the exits goes; the exits come into place.
void clear_points(oDazuvodezoProp* d) {
  rt::with<oInteractionPoint>([&](oInteractionPoint* p) {
    // The prop is an interaction point too, so without this test it would be destroyed with the
    // rest.
    if (p->is<oDazuvodezoProp>()) return;
    if (p->Text == "Escape") return;
    rt::instance_destroy(p);
  });
  d->Activated = true;
}

void release_chasers() {
  for (const oEnemySpawnPoint* spawn : rt::instances_of<oEnemySpawnPoint>()) {
    oMazeEnemy* enemy = rt::instance_create_depth<oMazeEnemy>(spawn->x, spawn->y, spawn->depth);
    enemy->PatrolID = spawn->PatrolID;
  }
}

void darken_location() {
  if (oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>()) {
    cam->CurrentPalette = kMaskGonePalette;
    cam->CurrentLoadZone = kMaskGoneLoadZone;
  }
  // All five tracks are stopped, so it doesn't matter which one this location was playing.
  for (const char* music : kLocationMusic) rt::audio_stop_sound(rt::audio_get_index(music));
  rt::audio_play_sound(sfxAmbience, kAmbiencePriority, true, 1);
  rt::audio_play_sound(sfxPowerDown, kAmbiencePriority, false);
}

void open_boarded_passages() {
  const int boards = rt::sprite_find(kBoardsSprite);
  // Without this return, a wall whose Sprite held the same negative number would count as boarded
  // and be destroyed.
  if (boards < 0) return;
  for (oMazeWall_Flat* wall : rt::instances_of<oMazeWall_Flat>())
    if (wall->Sprite == boards) rt::instance_destroy(wall);
}

// A refusal changes nothing: Holding stays at the mask and the key stays "Dazuvodezo", so the next
// talk offers the mask again.
void take_mask(oTextBox& box) {
  if (!box.CanTakeMask) {
    narrate(box, "NotYet1");
    narrate(box, "NotYet2");
    narrate(box, "NotYet3");
    return;
  }
  box.set_delay(box.TextPageNumber, kTakeDelay);
  box.add_function([](oTextBox&) {
    oDazuvodezoProp* d = prop_for("TakeMask");
    // Both checks come before the first change, so the points, chasers, palette and walls change
    // together or not at all.
    if (!d || !in_location("TakeMask")) return;
    clear_points(d);
    release_chasers();
    darken_location();
    open_boarded_passages();
  });
  narrate(box, "GetBackQuietly");
  // Later talks open the warning instead of the prompt, so the mask can't be taken twice.
  if (prop()) replace_text("Dazuvodezo", "Dazuvodezo_Active");
}

void dazuvodezo_active(oTextBox& box) {
  narrate(box, "ActiveWarning");
}

void endo_death(oTextBox& box) {
  box.set_delay(box.TextPageNumber, kCaughtDelay);
  narrate(box, "Caught");
  narrate(box, "WakeUp1");
  narrate(box, "WakeUp2");
  VisitEnding ending;
  ending.first = [](oTextBox&) {
    // Caught or not, the mask made it out of the building.
    if (auto entry = location_entry("Endo_Death", global::SalvagedMasks.size()))
      global::SalvagedMasks[*entry] = true;
  };
  add_visit_ending(box, "Endo_Death", ending);
}

}  // namespace

void register_dazuvodezo_scenes() {
  lines();
  register_scene("Dazuvodezo", dazuvodezo);
  register_scene("Dazuvodezo_Yes", dazuvodezo_yes);
  register_scene("TakeMask", take_mask);
  // The No option needs a registered key, but it adds no pages and leaves the state alone, so the
  // offer can be made again.
  register_scene("Dazuvodezo_No", [](oTextBox&) {});
  register_scene("Dazuvodezo_Active", dazuvodezo_active);
  register_scene("Endo_Death", endo_death);
}

}  // namespace game
