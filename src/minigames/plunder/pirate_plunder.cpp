// A frame of Diziru Zirediv and of AVOID!, in the order the walk needs: the start, the pause, the step
// asked for and taken, the sea and the creature's eyes, the tentacles, the strike, the walk, the bank,
// the treasure, the walker, the texts, the clocks and the strike's countdown.
#include "minigames/plunder/pirate_plunder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr const char* kTentaclesPath = "src/minigames/data/plunder_tentacles.json";
// Counts of frames, except the last, which is the banked total a life must reach for the trophy.
constexpr int kRequestFrames = 20, kPlunderLength = 20, kDeathFrames = 120, kTrophyCoins = 80;
constexpr double kStrikeReach = 12, kLanded = 0.5, kStrikePose = 4, kCycle = 8;
// The walk: 50 / (coins x 8/5 + 10) path units a frame.
constexpr double kWalkPace = 50, kCoinWeight = 8.0 / 5.0, kUnladen = 10;
// The path turns from the left side's descent to the walk along the shore at this position.
constexpr double kCorner = 112, kPathX = 24, kPathTop = 24, kShoreX = 88, kShoreY = 136, kShoreDrop = 64;
// The view scrolls down by 32 once he is past this far along.
constexpr double kScrollFrom = 32, kScrolled = -32, kScrollEase = 5;
constexpr double kKillShake = 2, kShakeFade = 0.95;
// The tentacles' sheet, five poses a tentacle, and where it is drawn.
constexpr int kPoses = 5;
constexpr double kTentacleY = 32;
// The creature's eyes and how far its pupils look.
constexpr double kEyes[2][2] = {{108, 69}, {129, 76}};
constexpr double kLook = 8, kPupil = 1;
constexpr int kWaveFrames = 15;
// The arcade game's tentacles start at these cycle frames, at speeds drawn from the first range; each
// new cycle draws its speed from the second.
constexpr double kStartFrames[kTentacles] = {0, 3.5, 1.25, 1};
constexpr double kStartSpeedLow = 1, kStartSpeedHigh = 1.2, kSpeedLow = 1.25, kSpeedHigh = 2;

const rt::SpriteRef sPiP_Background{"sPiP_Background"};
const rt::SpriteRef sPiP_Tentacles{"sPiP_Tentacles"};
const rt::SpriteRef sPiP_Skarvo{"sPiP_Skarvo"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxTally{"sfxTally"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

// One level's row of the JSON table; each pair is a start frame and a speed in cycle frames a
// second.
struct TentacleRow {
  int level = 0;
  std::vector<std::pair<double, double>> tentacles;
};

// The table is read on the first call and kept in a static, so later calls cost only a lookup.
const tables::Registry<TentacleRow>& tentacle_rows() {
  static const tables::Registry<TentacleRow> r =
      tables::load_rows<TentacleRow>(kTentaclesPath, [](tables::Row& row) {
        TentacleRow t;
        t.level = row.integer("level", 0, 2);
        nlohmann::json list = row.list("tentacles");
        for (const nlohmann::json& pair : list) {
          // The shape is tested before the values, because the later tests index the pair and read
          // its numbers. A start frame of 8 or more would lie outside the cycle that the pose sum
          // in tentacles() relies on.
          if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number() ||
              pair[0].get<double>() < 0 || pair[0].get<double>() >= kCycle || pair[1].get<double>() < 0) {
            row.problem("tentacles", "pairs of a start frame from 0 to below 8 and a speed of 0 or more");
            continue;
          }
          t.tentacles.emplace_back(pair[0].get<double>(), pair[1].get<double>());
        }
        // Bad pairs were skipped above, so the count is settled here: with three good pairs a
        // fourth of (0, 2) is added, and a fifth pair is cut. Callers index four entries without
        // checking.
        if (t.tentacles.size() != kTentacles) {
          row.problem("tentacles", "four pairs");
          t.tentacles.resize(kTentacles, {0, 2});
        }
        return t;
      });
  return r;
}

}  // namespace

// Called at registration, so the table is read then and not in the middle of a turn.
void load_plunder_tentacles() {
  tentacle_rows();
}

std::vector<std::pair<double, double>> plunder_tentacles(int level) {
  for (const TentacleRow& t : tentacle_rows().records())
    if (t.level == level) return t.tentacles;
  // A level with no row still gets four usable pairs.
  return std::vector<std::pair<double, double>>(kTentacles, {0, 2});
}

