// The location guide's scenes.
#include "scenes/guide_scenes.h"

#include <algorithm>
#include <string>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/location_globals.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Builds what the guide says on arrival and when asked about leaving, and the two ways a visit
// ends. Each opening finishes by re-keying the guide's point to the Leave scene, which weighs the
// gift, the salvages and the quota before it offers the way out. Leave in turn re-keys the point
// to a shorter question, and its options lead to Quit or back to the maze. Escape is the other way
// out, with its own steps hung on the shared visit ending.
constexpr const char* kLinesPath = "src/scenes/data/guide_lines.json";
const char* const kGuide = "Psychic Friend Grumwald";
const char* const kUnknown = "???";
// The guide shows up a second after the visit starts.
constexpr double kArrivalDelay = 60;
constexpr int kTallBand = 3;  // this band and the one above get the remark on the guard's size

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "guide");
  return l;
}

std::string line(const std::string& name, int n = 0) {
  return lines()(name, n);
}

void say(oTextBox& box, const std::string& name, int n = 0) {
  box.add_page(line(name, n), kGuide);
}

// The guide turns the camera to itself as the next page starts.
void add_camera_turn(oTextBox& box, const std::string& scene) {
  // The scene name is captured by copy because the action runs long after the builder's arguments
  // are gone. The guide is taken to be the animatronic point nearest at that moment.
  box.add_function([scene](oTextBox&) {
    if (!in_location(scene)) return;
    rt::Instance* guide = nearest_animatronic_point();
    if (!guide) return skip_action(scene, "no animatronic point to turn to");
    turn_camera_to(guide);
  });
}

// The first page of an opening, a second after the visit starts.
void arrive(oTextBox& box) {
  box.set_delay(box.TextPageNumber, kArrivalDelay);
}

// Called directly and not as a page action, so the key changes while the opening is being built.
// The key replaced is the Intro one, whichever of the five openings ran.
void opened(oTextBox&) {
  replace_text("PsychicFriendGrumwald_Intro", "PsychicFriendGrumwald_Leave");
}

void intro(oTextBox& box) {
  arrive(box);
  box.add_page(line(unlock_flag(anim::ZeduzAdis) ? "IntroReturning" : "IntroFirst"), kUnknown);
  static const char* const kLook[] = {"IntroLookUp", "IntroLookOver", "IntroLookDown", "IntroLookDownTall"};
  // Bands past the last remark share it: a height_remark of 4 is cut to 3 and picks
  // IntroLookDownTall.
  box.add_page(line(kLook[std::min(height_remark(), kTallBand)]), kUnknown);
  box.set_delay(box.TextPageNumber, kArrivalDelay);
  add_camera_turn(box, "PsychicFriendGrumwald_Intro");
  box.add_page(line("IntroHello"), kUnknown);
  // The three pages above count as 1 to 3, so the numbered lines start at 4. The quota page stands
  // in for 9, which is why the second loop resumes at 10.
  for (int p = 4; p <= 8; ++p) say(box, "Intro" + std::to_string(p));
  if (global::SalvageQuota == 1)
    say(box, "IntroQuotaOne");
  else
    say(box, "IntroQuota", global::SalvageQuota);
  for (int p = 10; p <= 14; ++p) say(box, "Intro" + std::to_string(p));
  opened(box);
}

// An opening of plain guide pages: the first arrives late, the second turns the camera.
void plain_opening(oTextBox& box, const std::string& scene, const std::string& prefix, int pages) {
  arrive(box);
  say(box, prefix + "1");
  add_camera_turn(box, scene);
  for (int p = 2; p <= pages; ++p) say(box, prefix + std::to_string(p));
  opened(box);
}

void fourth(oTextBox& box) {
  const bool ultimate = has_been_ultimate() && currently_ultimate();
  arrive(box);
  say(box, ultimate ? "Fourth1Ultimate" : "Fourth1");
  add_camera_turn(box, "PsychicFriendGrumwald_4");
  say(box, "Fourth2");
  if (built_in_guard()) {
    const std::string g = std::to_string(global::Guard);
    box.add_page(line("FourthGuard" + g), guard_speaker());
    // The "b" line is optional, so it is looked for first: guard 2 speaks FourthGuard2, then
    // FourthGuard2b if the data has it.
    if (lines().has("FourthGuard" + g + "b")) box.add_page(line("FourthGuard" + g + "b"), guard_speaker());
  } else {
    guard_override(box, "psy_friend_grumwald_house");
  }
  say(box, "Fourth3");
  say(box, "Fourth4");
  if (ultimate) say(box, "Fourth5Warning");
  opened(box);
}

