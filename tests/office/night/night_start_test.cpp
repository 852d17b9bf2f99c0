// Night start: what the controller resets when room Office begins, the boss mode, the night's length
// and drain, the run's upgrades and starter tokens, and the music of numbered, custom and boss nights.
#include <cmath>
#include <limits>

#include "freeroam/shop/shop_inventory.h"
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "office/shop/items/golden_cupcake.h"
#include "runtime/reflect.h"

namespace nighttest {
namespace {

using game::Upgrade;

using game::oCamera;

// A negative Music means no track is playing, so the name is looked up only for an index of 0 or
// more; no track reads as an empty string.
std::string music_name() {
  return global::Music < 0 ? "" : rt::audio_get_name(global::Music);
}

// The lambda runs after the boot and before room Office is entered, so its values stand for what
// an earlier night left behind. Each one differs from the value expected below, so an expectation
// on it can pass only if entering the room resets it.
TEST_F(NightTest, StartPutsEveryNightValueBack) {
  start([] {
    global::Night = game::NightValue(3);
    global::Power = 3;
    global::Tokens = 9;
    global::Doors = {1, 1};
    global::Tools.Camera = 50;
    global::Tools.Doors = {7, 7};
    global::CamUp = 1;
    global::Cam = 4;
    global::SavedCam = 4;
    global::MaskDown = 1;
    global::Fan = 1;
    global::Flashlight = true;
    global::Temperature = 30;
    global::Timer = 200;
    global::Jumpscare = 5;
    global::Brightness = 1;
    global::MonitorSystem = "Shop";
    global::Heater = true;
    global::CupcakeMeter = 0.5;
    global::TimeOfDeath = 12;
    // Levels are dirtied on a numbered night on purpose: only there must they fall back to zero.
    // ACustomNightPicksItsMusicByTheTotalLevel checks the opposite, that a custom night keeps
    // them.
    global::AILevels.assign(48, 7);
  });
  EXPECT_EQ(global::Power, 100);
  EXPECT_EQ(global::Tokens, 0);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{0, 0}));
  // Comparing with a default record covers every tool at once, including the Camera and Doors
  // usage set above.
  EXPECT_EQ(global::Tools, game::ToolsRecord{});
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(global::Cam, 1);
  EXPECT_EQ(global::SavedCam, 1);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_EQ(global::Fan, 0);
  EXPECT_FALSE(global::Flashlight);
  EXPECT_EQ(global::Temperature, 0);
  EXPECT_EQ(global::Timer, 0);
  EXPECT_EQ(global::Jumpscare, 0);
  EXPECT_EQ(global::Brightness, 0.5);
  EXPECT_EQ(global::BaseBrightness, 0.5);
  EXPECT_EQ(global::MonitorSystem, "Cameras");
  EXPECT_FALSE(global::Heater);
  EXPECT_EQ(global::CupcakeMeter, 0);
  EXPECT_EQ(global::TimeOfDeath, 0);
  EXPECT_EQ(global::AILevels, std::vector<int>(48, 0)) << "a numbered night starts from zero levels";

  oCamera* c = cam();
  EXPECT_EQ(c->BossMode, 0);
  // Positions are compared with the controller's own x and y, so the test holds wherever the room
  // places it. The targets already differ from the position on entry: Y by 32, and Z with 512
  // against 256.
  EXPECT_EQ(c->CameraX, c->x);
  EXPECT_EQ(c->CameraY, c->y);
  EXPECT_EQ(c->CameraZ, 256);
  EXPECT_EQ(c->CameraYTo, c->y - 32);
  EXPECT_EQ(c->CameraZTo, 512);
  EXPECT_EQ(c->FOV, 64);
  EXPECT_EQ(c->DrainRate, 1);
  EXPECT_FALSE(c->Freeze);
  EXPECT_EQ(c->Itemless, 2);
  EXPECT_EQ(c->StareFrames, -180);
  EXPECT_EQ(c->EntranceAlpha, 1);
  EXPECT_EQ(c->HandheldOffset, 740);
  // Both stay at 0 because this run owns no upgrade; Head Start would move the first and Power
  // Hour the second.
  EXPECT_EQ(c->TimeOffset, 0);
  EXPECT_EQ(c->InfinitePowerCutoffTime, 0);
  EXPECT_EQ(c->Muffler.params().type, rt::AudioEffectType::LowPass);
  EXPECT_EQ(c->Muffler.params().cutoff, 600);
  EXPECT_EQ(c->TintColor, rt::c_white);
  EXPECT_FALSE(rt::World::get().app_surface_auto_draw) << "the controller presents the composed screen";