// The two pieces meet at the corner: 112 gives (24, 136) from the first, and the second starts
// from the same point. At the treasure, 192, the point is (104, about 162.7). The division only
// runs for positions above 112, so never by zero.
std::pair<double, double> plunder_screen_point(double position) {
  if (position <= kCorner) return {kPathX, kPathTop + position};
  return {position - kShoreX, kShoreY + (1 - kCorner / position) * kShoreDrop};
}

// ---- oMinigame_PiratePlunder ----

void oMinigame_PiratePlunder::on_create() {
  // The first frame makes a screen of its own.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
}

// Runs inside the first draw and again after each death. Coins still carried are lost here, while
// banked ones were already paid out coin by coin in bank().
void oMinigame_PiratePlunder::set_up() {
  CamYOffset = 0;
  Frame = 0;
  for (int t = 0; t < kTentacles; ++t) {
    // The second tentacle starts at 3.5, so at speed 1 it reaches its striking frame, 4, after 30
    // frames.
    TentacleFrame[static_cast<size_t>(t)] = kStartFrames[t];
    TentacleSpeed[static_cast<size_t>(t)] = rt::random_range(kStartSpeedLow, kStartSpeedHigh);
  }
  SkarvoPosition = 0;
  SkarvoX = SkarvoY = 0;
  CurrentPosition = 0;
  Money = TotalMoney = 0;
  PlunderTimer = 0;
  AtStop = true;
  MovementDirection = 1;
  BufferInput = BufferTimer = 0;
  KillShake = 0;
  Dead = false;
  DeathFrames = 0;
  CurStep = 0;
  Paused = false;
}

double oMinigame_PiratePlunder::tentacle_step(int t) const {
  // At 60 frames a second, speed 1 takes 480 frames for a cycle of 8 and holds the striking frame
  // for 60 of them; speed 2 halves both.
  return TentacleSpeed[static_cast<size_t>(t)] / 60;
}

double oMinigame_PiratePlunder::wrapped_speed(int) const {
  return rt::random_range(kSpeedLow, kSpeedHigh);
}

// Keeps a click alive for a short while, so one made just before he lands still counts. A newer
// click replaces the older one.
void oMinigame_PiratePlunder::take_request() {
  if (rt::mouse_check_button_pressed(rt::mb::left) && !Dead && !Paused) {
    BufferInput = rt::mouse_gui_x() > kUiWidth / 2.0 ? 1 : -1;
    BufferTimer = kRequestFrames;
  }
  // AtStop is the value walk() left in the previous frame. A running PlunderTimer holds him at the
  // treasure until the coin is taken. The new stop may be -1 or 5 here; on_draw clamps it before
  // it is used as an index.
  if (AtStop && PlunderTimer == 0 && BufferInput != 0) {
    CurrentPosition += BufferInput;
    MovementDirection = BufferInput;
    BufferInput = BufferTimer = 0;
  } else if (BufferTimer > 0 && --BufferTimer == 0) {
    BufferInput = 0;
  }
}

void oMinigame_PiratePlunder::draw_background() const {
  rt::draw_sprite(sPiP_Background, std::floor(Frame / static_cast<double>(kWaveFrames)), 0, CamYOffset);
  rt::draw_set_colour(kHandheldLightest);
  for (const auto& eye : kEyes) {
    // The eyes are drawn before walk(), so they follow his point of the frame before. The test on
    // d avoids dividing by zero when he stands exactly on an eye.
    const double dx = SkarvoX - eye[0], dy = SkarvoY - eye[1], d = std::hypot(dx, dy);
    const double px = d > 0 ? eye[0] + dx / d * kLook : eye[0], py = d > 0 ? eye[1] + dy / d * kLook : eye[1];
    rt::draw_circle(std::round(px), std::round(py) + CamYOffset, kPupil, false);
  }
  rt::draw_set_colour(rt::c_white);
}

void oMinigame_PiratePlunder::tentacles() {
  for (int t = 0; t < kTentacles; ++t) {
    double& f = TentacleFrame[static_cast<size_t>(t)];
    // The pose runs down and up again: cycle frames 0 to 7 give 4, 3, 2, 1, 0, 1, 2, 3. It stays
    // within the five poses only while the cycle frame is from 0 to below 8.
    const int pose = std::abs(static_cast<int>(kStrikePose) - static_cast<int>(std::floor(f)));
    rt::draw_sprite(sPiP_Tentacles, pose + kPoses * t, 0, CamYOffset + kTentacleY);
    if (Dead || Paused) continue;
    f += tentacle_step(t);
    // The overshoot is dropped, not carried over, and the speed changes only here, so a cycle
    // keeps one speed from start to end.
    if (f >= kCycle) {
      f = 0;
      TentacleSpeed[static_cast<size_t>(t)] = wrapped_speed(t);
    }
  }
}

