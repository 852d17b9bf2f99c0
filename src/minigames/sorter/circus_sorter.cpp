// A frame of Circus Sorter and of SORT!, in the order the robots need: the pause, the scene, the records,
// the mascots' hops, the game over, the pause bar, then the spawns, the drag and the clocks.
#include "minigames/sorter/circus_sorter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "minigames/sorter/sorter_robot.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a sorting game in which robots come in from two belts and are dragged to the left or right
// side. While play is on, on_draw() lets spawn() time the arrivals from a table of phases and
// drag() move the held robot. sort() takes a robot that reached a side: a right one scores and
// sets a mascot hopping, while a wrong one, or time_out(), sets Dead. game_over() then owns the
// frames until initialize() resets the round. The microgame keeps this loop but scatters its own
// robots, follows the pace and reports a verdict instead of a high score.
constexpr const char* kSpawnsPath = "src/minigames/data/sorter_spawns.json";
// Robots enter at y 68 - 52 = 16 on the top belt and 68 + 52 = 120 on the bottom one.
constexpr double kBeltX = 72, kBeltMiddle = 68, kBeltReach = 52, kRobotSpeed = 0.25;
constexpr double kHeldTop = 16, kHeldBottom = 119;
// The grab measures from a point this far left of and above the pointer: a robot's middle.
constexpr double kGrabReach = 8;
constexpr double kHop = -3, kBounce = 0.75;
constexpr int kDeathFrames = 180, kTrophyScore = 128, kPhaseLength = 8;
constexpr double kJumpscareStart = 144, kJumpscareEase = 5;
// The mascots: Vudu on the left, Doravel on the right of one sheet.
constexpr double kVuduX = 20, kDoravelX = 140, kMascotY = 80;
constexpr int kDoravelFrames = 3, kMascotBlink = 30;
// The microgame's robots start within this of the middle.
constexpr int kScatterX = 32, kScatterY = 52;

const rt::SpriteRef sCS_Barrier{"sCS_Barrier"};
const rt::SpriteRef sCS_Belts{"sCS_Belts"};
const rt::SpriteRef sCS_Background{"sCS_Background"};
const rt::SpriteRef sCS_BabyDoravel{"sCS_BabyDoravel"};
const rt::SpriteRef sCS_Jumpscare{"sCS_Jumpscare"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

const tables::Names kPatterns = {"one", "one_sideways", "pair", "three", "each_belt"};

const tables::Registry<SpawnPhase>& phases() {
  static const tables::Registry<SpawnPhase> r =
      tables::load_rows<SpawnPhase>(kSpawnsPath, [](tables::Row& row) {
        SpawnPhase p;
        p.phase = row.integer("phase", 0, 100);
        p.interval = row.integer("interval", 1, 10000, 100);
        // The lower bound of 0 keeps a negative answer from being cast to a pattern that send()
        // has no case for.
        p.top = static_cast<SpawnPattern>(std::max(0, row.one_of("top", kPatterns, 0)));
        p.bottom = static_cast<SpawnPattern>(std::max(0, row.one_of("bottom", kPatterns, 0)));
        p.step = row.number("step", 1);
        // The step is what moves BabiesMade on; at 0 or below the game would never leave its
        // phase.
        if (p.step <= 0) {
          row.problem("step", "a step above 0");
          p.step = 1;
        }
        p.half_steps = row.has("half_steps") && row.flag("half_steps", false);
        p.speed_up_cap = row.has("speed_up_cap") ? row.integer("speed_up_cap", 0, 99, 0) : 0;
        p.shrinking = p.speed_up_cap > 0;
        // The cap is the most that spawn() takes off the interval, so it must stay below it: an
        // interval of 60 with a cap of 59 still leaves 1 frame.
        if (p.shrinking && p.speed_up_cap >= p.interval) {
          row.problem("speed_up_cap", "a cap below the interval");
          p.speed_up_cap = p.interval - 1;
        }
        return p;
      });
  return r;
}

}  // namespace

void load_sorter_spawns() {
  phases();
}

const SpawnPhase& spawn_phase(int phase) {
  static const SpawnPhase fallback;
  const SpawnPhase* best = nullptr;
  // The highest phase not above the one asked for wins, whatever the order of the rows. With rows
  // 0, 2 and 5, phase 4 uses row 2, and the last row serves all later phases.
  for (const SpawnPhase& p : phases().records())
    if (p.phase <= phase && (!best || p.phase > best->phase)) best = &p;
  return best ? *best : fallback;
}

