// What the three parts of the salvage fight's opening share: the springs their figures move by, the tests
// of their clocks, the subtitles of the boss scenes, and the tables read from data/: Marrit's pose cues,
// the boss's pose steps for each clip he speaks, and the nicknames he greets a guard by.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game::salvage {

// One step of a clock counted in seconds.
constexpr double kSceneStep = 1.0 / 60;
// True once a clock stepped by kSceneStep has reached t (half a step's tolerance for the sums of steps).
bool reached(double clock, double t);
// True when the clock stands at t on this step.
bool at_time(double clock, double t);

// A spring's speed after one step toward its target: s + bounce * (snap * (target - v) - s).
double spring_speed(double v, double s, double target, double snap, double bounce);

// Draws a line of a boss scene's subtitles into the UI surface: centred on x 320 with its bottom on
// y 300, wrapped at 400 pixels with 15 between lines, white over a one-pixel black outline. Nothing for
// an empty text.
void draw_scene_subtitle(const std::string& text);

// ---- Marrit's cues ----

// One cue of her timeline: once her clock reaches time, the pose frame she takes.
struct MarritCue {
  double time = 0;
  int pose = 0;
};
// The cues in order; the first is the pose she stands in from the start.
const std::vector<MarritCue>& marrit_cues();
// Her sprite's pose frames.
constexpr int kMarritPoses = 9;

// ---- The boss's pose steps ----

// The four springs of the boss's figure.
enum PoseChannel { kBodyY, kBodyAngle, kHeadY, kHeadAngle, kPoseChannels };
// What a step does to one spring; each part is left alone when absent.
struct ChannelChange {
  std::optional<double> to, snap, bounce, kick, times;  // times: the target multiplied
};
// One step of a clip's pose table.
struct PoseStep {
  double next = 99;  // the track position the following step waits for
  int motion = 0;    // 1 a nod (kicks down), -1 a rise (kicks up), 0 neither
  std::optional<int> head_image, body_image;
  std::array<ChannelChange, kPoseChannels> channels{};
};
// A nod's and a rise's kicks of the body's and the head's height.
constexpr double kNodBody = 2, kNodHead = 4;
// Step n (from 1) of a clip's table ("Open1" to "Open5", "Open2_Kasimo", "Open3_Kasimo"), or null.
const PoseStep* pose_step(const std::string& table, int step);
// The number of steps of a table: its rows numbered from 1 with no gap.
int pose_step_count(const std::string& table);

// ---- Nicknames ----

// The greeting clip for a guard's nickname, matched on its lower-case letters; "" when none matches.
std::string nickname_greeting(const std::string& nickname);

// Reads the three tables (once; the registration calls it).
void load_opener_tables();

}  // namespace game::salvage
