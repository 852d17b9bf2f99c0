// The opening's springs, clocks, subtitles and tables.
#include "bosses/salvage/opener_kit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "dialogue/subtitles/subtitle_display.h"
#include "foundation/compositing.h"
#include "foundation/tables.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"

namespace game::salvage {

namespace {

// Half of 1/60 s, about 0.0083. It is the tolerance both clock tests use, so drift from adding up
// steps cannot make them miss a time.
constexpr double kHalfStep = kSceneStep / 2;
constexpr double kSubtitleX = 320, kSubtitleBottom = 300;
const char* const kChannelNames[kPoseChannels] = {"body_y", "body_angle", "head_y", "head_angle"};

// The function-local static loads the file on the first call, and later calls hand back the same
// rows.
const tables::Registry<MarritCue>& cues() {
  static const tables::Registry<MarritCue> rows = tables::load_shipped<MarritCue>(
      "src/bosses/salvage/data/opener_cues.json",
      [](tables::File & f, tables::Registry<MarritCue> & r) -> const auto& {
        // Starts far below any real time so the first row passes. Equal times pass too, since only
        // a smaller time than the row before is reported.
        double last = -1e9;
        return r.fill(f, [&](tables::Row& row) {
          MarritCue c;
          c.time = row.number("time");
          c.pose = row.integer("pose", 0, kMarritPoses - 1);
          if (c.time < last) row.problem("time", "cues stand in the order of their times");
          last = c.time;
          return c;
        });
      });
  return rows;
}

std::optional<double> optional_number(tables::Row& row, const std::string& field) {
  if (!row.has(field.c_str())) return std::nullopt;
  return row.number(field.c_str());
}

PoseStep read_step(tables::Row& row) {
  PoseStep s;
  s.next = row.number("next");
  // A field that is present but false counts the same as an absent one.
  const bool nod = row.has("nod") && row.flag("nod"), rise = row.has("rise") && row.flag("rise");
  if (nod && rise) row.problem("rise", "a step nods or rises, not both");
  s.motion = nod ? 1 : rise ? -1 : 0;
  if (row.has("head_image")) s.head_image = row.integer("head_image", -3, 3);
  if (row.has("body_image")) s.body_image = row.integer("body_image", -1, 1);
  for (int c = 0; c < kPoseChannels; ++c) {
    const std::string n = kChannelNames[c];
    // Field names are joined from channel and part, as in "head_y_kick". A missing field stays
    // empty, which is different from a written 0.
    ChannelChange& ch = s.channels[static_cast<size_t>(c)];
    ch.to = optional_number(row, n + "_to");
    ch.snap = optional_number(row, n + "_snap");
    ch.bounce = optional_number(row, n + "_bounce");
    ch.kick = optional_number(row, n + "_kick");
    ch.times = optional_number(row, n + "_times");
  }
  // "Open1/2" passes. "Open1" and "Open1/" are reported, and so is "Open1/2/3", because everything
  // after the first slash must be digits.
  const std::string& key = row.key();
  const size_t slash = key.find('/');
  if (slash == std::string::npos || slash + 1 >= key.size() ||
      !std::all_of(key.begin() + static_cast<long>(slash) + 1, key.end(),
                   [](char c) { return std::isdigit(c); }))
    row.problem("key", "a step's key is its table, \"/\" and its number");
  return s;
}

const tables::Registry<PoseStep>& steps() {
  static const tables::Registry<PoseStep> rows =
      tables::load_keyed<PoseStep>("src/bosses/salvage/data/opener_poses.json", read_step);
  return rows;
}

const tables::Registry<std::string>& nicknames() {
  static const tables::Registry<std::string> rows =
      tables::load_keyed<std::string>("src/bosses/salvage/data/opener_nicknames.json", [](tables::Row& row) {
        const std::string& key = row.key();
        // Lookups are lowered first, so a key with a capital could never be found.
        if (std::any_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c); }))
          row.problem("key", "a nickname is written in lower case, as it is matched");
        return row.text("clip");
      });
  return rows;
}

std::string lower(std::string s) {
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool reached(double clock, double t) {
  return clock > t - kHalfStep;
}

// Unlike reached, which stays true afterwards, this holds for one step: at t = 0.5 step 30
// matches, while 29 and 31 are 0.0167 away.
bool at_time(double clock, double t) {
  return std::abs(clock - t) < kHalfStep;
}

// The caller adds the result to the value itself. With v 0, s 2, target 0.5, snap 0.33 and bounce
// 0.25 it gives 2 + 0.25 * (0.165 - 2) = 1.54125.
double spring_speed(double v, double s, double target, double snap, double bounce) {
  return s + bounce * (snap * (target - v) - s);
}

void draw_scene_subtitle(const std::string& text) {
  if (text.empty()) return;
  set_target_to_ui();
  draw_outlined_subtitle(text, SubtitleOutline::kThin, kSubtitleX, kSubtitleBottom, rt::fa_bottom);
  rt::surface_reset_target();
}

const std::vector<MarritCue>& marrit_cues() {
  return cues().records();
}

const PoseStep* pose_step(const std::string& table, int step) {
  return steps().find(table + "/" + std::to_string(step));
}

// Rows 1, 2 and 4 count as 2, and an unknown table as 0.
int pose_step_count(const std::string& table) {
  int n = 0;
  while (pose_step(table, n + 1)) ++n;
  return n;
}

std::string nickname_greeting(const std::string& nickname) {
  const std::string* clip = nicknames().find(lower(nickname));
  return clip ? *clip : "";
}

// Calling each accessor once forces its load now instead of at first use during the scene.
void load_opener_tables() {
  cues();
  steps();
  nicknames();
}

}  // namespace game::salvage