// ---- oMinigame_CircusSorter ----

void oMinigame_CircusSorter::on_create() {
  // The first frame makes a screen of its own.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
  initialize();
}

void oMinigame_CircusSorter::on_destroy() {
  // The robots are instances of their own and would outlive the game without this.
  rt::instance_destroy(oCS_Wumbit::static_type());
}

// Resets the round but leaves robots alone; game_over() has destroyed them before it calls this.
void oMinigame_CircusSorter::initialize() {
  Score = 0;
  Frame = 0;
  BabiesMade = 0;
  MaxDifficulty = 0;
  GrabbedBaby = nullptr;
  GrabX = GrabY = 0;
  SpawnTimer = 0;
  BabyHeight = BabySpeed = DoravelHeight = DoravelSpeed = 0;
  BabyHappy = DoravelHappy = false;
  Dead = false;
  DeathFrames = 0;
  JumpscareType = 0;
  JumpscareOffset = kJumpscareStart;
  Initialize = false;
  // A new round waits for a click or Confirm; the microgame lifts this after calling here.
  Paused = true;
}

oCS_Wumbit* oMinigame_CircusSorter::spawn_baby(int side, int direction) {
  // Side -1 is the top belt and +1 the bottom. The vertical speed takes the opposite sign, so
  // robots from both belts head for the middle.
  return rt::instance_create_depth<oCS_Wumbit>(kBeltX, kBeltMiddle + kBeltReach * side, 0,
                                               [&](oCS_Wumbit* r) {
                                                 r->XSpeed = kRobotSpeed * direction;
                                                 r->YSpeed = -kRobotSpeed * side;
                                               });
}

void oMinigame_CircusSorter::end_game(const oCS_Wumbit& robot) {
  Dead = true;
  JumpscareType = robot.wumbit() ? 0 : 1;
}

void oMinigame_CircusSorter::sort(const oCS_Wumbit& robot, int side) {
  // Lets go first, so that drag() does not go on moving a robot that has been sorted.
  if (GrabbedBaby == &robot) GrabbedBaby = nullptr;
  const bool left = side < 0;
  // Robots for which wumbit() is true belong on the left and the others on the right; either kind
  // on the wrong side ends the game.
  if (robot.wumbit() != left) {
    end_game(robot);
    return;
  }
  (left ? BabySpeed : DoravelSpeed) = kHop * robot.TickdownSpeed;
  (left ? BabyHappy : DoravelHappy) = true;
  ++Score;
  add_tokens(1);
  count_game_tokens(minigame::CircusSorter, 1);
}

void oMinigame_CircusSorter::time_out(const oCS_Wumbit& robot) {
  end_game(robot);
}

// Runs each frame, paused or not, and before game_over(), so the final score is stored before a
// restart sets it to 0.
void oMinigame_CircusSorter::record() {
  raise_score(global::HiScores, minigame::CircusSorter, Score);
  raise_score(global::HiScoresOverall, minigame::CircusSorter, Score);
  if (Score == kTrophyScore) get_trophy(Trophy::CircusSorterScore);
}

void oMinigame_CircusSorter::draw_scene() const {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  // Frame stands still during a pause and after a loss, which freezes barriers and belts. At Frame
  // 75 the scroll is 7: the left barrier has moved down to y 15 and the right one up to y 9.
  const int scroll = static_cast<int>(std::floor(Frame / 10)) % 8;
  rt::draw_sprite_ext(sCS_Barrier, 0, 32, 8 + scroll, 1, 16, 0, rt::c_white, 1);
  rt::draw_sprite_ext(sCS_Barrier, 0, 120, 16 - scroll, 1, 16, 0, rt::c_white, 1);
  const int belt = static_cast<int>(std::floor(Frame / 10)) % 3;
  rt::draw_sprite(sCS_Belts, belt, kBeltX, 8);
  rt::draw_sprite(sCS_Belts, 3 + belt, kBeltX, 128);
  rt::draw_sprite(sCS_Background, 0, 0, 0);
  // The flashes go over every robot in one pass, so the flash shader is set once a frame.
  rt::with<oCS_Wumbit>([this](oCS_Wumbit* r) { r->draw_robot(whole_pixels()); });
  draw_flashes(whole_pixels());
  const int idle = static_cast<int>(std::floor(Frame / kMascotBlink)) % 2;
  rt::draw_sprite(sCS_BabyDoravel, BabyHappy ? 2 : idle, kVuduX, kMascotY + BabyHeight);
  rt::draw_sprite(sCS_BabyDoravel, kDoravelFrames + (DoravelHappy ? 2 : idle), kDoravelX,
                  kMascotY + DoravelHeight);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  draw_handheld_text(4, 4, std::to_string(Score), kHandheldLightest);
}