  EXPECT_EQ(music_name(), "musNight3");
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxAmbience")));
  EXPECT_EQ(rt::audio_sound_get_gain(rt::audio_get_index("sfxClockTicking")), 1);
}

// Start-up sets every night value, so a game booted again in the same process starts from the same values
// as the first; the usage, the music, the camera feed and the office picture start here too.
TEST_F(NightTest, StartUpGivesEveryNightValueItsStartValue) {
  // Values are written as JSON text, so one table can hold numbers, flags, strings, arrays and
  // records. Strings therefore carry their own quotes inside the raw literal. A new night value
  // needs a row here with a played value that differs from its start value.
  const struct {
    const char* name;
    const char* played;  // a value a night may leave behind
    const char* start;
  } values[] = {
      {"Timer", "200", "0"},
      {"Power", "3", "100"},
      {"Tokens", "9", "0"},
      {"Doors", "[1, 1]", "[0, 0]"},
      {"Tools", R"({"Fan": 20})", R"({"Camera": 0, "Doors": [0, 0], "Fan": 0, "Mask": 0, "Flashlight": 0})"},
      {"Jumpscare", "5", "0"},
      {"CamUp", "1", "0"},
      {"Cam", "4", "1"},
      {"CamX", "7", "0"},
      {"CamY", "8", "0"},
      {"MaskDown", "1", "0"},
      {"Fan", "1", "0"},
      {"Flashlight", "true", "false"},
      {"Music", "3", "-1"},
      {"Freezeframe", "2", "-1"},
      {"Usage", "4", "0"},
      {"Temperature", "30", "0"},
      {"SavedCam", "4", "1"},
      {"MonitorSystem", R"("Vents")", R"("Cameras")"},
      {"Heater", "true", "false"},
      {"TimeOfDeath", "12", "0"},
      {"CupcakeMeter", "0.5", "0"},
      {"BaseBrightness", "0.9", "0.5"},
      {"Brightness", "1", "0.5"},
      {"NightSpeedup", "3", "1"},
  };
  // Unlike start(), this stops after the boot and never enters Office. The night controller's own
  // reset cannot hide a value that start-up forgets. The old harness is dropped before the new one
  // is made, and both boots use the same save folder.
  auto boot = [&] {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
  };
  boot();
  // The second boot must find every value dirty. Asserting that each set succeeds catches a
  // misspelt or unregistered name here, before the comparison.
  for (const auto& v : values) ASSERT_TRUE(h->set(v.name, v.played)) << v.name;
  boot();
  // Both sides are compared as parsed JSON, so the key order in Tools and a number held as 100 or
  // 100.0 make no difference.
  for (const auto& v : values)
    EXPECT_EQ(h->global(v.name).to_json(), nlohmann::json::parse(v.start)) << v.name;
}

// In the boss cases the mode is the route less one: route 2 gives 1, 3 gives 2 and 4 gives 3.
// Routes 0 and 1 give no boss, and night 5 on route 3 shows that the route alone is not enough.
// Custom nights with route 2 or 3 are rematches and get the same modes as night 6.
TEST_F(NightTest, TheNightAndTheRouteDecideTheBossMode) {
  struct Case {
    game::NightValue night;
    int route, mode;
  } cases[] = {
      {6, 0, 0},
      {6, 1, 0},
      {6, 2, 1},
      {6, 3, 2},
      {6, 4, 3},
      {5, 3, 0},
      {game::NightValue::Custom(), 0, 0},
      {game::NightValue::Custom(), 2, 1},
      {game::NightValue::Custom(), 3, 2},
  };
  for (const Case& c : cases) {
    start([&] {
      global::Night = c.night;
      global::Route = c.route;
    });
    EXPECT_EQ(cam()->BossMode, c.mode) << c.night.number << " route " << c.route;
    if (c.mode != 0) {
      EXPECT_EQ(global::Music, -1) << "a boss brings its own music";
    }
  }
}

