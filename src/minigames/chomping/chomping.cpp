// A frame of Chomping With Vimsy and of EAT!, in the order the throws need: the pause, the mouth, the
// drawing, the records, then the throws flown, eaten or dropped, a launch, and the clocks.
#include "minigames/chomping/chomping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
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

// Runs a throwing game from its draw: on_draw settles the pause and the mouth, draws, raises the
// records, then flies the throws in ProjectileArray and launches new ones. fly_projectiles reports
// each missed or eaten throw through virtual methods, which the microgame overrides to decide its
// turn. The state of an attempt is built by set_up, which runs inside a draw when Initialize is
// set, so on_create alone leaves no attempt ready. Each launch takes its kind from the shuffled
// bag in BombOrd and keeps the Speed of that moment for its whole flight.
constexpr const char* kBagsPath = "src/minigames/data/chomping_bags.json";
constexpr double kFrame = 1.0 / 60;
constexpr double kArcTop = 80, kArcEnd = 112;
constexpr int kArcLow = 40, kArcHigh = 100;
// Frames between throws at speed 1: at least 30, less a random start of up to 10.
constexpr double kLaunchFrames = 30, kLaunchJitter = 10;
constexpr double kRestartAfter = 3, kShake = 4, kShakeFade = 0.95;
constexpr double kVimsyX = 96, kVimsyY = 48, kShadow = 4;
constexpr int kBombsEvery = 50, kComboStep = 5, kTrophyCombo = 150;
// EAT!'s throws per attempt and its launch speed at speed 1; an eaten bomb leaves this many seconds.
constexpr int kMicroThrows = 10;
constexpr double kMicroLaunch = 1.25, kBombSeconds = 2;

const rt::SpriteRef sCFF_Background{"sCFF_Background"};
const rt::SpriteRef sCFF_Vimsy{"sCFF_Vimsy"};
const rt::SpriteRef sCFF_Projectiles{"sCFF_Projectiles"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

struct Bag {
  std::string object;
  int level = 0;
  std::vector<int> bag;
};

// The table is read on the first call and kept from then on. A row with an empty bag is reported
// and given one pizza, so there is still something to throw.
const tables::Registry<Bag>& bags() {
  static const tables::Registry<Bag> r = tables::load_rows<Bag>(kBagsPath, [](tables::Row& row) {
    Bag b;
    b.object = row.text("object");
    b.level = row.integer("level", 0, 2);
    b.bag = row.ids("bag", 2);
    if (b.bag.empty()) {
      row.problem("bag", "at least one throw");
      b.bag = {0};
    }
    return b;
  });
  return r;
}

// True when a number of frames counted in seconds, times 60, is an odd whole number.
bool odd_frame(double seconds) {
  // Frame is a running sum of fractions, so it may miss a whole frame by a rounding error. The
  // margin lets about 0.05 seconds count as frame 3, which is odd, while 0.06 seconds (3.6 frames)
  // fails.
  double frames = seconds * 60, whole = std::round(frames);
  return std::abs(frames - whole) < 1e-6 && static_cast<long long>(whole) % 2 != 0;
}

}  // namespace

Projectile projectile(int is_bomb, int arc_height, double speed) {
  return {is_bomb, arc_height, speed, 0};
}

// A parabola that crosses height 80 at x 0 and x 112, with y growing downwards. At x 56 an
// ArcHeight of 40 gives -3136 / 40 + 80 = 1.6 and one of 100 gives 48.64. Past 112 the first term
// turns positive and the throw drops towards kFallenY. A height of 0 counts as 1, so the division
// holds.
double arc_y(const Projectile& p) {
  double h = p.ArcHeight != 0 ? p.ArcHeight : 1;
  return p.XPosition * (p.XPosition - kArcEnd) / h + kArcTop;
}

void load_chomping_bags() {
  bags();
}

// The first row of the object stands until a row with the right level replaces it, so a game with
// a single row gets it at any level. An unknown object gets four pizzas and a bomb. The result is
// a copy, which the caller may shuffle and shorten.
std::vector<int> chomping_bag(const std::string& object, int level) {
  const Bag* best = nullptr;
  for (const Bag& b : bags().records())
    if (b.object == object && (!best || b.level == level)) best = &b;
  return best ? best->bag : std::vector<int>{0, 0, 0, 0, 1};
}

// ---- oMinigame_VimsysFeedingFrenzy ----

void oMinigame_VimsysFeedingFrenzy::on_create() {
  // The first frame makes a screen of its own.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
}

// Paused is left alone, so an attempt restarted after a bomb runs on without a new pause.
void oMinigame_VimsysFeedingFrenzy::set_up() {
  Frame = 0;
  SpawnTimer = 0;
  ProjectileArray.clear();
  Speed = 1;
  Score = 0;
  Combo = 0;
  Dead = false;
  ProjNum = 0;
  EatAnim = 0;
  KillShake = 0;
  BombOrd = chomping_bag(object_name(), 0);
  DeathFrames = 0;
}

