// Jollock Tobbin's cue and its strike, its line lists and its picture on the hall camera.
#include "roster/door_attackers/jollock_tobbin.h"

#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kLinesPath = "src/roster/door_attackers/data/jollock_tobbin_lines.json";

const rt::SoundRef sfxBlock{"sfxBlock"};
const rt::SpriteRef sJollockTobbin{"sJollockTobbin"};

constexpr double kVoiceX = 400;
// The picture's depth on the left hall's camera and on the right one's.
constexpr double kLeftDepth = 20, kRightDepth = 12;

// Reads the four line lists by row key. A row without clips or a missing key is reported as a
// problem of the file.
JollockTobbinLines read_lines() {
  JollockTobbinLines lines;
  auto read = [](tables::Row& row) {
    std::vector<std::string> clips = row.texts("clips");
    if (clips.empty()) row.problem("clips", "at least one clip");
    return clips;
  };
  tables::Registry<std::vector<std::string>> lists = tables::load_shipped<std::vector<std::string>>(
      kLinesPath, [&](tables::File & f, tables::Registry<std::vector<std::string>> & r) -> const auto& {
        r.fill_keyed(f, read);
        for (const char* key : {"call", "strike", "feint", "blocked"})
          if (!r.find(key)) f.problem(std::string("no row \"") + key + "\"");
        return f.finish();
      });
  // A key that was not found gives an empty list, which say() answers with -1 and no sound.
  auto list = [&](const char* key) {
    const std::vector<std::string>* found = lists.find(key);
    return found ? *found : std::vector<std::string>{};
  };
  lines.call = list("call");
  lines.strike = list("strike");
  lines.feint = list("feint");
  lines.blocked = list("blocked");
  return lines;
}

// One line of a list, played with reverb from a side; -1 when the list is empty or the clip is missing.
rt::SoundId say(const std::vector<std::string>& list, int side, double gain) {
  if (list.empty()) return -1;
  rt::SoundId clip = rt::audio_get_index(rt::choose(list));
  if (clip < 0) return -1;
  return reverb_sound(clip, kVoiceX * side, 0, false, gain);
}

}  // namespace

const JollockTobbinLines& jollock_tobbin_lines() {
  static const JollockTobbinLines lines = read_lines();
  return lines;
}

// Calling this early does the file read and its checks then; otherwise they happen at the first
// tick with a level above 0.
void load_jollock_tobbin_lines() {
  jollock_tobbin_lines();
}

// Side starts at -1 because the field default 0 stands for the front, which has no hall.
void oJollockTobbin::reset() {
  draw_random_value(0.8, 1.2);
  Side = -1;
}

// Ends a failed strike and starts the next wait. The block sound comes from the door that was
// tested (ActualSide), while the voice and the camera fuzz stay on the side that was shown (Side).
void oJollockTobbin::blocked() {
  simple_sound(sfxBlock, kVoiceX * ActualSide, 0, false, 1);
  say(jollock_tobbin_lines().blocked, Side, 1);
  block_tokens();
  Frame = 0;
  Mode = jollock_mode::kWaiting;
  draw_random_value(0.8, 1.2);
  fuzz_up(hall_camera(Side));
}

void oJollockTobbin::tick() {
  // At level 0 the counter and the mode stand still, so a level raised later resumes from the same
  // state.
  if (AI <= 0) return;
  const JollockTobbinLines& lines = jollock_tobbin_lines();
  if (Mode == jollock_mode::kWaiting) {
    if (Frame >= wait_time()) {
      // The two sides are drawn separately: with Side -1 and ActualSide 1, the call and the
      // picture are on the left while the right door is the one tested.
      Side = random_sign();
      ActualSide = random_sign();
      say(lines.call, Side, 0.5);
      fuzz_up(hall_camera(Side));
      Frame = 0;
      Mode = jollock_mode::kHallway;
    }
  } else if (Mode == jollock_mode::kHallway) {
    if (Frame >= hallway_time()) {
      // The clip's handle is kept because the strike is decided only once this line has stopped
      // playing.
      VoiceClip = say(feint() ? lines.feint : lines.strike, Side, 1);
      Frame = 0;
      Mode = jollock_mode::kAttacking;
    }
  } else if (Mode == jollock_mode::kAttacking && !rt::audio_is_playing(VoiceClip)) {
    // With both doors shut (and no laser doors) it waits for one of them to open.
    bool lasers = rt::instance_exists<oLaserDoor>();
    // An open door on ActualSide is tested first, so it means an attack whatever the other door or
    // the lasers do.
    if (!door_closed(ActualSide)) {
      attack_as(feint() ? anim::Pippit : anim::JollockTobbin, ActualSide);
      return;
    }
    if (!door_closed(-ActualSide) || lasers) blocked();
  }
  // Counts seconds in steps of 1/60. It also runs after blocked(), so the new wait starts at 1/60.
  Frame += 1.0 / 60;
}

// Gives -1 when nothing is to be drawn. Otherwise the left hall has frames 0 and 1, the right 2
// and 3, and feint() picks the odd one, painted without the puppet: Side 1 with a feint gives 1 +
// 1 + 1 = 3.
int oJollockTobbin::hall_frame() const {
  if (AI <= 0 || (Mode != jollock_mode::kHallway && Mode != jollock_mode::kAttacking)) return -1;
  return 1 + Side + (feint() ? 1 : 0);
}

void oJollockTobbin::draw_art() {
  int frame = hall_frame();
  if (frame < 0 || global::Cam != hall_camera(Side)) return;
  depth = Side < 0 ? kLeftDepth : kRightDepth;
  rt::draw_sprite(sJollockTobbin, frame, global::CamX, global::CamY);
}

}  // namespace game
