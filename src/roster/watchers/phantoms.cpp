// The Phantoms' placement by challenge, their reshuffle, the aggression of a stare and the scare.
#include "roster/watchers/phantoms.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/tables.h"
#include "foundation/touch_buttons.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "roster/animatronic_table.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Places phantoms on the eight cameras from the current challenge's list and turns a long stare
// into a scare. tick follows the monitor: lowering it reshuffles the list, and a camera switch
// clears Aggro. draw_art, not tick, moves Aggro up and down, so a stare is measured in drawn
// frames with the monitor up, and the next tick acts on a full value. CurrentCams carries a 0 in
// front so that a camera's number is its index.
constexpr const char* kListsPath = "src/roster/watchers/data/phantom_lists.json";
const rt::SpriteRef sCameras_Phantoms{"sCameras_Phantoms"};
const rt::SoundRef sfxMonitor{"sfxMonitor"};
const rt::SoundRef sfxJumpscarePhantom{"sfxJumpscarePhantom"};

constexpr double kDepth = 8;
// Where the phantom scare puts the touch layer's mask button back.
constexpr double kMaskButtonX = 328, kMaskButtonY = 12;

struct PhantomList {
  std::string challenge;  // "" for every other night
  std::vector<int> phantoms;
  int level = -1;  // the level the challenge sets; -1 for none
};

const tables::Registry<PhantomList>& phantom_lists() {
  static const tables::Registry<PhantomList> table =
      tables::load_rows<PhantomList>(kListsPath, [](tables::Row& row) {
        PhantomList l;
        l.challenge = row.text("challenge");
        for (double p : row.numbers("phantoms")) l.phantoms.push_back(static_cast<int>(p));
        bool fits = l.phantoms.size() == 8 && std::all_of(l.phantoms.begin(), l.phantoms.end(), [](int p) {
                      return p >= 0 && p <= oPhantoms::kPhantomCount;
                    });
        // A row that does not fit is reported and becomes eight empty cameras, so reshuffle still
        // gets a list of the length it needs.
        if (!fits) {
          row.problem("phantoms", "eight phantom numbers from 0 to 6");
          l.phantoms.assign(8, 0);
        }
        if (row.has("level")) l.level = row.integer("level", 0, 21);
        return l;
      });
  return table;
}

}  // namespace

void load_phantom_lists() {
  phantom_lists();
}

oPhantoms::oPhantoms() : RosterObject(anim::Phantoms) {}

// A row naming the current challenge wins wherever it stands; otherwise the first row without a
// challenge is used, or eight zeros if there is none. A row with a level also writes it to
// AILevels, and since reshuffle calls this, that write is repeated on each reshuffle.
std::vector<int> oPhantoms::get_phantom_list() {
  const PhantomList* other = nullptr;
  for (const PhantomList& l : phantom_lists().records()) {
    if (l.challenge.empty()) {
      if (!other) other = &l;
    } else if (l.challenge == global::ChallengeTitle) {
      if (l.level >= 0) global::AILevels[anim::Phantoms] = l.level;
      return l.phantoms;
    }
  }
  return other ? other->phantoms : std::vector<int>(8, 0);
}

// One more phantom for every four levels: level 1 gives floor(1.25) = 1, level 4 gives 2 and level
// 20 gives 6.
int oPhantoms::phantoms_at(int ai) {
  return ai <= 0 ? 0 : static_cast<int>(std::floor(ai * 6.0 / 24 + 1));
}

// A phantom numbered above AmountOfPhantoms keeps its place in CurrentCams but counts as absent:
// with 2 out, a camera holding 5 returns 0.
int oPhantoms::phantom_on(int cam) const {
  if (cam < 1 || cam >= static_cast<int>(CurrentCams.size())) return 0;
  int k = CurrentCams[static_cast<size_t>(cam)];
  return k >= 1 && k <= AmountOfPhantoms ? k : 0;
}

void oPhantoms::reshuffle() {
  std::vector<int> list = get_phantom_list();
  rt::shuffle(list);
  CurrentCams.assign(1, 0);
  CurrentCams.insert(CurrentCams.end(), list.begin(), list.end());
  Aggro = 0;
}

void oPhantoms::reset() {
  depth = kDepth;
  reshuffle();
}

void oPhantoms::scare() {
  if (global::CamUp) {
    global::CamUp = 0;
    // The touch buttons follow the monitor thrown down: the mask button is back, answering W.
    if (auto* cams = rt::instance_first<obj_mobile_button_cams>()) cams->cams = false;
    if (auto* mask = rt::instance_first<obj_mobile_button_mask>()) {
      mask->x = kMaskButtonX;
      mask->y = kMaskButtonY;
      mask->add_area();
    }
    watchers::play(sfxMonitor, 10);
  }
  watchers::play(sfxJumpscarePhantom, 10);
  int shown = global::Cam >= 0 && global::Cam < static_cast<int>(CurrentCams.size())
                  ? CurrentCams[static_cast<size_t>(global::Cam)]
                  : 0;
  auto* s = rt::instance_create_depth<oJumpscarePhantoms>(0, 0, 0);
  // Phantom 5 becomes scare 4, the one with its own origin; an empty camera's 0 would become -1,
  // so the clamp raises it to 0.
  s->JumpscareID = std::clamp(shown - 1, 0, kPhantomCount - 1);
  if (s->JumpscareID == 4) s->jump_origin(0, 1);
}

void oPhantoms::tick() {
  AmountOfPhantoms = phantoms_at(AI);
  if (global::CamUp) {
    WaitForFlip = true;
  } else if (WaitForFlip) {
    reshuffle();
    WaitForFlip = false;
  }
  // Runs before the Aggro check, so leaving the camera in time cancels a stare that has just
  // filled up.
  if (global::Cam != CurrentCam) {
    CurrentCam = global::Cam;
    Aggro = 0;
  }
  // The next step finds the monitor down and reshuffles: one stare, one scare.
  if (Aggro >= 1) scare();
}

void oPhantoms::draw_art() {
  if (!global::CamUp) return;
  int k = phantom_on(global::Cam);
  if (k > 0) {
    depth = kDepth;
    rt::draw_sprite_ext(sCameras_Phantoms, k - 1, global::CamX, global::CamY, 1, 1, 0, rt::c_white,
                        rt::random_range(0.25, 0.5) + Aggro / 2);
    // Aggro grows once CamAlpha is 0. At 0.333 a second a stare from 0 fills in about 180 frames,
    // at 0.75 in 80.
    oCamera* c = rt::instance_first<oCamera>();
    if (c && c->CamAlpha == 0) Aggro += by_level(0.333, 0.75) / 60;
  }
  // Calming works on an empty camera too and may go down to -1, which stores a reserve: at 0.75 a
  // second the next stare then takes 160 frames instead of 80.
  if (global::Flashlight) {
    oCamera* c = rt::instance_first<oCamera>();
    Aggro = std::max(-1.0, Aggro - 1.5 * (c ? c->FlashlightPower : 1) / 60);
  }
}

}  // namespace game