// Moves one mascot by a frame. Height is 0 on the ground and negative in the air.
void oMinigame_CircusSorter::hop(double& height, double& speed, bool& happy) const {
  if (height + speed >= 0) {
    height = 0;
    // Each landing keeps three quarters of the speed, rounded down, so the bounces die out:
    // landing at 3 rebounds at 2, landing at 2 rebounds at 1, and landing at 1 gives 0 and ends
    // the happy face.
    speed = -std::floor(kBounce * speed);
    if (speed == 0) {
      speed = 0;  // never a negative zero
      happy = false;
    }
  }
  height += speed;
  speed += gravity();
}

void oMinigame_CircusSorter::game_over() {
  rt::instance_destroy(oCS_Wumbit::static_type());
  // True only in the first frame after the loss, so the sound and the microgame's verdict happen
  // once.
  if (DeathFrames == 0) {
    play(sfxBitExplosion);
    game_over_begins();
  }
  ++DeathFrames;
  // A fifth of the remaining distance is covered each frame: 144, 115.2, 92.16 and so on towards
  // 0.
  JumpscareOffset += (0 - JumpscareOffset) / kJumpscareEase;
  // The sine runs 1, 0, -1, 0 over four frames. The swing is 2 px until frame 59, 1 px until 119,
  // and then stops until frame 180.
  const double shake = std::sin(DeathFrames * M_PI / 2) * (2 - std::floor(DeathFrames / 60.0));
  rt::draw_sprite(sCS_Jumpscare, JumpscareType, shake, JumpscareOffset);
  if (DeathFrames > kDeathFrames) initialize();
}

void oMinigame_CircusSorter::send(SpawnPattern pattern, int side, int direction) {
  switch (pattern) {
    case SpawnPattern::One:
      spawn_baby(side, direction);
      break;
    case SpawnPattern::OneSideways:
      spawn_baby(side, rt::choose({-1, 1}));
      break;
    case SpawnPattern::Pair: {
      // One draw serves both robots, so the pair always parts in opposite directions.
      const int d = rt::choose({-1, 1});
      spawn_baby(side, d);
      spawn_baby(side, -d);
      break;
    }
    case SpawnPattern::Three:
      for (int d : {-1, 0, 1}) spawn_baby(side, d);
      break;
    case SpawnPattern::EachBelt:
      spawn_baby(side, direction);
      // The second robot comes from the other belt and draws its own direction, which may be
      // straight.
      spawn_baby(-side, rt::choose({-1, 0, 1}));
      break;
  }
}

void oMinigame_CircusSorter::spawn() {
  // Phases last 8 counts of BabiesMade, which grows by the phase's step and not by the robots
  // sent: three at once may count as one.
  const SpawnPhase& p = spawn_phase(static_cast<int>(std::floor(BabiesMade / kPhaseLength)));
  // Even counts use the top belt and odd ones the bottom. With a step of 0.5 the doubling keeps
  // them alternating: 16, 16.5 and 17 become 32, 33 and 34.
  const long long steps = static_cast<long long>(std::floor(p.half_steps ? BabiesMade * 2 : BabiesMade));
  const int side = steps % 2 == 0 ? -1 : 1;
  const int direction = rt::choose({-1, 0, 1});
  const int interval = p.shrinking ? p.interval - MaxDifficulty : p.interval;
  // A round starts with SpawnTimer at 0, so the first robots come in its first running frame. The
  // test for 0 also guards the remainder against dividing by zero.
  if (interval <= 0 || SpawnTimer % interval != 0) return;
  send(side < 0 ? p.top : p.bottom, side, direction);
  BabiesMade += p.step;
  if (p.shrinking) {
    // The timer restarts from the old MaxDifficulty while the interval shrinks by the new one, so
    // both ends close in. From an interval of 60 the first gaps are 59, 57 and 55 frames, until
    // the cap is reached.
    SpawnTimer = MaxDifficulty;
    MaxDifficulty = std::min(MaxDifficulty + 1, p.speed_up_cap);
  } else {
    // on_draw() adds 1 in this same frame, so the next arrival is exactly one interval away.
    SpawnTimer = 0;
  }
}