double oMinigame_VimsysFeedingFrenzy::launch_speed() const {
  return 1 + Score / 100.0;
}

double oMinigame_VimsysFeedingFrenzy::frame_seconds() const {
  return kFrame;
}

bool oMinigame_VimsysFeedingFrenzy::pizza_missed() {
  Combo = 0;
  return false;
}

// This empties the array that fly_projectiles is walking, so that loop must stop afterwards: it
// returns after bomb_eaten, and after pizza_missed when that gives true.
void oMinigame_VimsysFeedingFrenzy::blow_up() {
  Dead = true;
  clear_projectiles();
  KillShake = kShake;
  play(sfxBitExplosion);
}

void oMinigame_VimsysFeedingFrenzy::bomb_eaten() {
  blow_up();
}

void oMinigame_VimsysFeedingFrenzy::pizza_eaten() {
  ++Score;
  ++Combo;
  EatAnim = 1;
  play(sfxBitCrunch);
  if (Combo % kComboStep == 0) {
    // One token for each fifty of the combo begun, up to 10: a combo of 50 pays 1, 55 pays 2, and
    // 455 or more pays 10.
    int pay = std::min(static_cast<int>(std::ceil(Combo / 50.0)), 10);
    add_tokens(pay);
    count_game_tokens(minigame::ChompingWithVimsy, pay);
  }
  // Every fiftieth point takes one entry out, the first unless it is a bomb, else the second. A
  // bag of four pizzas and a bomb shrinks to one of each by 150 points, and a bag of two is left
  // as it is.
  if (Score % kBombsEvery == 0 && BombOrd.size() > 2)
    BombOrd.erase(BombOrd.begin() + (BombOrd[0] == 1 ? 1 : 0));
  if (Combo == kTrophyCombo) get_trophy(Trophy::ChompingCombo);
}

void oMinigame_VimsysFeedingFrenzy::draw_texts() const {
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  draw_handheld_text(2, 2, "Score:" + std::to_string(Score), kHandheldDarkest);
  rt::draw_set_halign(rt::fa_right);
  draw_handheld_text(158, 2, "Combo:" + std::to_string(Combo), kHandheldDarkest);
  rt::draw_set_halign(rt::fa_left);
}

void oMinigame_VimsysFeedingFrenzy::record_score() {
  raise_score(global::HiScores, minigame::ChompingWithVimsy, Score);
  raise_score(global::HiScoresOverall, minigame::ChompingWithVimsy, Score);
}

// Positions are tested before they move, so a throw is judged where it was just drawn. After an
// erase the index stays, because the next throw has slid into its place.
void oMinigame_VimsysFeedingFrenzy::fly_projectiles() {
  for (size_t i = 0; i < ProjectileArray.size();) {
    Projectile& p = ProjectileArray[i];
    if (arc_y(p) >= kFallenY) {
      // Copied out first, since p no longer refers to this throw once it is erased.
      bool bomb = p.IsBomb != 0;
      ProjectileArray.erase(ProjectileArray.begin() + static_cast<long>(i));
      if (bomb)
        bomb_missed();
      else if (pizza_missed())
        return;
      continue;
    }
    if (mouth_ && p.XPosition > kMouthLeft && p.XPosition < kMouthRight) {
      if (p.IsBomb) {
        bomb_eaten();
        return;
      }
      ProjectileArray.erase(ProjectileArray.begin() + static_cast<long>(i));
      pizza_eaten();
      continue;
    }
    p.XPosition += p.Speed;
    ++i;
  }
}

void oMinigame_VimsysFeedingFrenzy::launch() {
  if (SpawnTimer < kLaunchFrames / Speed || !may_launch()) return;
  // Keeps the remainder below from dividing by zero.
  if (BombOrd.empty()) BombOrd = {0};
  const int len = static_cast<int>(BombOrd.size());
  // The bag is shuffled when the throw count is a multiple of its size, so a bag of unchanged size
  // deals out every entry before any comes again.
  if (ProjNum % len == 0) rt::shuffle(BombOrd);
  int kind = BombOrd[static_cast<size_t>(ProjNum % len)];
  ProjectileArray.push_back(projectile(kind, static_cast<int>(rt::irandom_range(kArcLow, kArcHigh)), Speed));
  ++ProjNum;
  // The random head start shortens the next wait: at Speed 1 the gap is 20 to 30 frames, at Speed
  // 2 it is 10 to 15.
  SpawnTimer = static_cast<int>(rt::irandom_range(0, std::lround(kLaunchJitter / Speed)));
}

