// Cupcake Clicker on the night's meter, and MAX OUT! on the stand-in manager with a meter of its own:
// clicks and payouts, the meter filled or held steady, the burst, a game reopened after it, and the
// turn won by fast clicks and lost by slow ones.
#include <string>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/cupcake/cupcake.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::oMicrogame_CupcakeClicker;
using game::oMinigame_CupcakeClicker;

constexpr int kSpace = 32;  // the confirm slot's default key

class Cupcake : public MinigameTest {
 protected:
  // A click in the window at (x, y) of the screen: down for one frame, up for the next.
  void click(double x = 80, double y = 72) {
    h->mouse(x, y);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  // The office with the monitor up on the games.
  void on_the_games() {
    global::CamUp = 1;
    global::MonitorSystem = game::monitor_system::kGames;
  }
};

TEST_F(Cupcake, EveryClickScoresAndEveryFifthPaysAToken) {
  start();
  global::CupcakeMeter = 0;
  global::TokensPerMinigame.assign(11, 0);
  auto* g = make_game<oMinigame_CupcakeClicker>();
  h->run(1);
  clear_sounds();
  for (int i = 0; i < 4; ++i) click();
  EXPECT_EQ(g->Score, 4);
  EXPECT_EQ(global::TokensPerMinigame[9], 0);
  h->tap(kSpace);  // the confirm key clicks too
  h->run(1);
  EXPECT_EQ(g->Score, 5);
  EXPECT_EQ(global::TokensPerMinigame[9], 1);
  EXPECT_EQ(global::HiScores[9], 5);
  EXPECT_EQ(starts("sfxBitCrunch"), 5);
  EXPECT_EQ(g->face(), 3) << "a bite";
  EXPECT_NEAR(global::CupcakeMeter, 5 / 30.0, 1e-9) << "outside the office nothing drains it";
  click(170, 72);  // beside the window
  EXPECT_EQ(g->Score, 5);
}

TEST_F(Cupcake, InTheOfficeAClickEveryFrameFillsTheMeterAtThe32ndAndOneEvery17FramesNever) {
  struct Case {
    int every;
    int clicks_to_burst;  // 0: never within the clicks given
  } cases[] = {{1, 32}, {17, 0}};
  for (const Case& c : cases) {
    start("Office");
    global::Upgrades.clear();
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::DestroyTheCupcake)] = false;
    global::CupcakeMeter = 0;
    on_the_games();
    auto* g = make_game<oMinigame_CupcakeClicker>();
    h->run(1);
    clear_sounds();
    h->mouse(80, 130);  // in the window, below the games list the office draws at the GUI origin
    int burst_at = 0;
    for (int click = 1; click <= 120 && !burst_at; ++click) {
      on_the_games();
      h->button_down();
      h->run(1);
      h->button_up();
      if (global::CupcakeMeter >= 1) burst_at = click;
      for (int f = 1; f < c.every; ++f) h->run(1);
    }
    EXPECT_EQ(burst_at, c.clicks_to_burst) << "a click every " << c.every << " frames";
    if (c.clicks_to_burst) {
      EXPECT_EQ(g->Score, c.clicks_to_burst);
      EXPECT_TRUE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::DestroyTheCupcake)]);
      h->run(60);
      EXPECT_EQ(global::CupcakeMeter, 1) << "a full meter never drains";
      EXPECT_EQ(starts("sfxBitExplosion"), 1);
      EXPECT_LT(g->CupcakeSize, 0.1) << "it shrinks away";
      EXPECT_GT(g->CupcakeY, 50) << "it falls away";
    } else {
      EXPECT_LT(global::CupcakeMeter, 0.2) << "it holds steady";
    }
  }
}

TEST_F(Cupcake, AGameReopenedAfterTheBurstShowsNoCupcakeAndTakesNoClick) {
  start();
  global::CupcakeMeter = 1;
  global::TokensPerMinigame.assign(11, 0);
  auto* g = make_game<oMinigame_CupcakeClicker>();
  h->run(1);
  EXPECT_EQ(g->CupcakeSize, 0);
  clear_sounds();
  click();
  h->tap(kSpace);
  h->run(1);
  EXPECT_EQ(g->Score, 0);
  EXPECT_EQ(global::TokensPerMinigame[9], 0);
  EXPECT_TRUE(started_sounds().empty());
  EXPECT_EQ(global::CupcakeMeter, 1);
}

TEST_F(Cupcake, InTheOfficeAwayFromTheGamesClicksAreRefused) {
  start("Office");
  global::CupcakeMeter = 0;
  auto* g = make_game<oMinigame_CupcakeClicker>();
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kShop;
  h->run(1);
  click();
  h->tap(kSpace);
  h->run(1);
  EXPECT_EQ(g->Score, 0);
}

// ---- MAX OUT! ----

class MaxOutTurn : public MicrogameTest {
 protected:
  // A click in the stage's window every `every` frames, n times.
  void clicks(int n, int every) {
    h->mouse(gui_x(80), gui_y(72));
    for (int i = 0; i < n; ++i) {
      h->button_down();
      h->run(1);
      h->button_up();
      h->run(every - 1);
    }
  }
};

TEST_F(MaxOutTurn, ElevenClicksOnConsecutiveFramesWin) {
  start_stage();
  double night_meter = global::CupcakeMeter = 0.25;
  turn("oMicrogame_CupcakeClicker", 2, 1.7);
  auto* g = game<oMicrogame_CupcakeClicker>();
  h->run(2);  // the stage's window is in place
  h->mouse(gui_x(80), gui_y(72));
  for (int i = 0; i < 10; ++i) {
    h->button_down();
    h->run(1);
    h->button_up();
    // The release and the next press share a frame: a press every frame.
  }
  EXPECT_FALSE(global::MicrogameWin) << "ten are not enough: the meter drains every frame";
  EXPECT_NEAR(g->CupcakeMeter, 10 * 0.098, 1e-9);
  h->button_down();
  h->run(1);
  h->button_up();
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_EQ(g->CupcakeMeter, 1);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_EQ(global::CupcakeMeter, night_meter) << "the night's meter is not its own";
  run_out();
  EXPECT_TRUE(manager->Result);
}

TEST_F(MaxOutTurn, SlowClicksLetTheMeterDrainAndTheTurnIsLost) {
  start_stage();
  turn("oMicrogame_CupcakeClicker");
  auto* g = game<oMicrogame_CupcakeClicker>();
  h->run(2);
  clicks(6, 30);
  h->tap(kSpace);  // the confirm key is no click here
  h->run(1);
  EXPECT_EQ(g->Score, 6);
  EXPECT_LT(g->CupcakeMeter, 0.4);
  run_out();
  EXPECT_FALSE(manager->Result);
}

}  // namespace
}  // namespace minitest