// The night's length and drain follow the speed-up of custom nights and the final stage; every other
// night plays at speed-up 1.
TEST_F(NightTest, TheSpeedUpSetsTheStartTimeAndTheDrain) {
  // A night ends at Timer 360, and the start times fit 360 - 360 / speedup: 2 starts at 180, 6 at
  // 300 and 1.5 at 120. The custom nights' drains fit 1 + 0.75 * (speedup - 1), so 6 gives 4.75.
  // The final stage breaks that pattern: speed-up 3 would give 2.5, but 2 is expected.
  struct Case {
    game::NightValue night;
    int route;
    double speedup_before, speedup, timer, drain;
  } cases[] = {
      {game::NightValue::Custom(), 0, 2, 2, 180, 1.75},
      {game::NightValue::Custom(), 0, 6, 6, 300, 4.75},
      {3, 0, 2, 1, 0, 1},
      {game::NightValue::Custom(), 3, 1.5, 1.5, 120, 1.375},  // a rematch keeps the last speed-up
      {6, 4, 3, 3, 240, 2},                                   // the final stage drains at 2
  };
  for (const Case& c : cases) {
    start([&] {
      global::Night = c.night;
      global::Route = c.route;
      // Set before the room is entered, so the night 3 case proves that a leftover speed-up of 2
      // is put back to 1, not merely left alone.
      global::NightSpeedup = c.speedup_before;
    });
    EXPECT_EQ(global::NightSpeedup, c.speedup);
    EXPECT_DOUBLE_EQ(global::Timer, c.timer);
    EXPECT_DOUBLE_EQ(cam()->DrainRate, c.drain);
  }
}