void oMinigame_VimsysFeedingFrenzy::draw_game() {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sCFF_Background, 0, 0, 0);
  // The shadows have a loop of their own so that they lie under Vimsy and under every throw;
  // frames 2 and 3 are the shadows of frames 0 and 1.
  for (const Projectile& p : ProjectileArray)
    rt::draw_sprite(sCFF_Projectiles, 2 + p.IsBomb, p.XPosition + kShadow, arc_y(p) + kShadow);
  rt::draw_sprite(sCFF_Vimsy, vimsy_frame_, kVimsyX + KillShake, kVimsyY);
  // The shake changes side and shrinks on odd frames: 4, -3.8, 3.61 and so on.
  if (odd_frame(Frame)) KillShake = -KillShake * kShakeFade;
  for (const Projectile& p : ProjectileArray)
    rt::draw_sprite(sCFF_Projectiles, p.IsBomb, p.XPosition, arc_y(p));
  draw_texts();
}

void oMinigame_VimsysFeedingFrenzy::on_draw() {
  if (Initialize) {
    set_up();
    Initialize = false;
  }
  if (pauses() && office_pauses_minigames()) Paused = true;
  // A click that lifts the pause below opens the mouth only from the next frame on.
  mouth_ = rt::mouse_check_button(rt::mb::left) && !Paused;
  if (Dead)
    vimsy_frame_ = 4;
  else if (mouth_)
    vimsy_frame_ = EatAnim > 0 ? 3 : 2;
  else
    vimsy_frame_ = static_cast<int>(std::floor(Frame * 2)) % 2;
  if (pauses()) {
    if (Paused && mouse_in_minigame_window() &&
        (rt::mouse_check_button_pressed(rt::mb::left) || rt::mouse_check_button_pressed(rt::mb::right)))
      Paused = false;
    if (input_check_pressed(slot::Confirm)) Paused = !Paused;
  }
  draw_on_minigame_screen([this] {
    draw_game();
    // This comes before the throws fly, so a pizza eaten in this frame reaches the records in the
    // next one.
    record_score();
    // Stands before the pause check, so the restart clock runs on while the game is paused.
    if (Dead) {
      DeathFrames += kFrame;
      if (DeathFrames > kRestartAfter) Initialize = true;
    }
    if (Paused) {
      draw_pause_bar();
      return;
    }
    fly_projectiles();
    // Launching after the flight leaves a new throw at x 0, where the next frame draws it before
    // it moves.
    launch();
    Frame += frame_seconds();
    ++SpawnTimer;
    // Closing the mouth ends the chewing at once; held open, it fades over about five frames at
    // the normal step.
    EatAnim = mouth_ ? std::max(EatAnim - chew_step(), 0.0) : 0;
    Speed = launch_speed();
  });
}

// ---- oMicrogame_VimsysFeedingFrenzy ----

void oMicrogame_VimsysFeedingFrenzy::on_create() {
  // The turn must begin first, as set_up asks it for the level in the first draw.
  turn_.begin(object_name());
  oMinigame_VimsysFeedingFrenzy::on_create();
  // The base starts paused, and with pauses() false nothing here would ever lift it.
  Paused = false;
}

void oMicrogame_VimsysFeedingFrenzy::set_up() {
  // The base goes first, because it fills BombOrd with the level 0 bag and sets Speed to 1, both
  // replaced below.
  oMinigame_VimsysFeedingFrenzy::set_up();
  BombOrd = chomping_bag(object_name(), turn_.level());
  Speed = launch_speed();
}

double oMicrogame_VimsysFeedingFrenzy::launch_speed() const {
  return kMicroLaunch * pace::speed();
}

bool oMicrogame_VimsysFeedingFrenzy::may_launch() const {
  // The throws go on after a loss, which the turn has already taken, until all ten are out.
  return ProjNum < kMicroThrows;
}

bool oMicrogame_VimsysFeedingFrenzy::pizza_missed() {
  play(sfxBitFail);
  blow_up();
  turn_.decide(false);
  return true;
}

void oMicrogame_VimsysFeedingFrenzy::bomb_missed() {
  // An empty array marks the last throw: reaching the mouth takes about 108 / Speed frames against
  // at most 30 / Speed between launches, so others are in the air while throws remain.
  if (ProjectileArray.empty()) play(sfxBitBoost);
}

void oMicrogame_VimsysFeedingFrenzy::bomb_eaten() {
  blow_up();
  turn_.decide(false, kBombSeconds);
}

void oMicrogame_VimsysFeedingFrenzy::pizza_eaten() {
  // Unlike the base, this pays no tokens, leaves the bag whole and gives no trophy.
  ++Score;
  ++Combo;
  EatAnim = 1;
  play(sfxBitCrunch);
  if (ProjectileArray.empty()) play(sfxBitBoost);
}

void oMicrogame_VimsysFeedingFrenzy::record_score() {
  raise_score(global::HiScores, minigame::ChompingWithVimsy, Score);
}

double oMicrogame_VimsysFeedingFrenzy::frame_seconds() const {
  return pace::seconds();
}

double oMicrogame_VimsysFeedingFrenzy::chew_step() const {
  return 0.2 * pace::speed();
}

void register_chomping() {
  load_chomping_bags();
  rt::register_type<oMinigame_VimsysFeedingFrenzy>();
  rt::register_type<oMicrogame_VimsysFeedingFrenzy>();
}

}  // namespace game