bool carries_scrap() {
  const auto& c = global::SalvagesCurrent;
  return std::any_of(c.begin(), c.end(), is_scrap_animatronic);
}

void offer_leave(oTextBox& box, const std::string& stay_link) {
  box.add_option("Leave", "PsychicFriendGrumwald_Quit");
  box.add_option("Stay", stay_link);
}

// The tests run from the most particular to the general. With a quota of 3 and no gift, two
// salvages with scrap among them get the ragged lines, two without scrap get LeaveMissingOne, and
// one gets LeaveMissingMany with 2. Three or more reach the offer, scrap or not.
void leave(oTextBox& box) {
  // The size is made an int so that the sums below are signed; with a quota of 0, quota - 1 is -1
  // and matches no count.
  const int have = static_cast<int>(global::SalvagesCurrent.size());
  const int quota = global::SalvageQuota;
  if (global::HasGift) {
    for (const char* l : {"LeaveGift1", "LeaveGift2", "LeaveGift3"}) say(box, l);
    return;
  }
  if (have == quota - 1 && carries_scrap()) {
    for (const char* l : {"LeaveRagged1", "LeaveRagged2", "LeaveRagged3"}) say(box, l);
    return;
  }
  if (have < quota) {
    const int missing = quota - have;
    say(box, missing == 1 ? "LeaveMissingOne" : "LeaveMissingMany", missing);
    say(box, "LeavePolicy");
    return;
  }
  say(box, "LeaveReady1");
  say(box, "LeaveReady2");
  offer_leave(box, "PsychicFriendGrumwald_Stay");
  // LeaveAlt offers the way out without checking gift or quota again, so the key may change only
  // here, after every test has passed.
  replace_text("PsychicFriendGrumwald_Leave", "PsychicFriendGrumwald_LeaveAlt");
}

void leave_alt(oTextBox& box) {
  say(box, "LeaveAlt");
  // "Default" opens no scene: staying just closes the box.
  offer_leave(box, "Default");
}

// Adds no pages itself and hands three steps to the visit ending. The mask is marked only if
// location_entry yields an index into SalvagedMasks, and the chasers stay in the maze until
// after_wipe.
void escape(oTextBox& box) {
  VisitEnding ending;
  ending.first = [](oTextBox&) {
    if (auto entry = location_entry("Escape", global::SalvagedMasks.size()))
      global::SalvagedMasks[*entry] = true;
  };
  ending.before_wipe = [](oTextBox&) { set_unlock_flag(anim::EndoChaser); };
  ending.after_wipe = [](oTextBox&) { rt::instance_destroy_all<oMazeEnemy>(); };
  add_visit_ending(box, "Escape", ending);
}

}  // namespace

void register_guide_scenes() {
  lines();
  register_scene("PsychicFriendGrumwald_Intro", intro);
  register_scene("PsychicFriendGrumwald_2",
                 [](oTextBox& b) { plain_opening(b, "PsychicFriendGrumwald_2", "Second", 6); });
  register_scene("PsychicFriendGrumwald_3",
                 [](oTextBox& b) { plain_opening(b, "PsychicFriendGrumwald_3", "Third", 4); });
  register_scene("PsychicFriendGrumwald_4", fourth);
  register_scene("PsychicFriendGrumwald_5",
                 [](oTextBox& b) { plain_opening(b, "PsychicFriendGrumwald_5", "Fifth", 6); });
  register_scene("PsychicFriendGrumwald_Leave", leave);
  register_scene("PsychicFriendGrumwald_LeaveAlt", leave_alt);
  register_scene("PsychicFriendGrumwald_Stay", [](oTextBox& b) { say(b, "Stay"); });
  // An ordinary departure passes no steps of its own, so unlike Escape it marks no mask here.
  register_scene("PsychicFriendGrumwald_Quit",
                 [](oTextBox& b) { add_visit_ending(b, "PsychicFriendGrumwald_Quit"); });
  register_scene("Escape", escape);
}

}  // namespace game