void oMinigame_CircusSorter::drag() {
  const double mx = minigame_mouse_x(), my = minigame_mouse_y();
  // The pointer has to be on some robot; without this test a click on empty floor would pick up
  // the nearest one from afar.
  if (rt::mouse_check_button_pressed(rt::mb::left) &&
      rt::collision_point(mx, my, oCS_Wumbit::static_type())) {
    play(sfxBitPlace);
    if (auto* r = rt::instance_nearest<oCS_Wumbit>(mx - kGrabReach, my - kGrabReach)) {
      GrabbedBaby = r;
      // Keeping the distance between pointer and robot stops it from jumping to the pointer when
      // it is picked up.
      GrabX = mx - r->x;
      GrabY = my - r->y;
    }
  }
  // This asks whether the button is up now, not whether it was just released, so a release during
  // a pause is noticed when play resumes.
  if (!rt::mouse_check_button(rt::mb::left)) {
    GrabbedBaby = nullptr;
    rt::with<oCS_Wumbit>([](oCS_Wumbit* r) { r->Grabbed = false; });
  }
  if (GrabbedBaby) {
    GrabbedBaby->Grabbed = true;
    GrabbedBaby->x = mx - GrabX;
    // Only the height is limited, to between the belts; sideways the robot follows the pointer
    // freely, as it must to reach either side.
    GrabbedBaby->y = std::clamp(my - GrabY, kHeldTop, kHeldBottom);
  }
}

void oMinigame_CircusSorter::on_draw() {
  if (pauses()) {
    // Confirm works both ways, while a click in the window can only end a pause, so clicks made to
    // grab robots never stop the game.
    if (input_check_pressed(slot::Confirm) ||
        (Paused && rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_minigame_window()))
      Paused = !Paused;
    // Set after the toggle, so a press in the same frame cannot undo the office's pause.
    if (office_pauses_minigames()) Paused = true;
  }
  if (Initialize) initialize();
  draw_on_minigame_screen([this] {
    draw_scene();
    record();
    hop(BabyHeight, BabySpeed, BabyHappy);
    hop(DoravelHeight, DoravelSpeed, DoravelHappy);
    // Tested before Paused, so the jumpscare and the restart run on even when the game is paused.
    if (Dead) {
      game_over();
      return;
    }
    if (Paused) {
      draw_pause_bar();
      return;
    }
    // Robots arrive before the drag is read, so a click can pick up one that came in this very
    // frame.
    spawn();
    drag();
    Frame += frame_step();
    ++SpawnTimer;
  });
}

// ---- oMicrogame_CircusSorter ----

void oMicrogame_CircusSorter::on_create() {
  // The turn has to begin before the base set-up, because initialize() takes the number of robots
  // from its level.
  turn_.begin(object_name());
  oMinigame_CircusSorter::on_create();
}

void oMicrogame_CircusSorter::initialize() {
  oMinigame_CircusSorter::initialize();
  Paused = false;
  const double v = kRobotSpeed * pace::speed();
  // Level 1 gives three robots; record() asks for the same level + 2, so each of them has to be
  // sorted.
  for (int i = 0; i < turn_.level() + 2; ++i) {
    const double rx = kBeltX + static_cast<double>(rt::irandom_range(-kScatterX, kScatterX));
    const double ry = kBeltMiddle + static_cast<double>(rt::irandom_range(-kScatterY, kScatterY));
    rt::instance_create_depth<oCS_Wumbit>(rx, ry, 0, [&](oCS_Wumbit* r) {
      r->XSpeed = v * rt::choose({-1, 1});
      r->YSpeed = v * rt::choose({-1, 1});
      // sort() multiplies the mascot's hop by this too, so a faster turn also makes a stronger
      // jump.
      r->TickdownSpeed = pace::speed();
    });
  }
}

void oMicrogame_CircusSorter::record() {
  // The base method is not called, so a microgame leaves the high scores alone. The sound plays
  // only when decide() returns true.
  if (Score >= turn_.level() + 2 && turn_.decide(true)) play(sfxBitBoost);
}

void oMicrogame_CircusSorter::game_over_begins() {
  turn_.decide(false);
}

double oMicrogame_CircusSorter::frame_step() const {
  return pace::frames();
}

double oMicrogame_CircusSorter::gravity() const {
  return pace::acceleration(oMinigame_CircusSorter::gravity());
}

void register_circus_sorter() {
  // The phases are read before the types are registered, so the table is in place before a game
  // can ask for one.
  load_sorter_spawns();
  register_sorter_robot();
  rt::register_type<oMinigame_CircusSorter>();
  rt::register_type<oMicrogame_CircusSorter>();
}

}  // namespace game