// Runs after the tentacles have moved and before he walks, so it tests the new cycle frames
// against where he stood at the end of the last frame. Setting Dead here already stops this
// frame's walk and plunder.
void oMinigame_PiratePlunder::strike() {
  if (Dead) return;
  for (int t = 0; t < kTentacles; ++t) {
    if (std::floor(TentacleFrame[static_cast<size_t>(t)]) != kStrikePose) continue;
    // Tentacle t guards stop t + 1, so the bank has none and the last one guards the treasure. The
    // first, at 48, hits positions above 36 and below 60.
    if (std::abs(SkarvoPosition - kPlunderStops[t + 1]) >= kStrikeReach) continue;
    Dead = true;
    DeathFrames = kDeathFrames;
    KillShake = kKillShake;
    play(sfxBitFail);
    struck();
    // One strike is enough: leaving here keeps struck() to a single call a life.
    return;
  }
}

void oMinigame_PiratePlunder::walk(double target) {
  // Measured before the move, so the frame in which he lands still counts as walking, and banking
  // or plundering starts one frame later.
  AtStop = std::abs(SkarvoPosition - target) < kLanded;
  // With no coins the step is 50 / 10 = 5 units, with 10 coins 50 / 26, about 1.9, and with 25
  // coins exactly 1.
  const double step = kWalkPace / (Money * kCoinWeight + kUnladen) * walk_factor();
  const double left = target - SkarvoPosition;
  // The last, shorter step snaps onto the stop, which prevents swinging back and forth around it.
  // draw_walker() needs this too, since it compares the position with the target for equality.
  if (std::abs(left) < step)
    SkarvoPosition = target;
  else if (!Dead && !Paused)
    SkarvoPosition += left > 0 ? step : -step;
  std::tie(SkarvoX, SkarvoY) = plunder_screen_point(SkarvoPosition);
}

// Moves one coin a frame: 3 coins take 3 frames and pay 3 tokens. The first two are added silently
// with a tally sound, the last through add_tokens(). The trophy is checked only on that last coin,
// against everything banked this life.
void oMinigame_PiratePlunder::bank() {
  if (CurrentPosition != kBankStop || !AtStop || Money <= 0) return;
  --Money;
  ++TotalMoney;
  count_game_tokens(minigame::DiziruZirediv, 1);
  if (Money == 0) {
    add_tokens(1);
    if (TotalMoney >= kTrophyCoins) get_trophy(Trophy::DiziruZiredivScore);
  } else {
    add_tokens_silently(1);
    play(sfxTally);
  }
  raise_score(global::HiScores, minigame::DiziruZirediv, TotalMoney);
  raise_score(global::HiScoresOverall, minigame::DiziruZirediv, TotalMoney);
}

void oMinigame_PiratePlunder::plunder() {
  if (CurrentPosition != kTreasureStop || !AtStop || Dead || PlunderTimer != 0) return;
  // The button is tested as held, not pressed, so holding it takes a coin every 20 frames, each
  // one slowing the walk back.
  if (!rt::mouse_check_button(rt::mb::right)) return;
  ++Money;
  PlunderTimer = kPlunderLength;
  play(sfxBitPlace);
}

void oMinigame_PiratePlunder::draw_walker(double target) {
  int frame = 0;
  if (SkarvoPosition != target) {
    const int step = static_cast<int>(std::floor(SkarvoPosition / 8)) % 2;
    // The crunch plays only on the change from picture 0 to 1, once every 16 path units. CurStep
    // is left alone while he stands.
    if (step == 1 && CurStep == 0) play(sfxBitCrunch);
    CurStep = step;
    frame = step;
  }
  // Later choices override earlier ones: climbing shifts the pair by 2, plundering replaces it,
  // and being struck replaces everything. Standing at the stop at 48 also shows a climbing
  // picture.
  if (SkarvoPosition > 0 && SkarvoPosition < kCorner) frame += 2;
  if (PlunderTimer > 0) frame = 4 + (PlunderTimer / 10) % 2;
  if (Dead) frame = 6;
  skarvo_frame_ = frame;
  rt::draw_sprite_ext(sPiP_Skarvo, frame, SkarvoX + std::round(KillShake), SkarvoY + CamYOffset,
                      MovementDirection, 1, 0, rt::c_white, 1);
}