TEST_F(NightTest, TheRunsUpgradesApplyAtNightStart) {
  const double inf = std::numeric_limits<double>::infinity();
  // The first row, without upgrades, is the baseline; the other rows change only the columns their
  // upgrades touch. Upgrades that act on different columns share a row. A minimum of -inf tokens
  // means the debt has no floor.
  struct Case {
    std::vector<game::Upgrade> upgrades;
    double power, tokens, cutoff, fan_speed, min_tokens, min_temperature, flashlight;
    int mask_image;
    double muffler, time_offset, timer;
  } cases[] = {
      {{}, 100, 0, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      {{Upgrade::Overcharge}, 110, 0, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      {{Upgrade::OverchargePlus}, 125, 0, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      {{Upgrade::PowerHour, Upgrade::Superfan, Upgrade::GillicksLoan, Upgrade::PowerAC,
        Upgrade::RetinaBurner},
       100,
       0,
       60,
       2,
       -15,
       -20,
       1.5,
       0,
       600,
       0,
       0},
      {{Upgrade::SuperfanPlus, Upgrade::GillicksLoanPlus, Upgrade::PowerACPlus, Upgrade::RetinaBurnerPlus},
       100,
       0,
       0,
       5,
       -30,
       -40,
       2,
       0,
       600,
       0,
       0},
      {{Upgrade::GillicksLoanPlusPlus}, 100, 0, 0, 1, -inf, 0, 1, 0, 600, 0, 0},
      {{Upgrade::AllEars}, 100, 0, 0, 1, 0, 0, 1, 0, 9999, 0, 0},
      {{Upgrade::CoolGlasses}, 100, 0, 0, 1, 0, 0, 1, 1, 9999, 0, 0},
      {{Upgrade::HeadStart}, 100, 0, 0, 1, 0, 0, 1, 0, 600, -15, 0},
      {{Upgrade::HeadStartPlus}, 100, 0, 0, 1, 0, 0, 1, 0, 600, -30, 0},
      {{Upgrade::LateStart}, 100, 0, 0, 1, 0, 0, 1, 0, 600, 0, 30},  // Late Start: 12:30 AM
      {{Upgrade::EarlyInvestment}, 100, 5, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      {{Upgrade::EarlyInvestmentPlus}, 100, 15, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      {{Upgrade::EarlyInvestmentPlusPlus}, 100, 30, 0, 1, 0, 0, 1, 0, 600, 0, 0},
      // A golden cupcake instead of starter tokens (the item arrives with the shop).
      {{Upgrade::TastyInvestment, Upgrade::EarlyInvestmentPlusPlus}, 100, 0, 0, 1, 0, 0, 1, 0, 600, 0, 0},
  };
  for (const Case& c : cases) {
    // Names the row's upgrades in a failure, since all rows share the same expectations.
    SCOPED_TRACE(testing::PrintToString(c.upgrades));
    start([&] {
      global::Night = game::NightValue(2);
      global::Upgrades = upgrade_ids(c.upgrades);
    });
    oCamera* k = cam();
    EXPECT_EQ(global::Power, c.power);
    EXPECT_EQ(global::Tokens, c.tokens);
    EXPECT_EQ(k->InfinitePowerCutoffTime, c.cutoff);
    EXPECT_EQ(k->FanSpeed, c.fan_speed);
    EXPECT_EQ(k->MinTokens, c.min_tokens);
    EXPECT_EQ(k->MinTemperature, c.min_temperature);
    EXPECT_EQ(k->FlashlightPower, c.flashlight);
    EXPECT_EQ(k->MaskImage, c.mask_image);
    EXPECT_EQ(k->Muffler.params().cutoff, c.muffler);
    EXPECT_EQ(k->TimeOffset, c.time_offset);
    EXPECT_EQ(global::Timer, c.timer);
    EXPECT_EQ(k->TokenBoxValue, 0) << "the tokens box kicks when the starter tokens arrive";
  }
}

TEST_F(NightTest, AnUpgradeBoughtOverItsTierBelowAppliesAloneAtNightStart) {
  struct Case {
    std::vector<game::Upgrade> owned;
    game::Upgrade bought;
    double power, tokens, cutoff, fan_speed, time_offset;
    bool cupcake;
  } cases[] = {
      // The free first hour, without Overcharge's extra power.
      {{Upgrade::Overcharge}, Upgrade::PowerHour, 100, 0, 60, 1, 0, false},
      // The cupcake, and neither Early Investment tier's tokens.
      {{Upgrade::EarlyInvestmentPlus}, Upgrade::TastyInvestment, 100, 0, 0, 1, 0, true},
      {{}, Upgrade::Superfan, 100, 0, 0, 2, 0, false},
      {{Upgrade::Superfan}, Upgrade::SuperfanPlus, 100, 0, 0, 5, 0, false},
      // 30 game minutes late, not 45.
      {{Upgrade::HeadStart}, Upgrade::HeadStartPlus, 100, 0, 0, 1, -30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bought));
    // The order matters: the owned tier must be in the list before record_purchase runs, because
    // the purchase is what replaces it. Assigning Upgrades afterwards would wipe out the purchase.
    start([&] {
      global::Night = game::NightValue(2);
      global::Upgrades = upgrade_ids(c.owned);
      game::record_purchase(static_cast<int>(c.bought));
    });
    oCamera* k = cam();
    // The tier below has to leave the list itself, not just lose its effect.
    EXPECT_EQ(global::Upgrades, upgrade_ids({c.bought}));
    EXPECT_EQ(global::Power, c.power);
    EXPECT_EQ(global::Tokens, c.tokens);
    EXPECT_EQ(k->InfinitePowerCutoffTime, c.cutoff);
    EXPECT_EQ(k->FanSpeed, c.fan_speed);
    EXPECT_EQ(k->TimeOffset, c.time_offset);
    EXPECT_EQ(rt::instance_exists<game::oShopItem_GoldenCupcake>(), c.cupcake);
  }
}

TEST_F(NightTest, PowerHourFollowsTheSpeedUpAndTheCheatGivesEndlessPower) {
  start([] {
    global::Night = game::NightValue::Custom();
    global::Route = game::route::kGood;  // a rematch keeps the run's upgrades
    global::Upgrades = upgrade_ids({Upgrade::PowerHour});
    global::NightSpeedup = 2;
  });
  // The free hour is 60 at speed-up 1, as the upgrade table above expects; at speed-up 2 it is
  // halved to 30.
  EXPECT_EQ(cam()->InfinitePowerCutoffTime, 30);

  // No upgrade is set here, so the endless cutoff can come only from the cheat.
  start([] {
    global::Night = game::NightValue::Custom();
    cheat_slot(game::Cheat::InfinitePower) = true;
  });
  EXPECT_EQ(cam()->InfinitePowerCutoffTime, std::numeric_limits<double>::infinity());
}

TEST_F(NightTest, ACustomNightPicksItsMusicByTheTotalLevel) {
  // The pairs 99 and 100, 199 and 200, and 799 and 800 pin the edges where the track changes. 960
  // is the highest total, 48 animatronics at level 20.
  struct Case {
    int total;
    const char* track;
  } cases[] = {{0, "musNightCustom1"},   {99, "musNightCustom1"},  {100, "musNightCustom2"},
               {199, "musNightCustom2"}, {200, "musNightCustom3"}, {599, "musNightCustom4"},
               {799, "musNightCustom5"}, {800, "musNightCustom6"}, {960, "musNightCustom6"}};
  for (const Case& c : cases) {
    start([&] {
      global::Night = game::NightValue::Custom();
      global::AILevels.assign(48, 0);
      // Spreads the total over the first IDs, at most 20 each: 99 becomes 20, 20, 20, 20, 19. A
      // total of 960 fills all 48 entries, so a larger case would write past the end of the list.
      for (int left = c.total, id = 0; left > 0; ++id) {
        global::AILevels[id] = std::min(left, 20);
        left -= global::AILevels[id];
      }
    });
    EXPECT_EQ(music_name(), c.track) << c.total;
    EXPECT_EQ(game::get_total_ai_levels(), c.total) << "a custom night keeps the menu's levels";
  }
}

// The track chosen in the custom-night menu replaces the one by level; the salvage boss's theme comes
// without the office ambience.
TEST_F(NightTest, ACustomNightPlaysTheTrackChosenInTheMenu) {
  for (const char* track : {"musNight5", "mus_BossSalvage"}) {
    start([&] {
      global::Night = game::NightValue::Custom();
      ASSERT_TRUE(rt::reflect::set_global("CustomNightMusic", rt::Value(track)));
    });
    EXPECT_EQ(music_name(), track);
    EXPECT_EQ(rt::audio_sound_get_gain(global::Music), 1);
    // The ambience is expected for the ordinary track and must be silent for the salvage theme, so
    // each pass checks one side of the rule.
    bool salvage = std::string(track) == "mus_BossSalvage";
    EXPECT_EQ(rt::audio_is_playing(rt::audio_get_index("sfxAmbience")), !salvage) << track;
  }
  // Clears the choice again so that this test leaves no chosen track behind.
  ASSERT_TRUE(rt::reflect::set_global("CustomNightMusic", rt::Value()));
}

// The custom night plays without the run's upgrades and salvages; the run file keeps them, so a run
// continued afterwards has them back.
TEST_F(NightTest, ACustomNightSetsTheRunAsideInMemoryOnly) {
  // The save is made while the upgrades and salvages are still in memory and before the night
  // becomes a custom one. Entering Office then clears the lists, and the file is the only place
  // that still holds them.
  start([] {
    global::Upgrades = upgrade_ids({Upgrade::OverchargePlus, Upgrade::HeadStart});
    global::AllTimeSalvages = {0, 1, 2, 3, 16};
    ASSERT_TRUE(game::create_save());
    global::Night = game::NightValue::Custom();
    cheat_slot(game::Cheat::CamRadar) = true;  // Cam Radar
  });
  // The cheat's upgrade is the only entry left, which also shows that Overcharge+ and Head Start
  // were taken out.
  EXPECT_EQ(global::Upgrades, upgrade_ids({Upgrade::CamRadarPlus})) << "the radar cheat gives Cam Radar+";
  EXPECT_TRUE(global::AllTimeSalvages.empty());
  EXPECT_EQ(global::Power, 100) << "no Overcharge";
  EXPECT_EQ(cam()->TimeOffset, 0) << "no Head Start";
  EXPECT_EQ(run_file()["_Upgrades"], nlohmann::json({1, 15}));
  // The salvages in memory were just seen to be empty, so the five IDs checked next can come only
  // from the run file.
  ASSERT_TRUE(game::load_save());
  EXPECT_EQ(global::AllTimeSalvages, (std::vector<int>{0, 1, 2, 3, 16}));
}

}  // namespace
}  // namespace nighttest
