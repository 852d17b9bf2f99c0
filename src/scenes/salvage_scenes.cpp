// The salvage results.
#include "scenes/salvage_scenes.h"

#include <algorithm>

#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "foundation/type_links.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/location_globals.h"
#include "roster/salvage_data.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Turns the answer to a salvage offer into dialogue pages, with most of the work done by actions
// attached to those pages. A scene function checks what it needs and works out the page texts
// while the box is being built. The first, hidden page then records the salvage, pays for it and
// swaps the sheets, and the next page puts the sheet away. The scenes share the run's globals, so
// the texts must already count a salvage that is not yet in the lists.
constexpr const char* kLinesPath = "src/scenes/data/salvage_lines.json";

const rt::SoundRef sfxTallyTotal{"sfxTallyTotal"};
constexpr double kTallyPriority = 30, kScrapTallyPitch = 0.8;
// The sheet of the salvaged animatronic's mechanics shows once the hidden page's wait is over.
constexpr double kResultDelay = 60;
constexpr double kMechanicsSheetX = 160;
constexpr int kMechanicsPage = 1;
constexpr double kCut = 0.01;  // the guard's share of a salvage value

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "salvage");
  return l;
}

// Everything a salvage needs: an animatronic on offer, its sheet, a location.
bool salvage_context(const oTextBox& box, const std::string& scene) {
  // The upper bound matters later: record_and_pay indexes the salvage table with this ID without
  // checking it again.
  if (box.SalvageID < 0 || box.SalvageID >= kSalvageRows) {
    skip_action(scene, "no animatronic on offer");
    return false;
  }
  if (!rt::instance_exists<oSalvageSheet>()) {
    skip_action(scene, "no salvage sheet");
    return false;
  }
  return in_location(scene);
}