void oMinigame_PiratePlunder::draw_texts() const {
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  // Both texts scroll with the view: the carried count moves from 167 to 135, and the banked total
  // from 2 to -30, off the top.
  draw_handheld_text(2, 167 + CamYOffset, "G:" + std::to_string(Money), kHandheldDarkest);
  rt::draw_set_halign(rt::fa_right);
  draw_handheld_text(158, 2 + CamYOffset, "T: " + std::to_string(TotalMoney), kHandheldDarkest);
  rt::draw_set_halign(rt::fa_left);
}

void oMinigame_PiratePlunder::clocks() {
  if (Paused) {
    draw_pause_bar();
  } else {
    ++Frame;
    PlunderTimer = std::max(PlunderTimer - 1, 0);
    // Flips and shrinks on every other frame: 2, -1.9, 1.805 and so on. The drawing rounds it, so
    // the shake ends once it falls below a half.
    if (Frame % 2 != 0) KillShake *= -kShakeFade;
    const double goal = SkarvoPosition <= kScrollFrom ? 0 : kScrolled;
    // Covers a fifth of the remaining way each frame: from 0 towards -32 it goes to -6.4, then
    // -11.52.
    CamYOffset += (goal - CamYOffset) / kScrollEase;
  }
  // Outside the pause test, so a death runs out even while paused. The fresh deal waits for the
  // next draw, where Initialize is read.
  DeathFrames = std::max(DeathFrames - 1, 0);
  if (Dead && DeathFrames == 0) Initialize = true;
}

void oMinigame_PiratePlunder::on_draw() {
  draw_on_minigame_screen([this] {
    if (Initialize) {
      set_up();
      Initialize = false;
    }
    // The office can only set the pause; it does not lift it again when it lets go.
    if (office_pauses_minigames())
      Paused = true;
    else if (toggles_pause() && input_check_pressed(slot::Confirm))
      Paused = !Paused;
    take_request();
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    draw_background();
    tentacles();
    // Must come after take_request() and before the lookup below, as a step past either end would
    // index outside the five stops.
    CurrentPosition = std::clamp(CurrentPosition, first_stop(), kTreasureStop);
    const double target = kPlunderStops[CurrentPosition];
    strike();
    walk(target);
    bank();
    plunder();
    draw_walker(target);
    draw_texts();
    clocks();
  });
}

// ---- oMicrogame_PiratePlunder ----

void oMicrogame_PiratePlunder::on_create() {
  // The turn has to begin before the first draw, because set_up() asks it for the level.
  turn_.begin(object_name());
  oMinigame_PiratePlunder::on_create();
}

void oMicrogame_PiratePlunder::set_up() {
  oMinigame_PiratePlunder::set_up();
  // Overwrites what the base just reset. The screen point is worked out here as well, since the
  // eyes are drawn before walk() would set it, and they would look towards (0, 0) for a frame.
  SkarvoPosition = kPlunderStops[2];
  CurrentPosition = 2;
  std::tie(SkarvoX, SkarvoY) = plunder_screen_point(SkarvoPosition);
  std::vector<std::pair<double, double>> pairs = plunder_tentacles(turn_.level());
  // Shuffling whole pairs keeps each start frame with its speed; only the stop they guard changes.
  rt::shuffle(pairs);
  for (int t = 0; t < kTentacles; ++t) {
    TentacleFrame[static_cast<size_t>(t)] = pairs[static_cast<size_t>(t)].first;
    TentacleSpeed[static_cast<size_t>(t)] = pairs[static_cast<size_t>(t)].second;
  }
}

double oMicrogame_PiratePlunder::tentacle_step(int t) const {
  // The chain's speed scales the cycle here and the walk in walk_factor(), so both quicken by the
  // same factor.
  return pace::speed() * TentacleSpeed[static_cast<size_t>(t)] / 60;
}

double oMicrogame_PiratePlunder::wrapped_speed(int t) const {
  // Returning the current speed keeps the level's value through every wrap, where the base would
  // draw a new one.
  return TentacleSpeed[static_cast<size_t>(t)];
}

double oMicrogame_PiratePlunder::walk_factor() const {
  return pace::speed();
}

void oMicrogame_PiratePlunder::struck() {
  turn_.decide(false);
}

void register_pirate_plunder() {
  load_plunder_tentacles();
  rt::register_type<oMinigame_PiratePlunder>();
  rt::register_type<oMicrogame_PiratePlunder>();
}

}  // namespace game