// A repeated ID leaves the list unchanged, so its size counts different animatronics.
void add_once(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// The bookkeeping every salvage shares, in its order after the tally sound: the lists (an ID once each),
// the record, the pay, the guests' trophy.
void record_and_pay(int id) {
  add_once(global::SalvagesCurrent, id);
  add_once(global::AllTimeSalvages, id);
  // The record may be shorter than the ID range; an ID beyond its end is still paid but not
  // counted here.
  if (static_cast<size_t>(id) < global::SalvageRecord.size())
    ++global::SalvageRecord[static_cast<size_t>(id)];
  // Fetched at the first salvage and kept for later ones.
  static const SalvageStats stats = get_salvage_data();
  // A value of 5000 pays 5000 * 0.01 = 50.
  const double earnings = stats[static_cast<size_t>(id)].value * kCut;
  // Both sums grow here, but the shop's story price is taken from RunEarnings alone, so they can
  // drift apart.
  global::RunEarnings += earnings;
  global::RunEarningsTotal += earnings;
}

void grant_guest_trophy(int id) {
  // Relies on the guests' IDs being consecutive; both ends count.
  if (id >= anim::Coffee && id <= anim::Quillon) get_trophy(Trophy::SalvageAGuest);
}

// The point the camera is locked on goes once the box closes.
void remove_locked_point() {
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  // Without a camera the target is noone.
  const rt::InstanceId locked = cam ? cam->LockOnTarget : rt::noone;
  rt::with<oInteractionPoint>([locked](oInteractionPoint* p) {
    if (p->id() == locked) p->Text = kDestroyPointKey;
  });
}

void show_mechanics(int id) {
  // The old sheets must be marked before the new one is created, or the new one would be marked
  // for removal too.
  delete_salvage_sheets();
  show_salvage_sheet(id, kMechanicsPage, kMechanicsSheetX);
}

void hidden_result_page(oTextBox& box, PageAction action) {
  // TextPageNumber is the index of the page about to be added, so the delay and the action go
  // before add_page. That call moves the number on, hence the - 1 for hiding.
  box.set_delay(box.TextPageNumber, kResultDelay);
  box.add_function(std::move(action));
  box.add_page(" ", "");
  box.set_hide(box.TextPageNumber - 1, true);
}

void salvage_yes(oTextBox& box) {
  const int quota = global::SalvageQuota;
  // The salvage is recorded only when the hidden page runs, so the + 1 counts it in advance for
  // the texts.
  const int amount = static_cast<int>(global::SalvagesCurrent.size()) + 1;
  // A player who has finished a run knows the pause menu already.
  const bool tutorialize = amount == 1 && global::Night == 1 && !unlock_flag(anim::ZeduzAdis);
  // Tested once while building; when it fails, the pages still appear but the action does nothing.
  const bool ok = salvage_context(box, "Salvage_Yes");
  hidden_result_page(box, [ok](oTextBox& b) {
    if (!ok) return;
    const int id = b.SalvageID;
    rt::audio_play_sound(sfxTallyTotal, kTallyPriority, false);
    record_and_pay(id);
    grant_guest_trophy(id);
    remove_locked_point();
    show_mechanics(id);
  });
  // Attached to whichever page the branches below add first, so the sheet leaves as the narration
  // begins.
  box.add_function([](oTextBox&) { delete_salvage_sheets(); });
  // With a quota of 3 and an empty list, amount is 1 and the line reports 2 left.
  if (amount < quota) {
    if (tutorialize) {
      box.add_page(salvage_line("TutorialPause"), "");
      box.add_page(salvage_line("TutorialMore", quota - amount), "");
    } else {
      box.add_page(salvage_line("SalvagedMore", quota - amount), "");
    }
  } else if (tutorialize) {
    box.add_page(salvage_line("TutorialPause"), "");
    box.add_page(salvage_line("TutorialDone"), "");
  } else {
    box.add_page(salvage_line("QuotaReached", quota), "");
  }
}

void salvage_yes_special(oTextBox& box) {
  const bool ok = salvage_context(box, "Salvage_Yes_Special");
  // Without an entry the scrap is still paid and recorded; just the location's mark is left out.
  // Night 2 gives entry 1.
  const std::optional<size_t> entry =
      ok ? location_entry("Salvage_Yes_Special", global::SalvagedScraps.size()) : std::nullopt;
  if (ok) ++global::SalvageQuota;  // the scrap does not count toward the quota
  // Read after the increase so that the scrap cancels out: with quota 3 and one salvage, it
  // becomes 4 - 2 = 2 left, the same as 3 - 1 before.
  const int quota = global::SalvageQuota;
  const int amount = static_cast<int>(global::SalvagesCurrent.size()) + 1;
  hidden_result_page(box, [ok, entry](oTextBox& b) {
    if (!ok) return;
    const int id = b.SalvageID;
    const rt::SoundId tally = rt::audio_play_sound(sfxTallyTotal, kTallyPriority, false);
    // The pitch is set on the returned sound, not on the asset, so the regular salvage's tally
    // keeps its own.
    rt::audio_sound_pitch(tally, kScrapTallyPitch);
    record_and_pay(id);
    if (entry) global::SalvagedScraps[*entry] = true;
    remove_locked_point();
    show_mechanics(id);
    if (ultimate_route_unlocked())
      for (oInteraction_Disappearing* g : rt::instances_of<oInteraction_Disappearing>()) g->CanAppear = true;
  });
  box.add_function([](oTextBox&) { delete_salvage_sheets(); });
  box.add_page(salvage_line("ScrapSalvaged"), "");
  box.add_page(amount < quota ? salvage_line("SalvagedMore", quota - amount) : salvage_line("BackToEntrance"),
               "");
}

void salvage_no(oTextBox& box) {
  box.add_function([](oTextBox&) { delete_salvage_sheets(); });
  box.add_page(salvage_line("Declined"), "");
}

}  // namespace

std::string salvage_line(const std::string& name, int n) {
  return lines()(name, n);
}

void register_salvage_scenes() {
  // Loads the table at registration, so later lookups find it ready.
  lines();
  register_scene("Salvage_Yes", salvage_yes);
  register_scene("Salvage_Yes_Special", salvage_yes_special);
  register_scene("Salvage_No", salvage_no);
}

}  // namespace game
