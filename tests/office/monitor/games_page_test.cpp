// The games page: the games a night offers and their rows, a click that starts a game, the window's
// globals and the night's high scores, and the texts the page writes.
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "office/shop/shop_support.h"
#include "roster/strikers/toy_tobbin.h"

namespace shoptest {
namespace {

using game::Upgrade;

using game::monitor_system::kGames;

// Starts nights with chosen boards, permanent unlocks and cartridges, then reads back the rows
// that the games page built from them. Those inputs are globals that must be set inside the
// start() callback, because the list is made as the night begins. Later tests click rows or create
// games directly and check which one runs, what the page writes about it and how scores are
// formatted. A game's index in arcade_games() also indexes UnlockedMinigames and HiScores, whereas
// the five SalvagedMinigames flags stand for games 2 to 6.
class Games : public ShopTest {
 protected:
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (game::oCamButtonMinigame* r : game_rows()) out.push_back(r->Text);
    return out;
  }
  // The text must match exactly. The result is null when the night does not offer the game, which
  // the cartridge tests use to tell an absent row from a present one.
  game::oCamButtonMinigame* game_row(const std::string& text) {
    for (game::oCamButtonMinigame* r : game_rows())
      if (r->Text == text) return r;
    return nullptr;
  }
};

// Builds a flag list from the indices that are on: flags({2}, 5) is false, false, true, false,
// false. Each index must be below size, as the write is unchecked.
std::vector<bool> flags(std::initializer_list<int> on, size_t size) {
  std::vector<bool> v(size, false);
  for (int i : on) v[static_cast<size_t>(i)] = true;
  return v;
}

TEST_F(Games, WithNoBoardAndNoCartridgeTheListHoldsTheTwoFirstGames) {
  start([] { global::Night = 2; });
  ASSERT_EQ(texts(), (std::vector<std::string>{"Zuravuvazed", "Air Adventure"}));
  std::vector<game::oCamButtonMinigame*> rows = game_rows();
  // The y values are relative to the monitor; the second row follows 13 px below the first.
  EXPECT_EQ(my_base(rows[0]->BaseY), 50);
  EXPECT_EQ(my_base(rows[1]->BaseY), 63);
  EXPECT_EQ(mx(*rows[0]), 6);
  EXPECT_EQ(rows[0]->MinigameID, "oMinigame_TobbinPollisweep");
  EXPECT_EQ(rows[1]->MinigameID, "oMinigame_AirAdventure");
  EXPECT_EQ(rows[0]->depth, -1);
  EXPECT_EQ(my_base(rows[0]->y), 50 + 360) << "below the monitor off the games page";
}

TEST_F(Games, TheOffersOfANumberedNight) {
  struct Case {
    const char* name;
    std::vector<bool> salvaged, unlocked;
    std::vector<game::Upgrade> upgrades;
    std::vector<std::string> rows;
  };
  // Board n offers game n + 2, so board 2 brings "Hare Pairs", game 4. Permanent flag 7 is enough
  // for the golden variant, while flag 9 alone adds no row on a numbered night. The two cartridges
  // are given in the reverse of their rows' order, which shows that the list follows the game
  // table and not the upgrades.
  const std::vector<Case> cases = {
      {"only the Hare Pairs board",
       flags({2}, 5),
       flags({}, 11),
       {},
       {"Zuravuvazed", "Air Adventure", "Hare Pairs"}},
      {"every board",
       flags({0, 1, 2, 3, 4}, 5),
       flags({}, 11),
       {},
       {"Zuravuvazed", "Air Adventure", "Chomping With Vimsy", "Puppet Patrol", "Hare Pairs",
        "Diziru Zirediv", "Circus Sorter"}},
      {"the golden variant unlocked",
       flags({}, 5),
       flags({7}, 11),
       {},
       {"Zuravuvazed", "Air Adventure", "Golden Zuravuvazed"}},
      {"two cartridges",
       flags({}, 5),
       flags({}, 11),
       {Upgrade::PixbratCartridge, Upgrade::SkrindleCartridge},
       {"Zuravuvazed", "Air Adventure", "Skrindle Tangle Mania", "Gumbert's Slots"}},
      {"a permanent unlock of a later game does not offer it",
       flags({}, 5),
       flags({9}, 11),
       {},
       {"Zuravuvazed", "Air Adventure"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start([&] {
      global::Night = 4;
      global::SalvagedMinigames = c.salvaged;
      global::UnlockedMinigames = c.unlocked;
      global::Upgrades = upgrade_ids(c.upgrades);
    });
    EXPECT_EQ(texts(), c.rows);
    std::vector<game::oCamButtonMinigame*> rows = game_rows();
    // Offered games close up whatever their index: with all five boards the seventh row stands at
    // 50 + 13 * 6 = 128.
    for (size_t n = 0; n < rows.size(); ++n) EXPECT_EQ(my_base(rows[n]->BaseY), 50 + 13.0 * n) << "no gaps";
  }
}

// Permanent flag 2 and run board 0 mean the same game, "Chomping With Vimsy". The night start has
// to write the run's list as well as show the row, so both are checked.
TEST_F(Games, TheFirstBoardFoundForGoodIsCopiedIntoTheRun) {
  start([] {
    global::Night = 3;
    global::SalvagedMinigames = flags({}, 5);
    global::UnlockedMinigames = flags({2}, 11);
  });
  EXPECT_EQ(texts(), (std::vector<std::string>{"Zuravuvazed", "Air Adventure", "Chomping With Vimsy"}));
  EXPECT_EQ(global::SalvagedMinigames, flags({0}, 5));
}

TEST_F(Games, ACartridgeUnlocksItsGameForGood) {
  start([] {
    global::Night = 5;
    global::UnlockedMinigames = flags({}, 11);
    global::Upgrades = upgrade_ids({Upgrade::CupcakeCartridge});
  });
  // The flag is set by the night start itself, before anything is saved.
  EXPECT_EQ(global::UnlockedMinigames, flags({9}, 11));
  EXPECT_NE(game_row("Cupcake Clicker"), nullptr);
  // The records file is read from disk, so the globals have to be written out first.
  game::save_permanent_data();
  nlohmann::json records = records_file();
  ASSERT_TRUE(records.is_object());
  EXPECT_EQ(records["_UnlockedMinigames"][9], true);
}

TEST_F(Games, ACustomNightOffersExactlyThePermanentUnlocks) {
  struct Case {
    const char* name;
    std::vector<bool> unlocked;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"two later games", flags({4, 10}, 11), {"Hare Pairs", "Gumbert's Slots"}},
      {"the first two and the golden variant",
       flags({0, 1, 7}, 11),
       {"Zuravuvazed", "Air Adventure", "Golden Zuravuvazed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start([&] {
      global::Night = game::NightValue::Custom();
      // Every board is set, so a rule that still looked at them would add rows to both cases.
      global::SalvagedMinigames = flags({0, 1, 2, 3, 4}, 5);  // the run's boards do not count
      global::UnlockedMinigames = c.unlocked;
    });
    EXPECT_EQ(texts(), c.rows);
    // A custom night must leave the run's boards as they were.
    EXPECT_EQ(global::SalvagedMinigames, flags({0, 1, 2, 3, 4}, 5));
  }
}

TEST_F(Games, OnACustomNightACartridgeUnlocksNothing) {
  start([] {
    global::Night = game::NightValue::Custom();
    global::UnlockedMinigames = flags({0, 1}, 11);
    global::Upgrades = upgrade_ids({Upgrade::CupcakeCartridge});
  });
  // Both effects of a cartridge are ruled out: no permanent flag 9 and no row for tonight.
  EXPECT_EQ(global::UnlockedMinigames, flags({0, 1}, 11));
  EXPECT_EQ(game_row("Cupcake Clicker"), nullptr);
}

TEST_F(Games, ARowsHitBoxIsItsBar) {
  start([] { global::Night = 2; });
  open(kGames);
  game::oCamButtonMinigame* row = game_row("Air Adventure");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(rt::bbox_left(*row), row->x);
  EXPECT_EQ(rt::bbox_top(*row), row->y);
  EXPECT_EQ(rt::bbox_right(*row) - rt::bbox_left(*row), 282);
  // The height equals the 13 px step between rows, so neighbouring bars meet without overlapping.
  EXPECT_EQ(rt::bbox_bottom(*row) - rt::bbox_top(*row), 13);
}

TEST_F(Games, AClickEndsEveryGameAndStartsItsOwnOnTheCameraViewLayer) {
  start([] {
    global::Night = 3;
    global::SalvagedMinigames = flags({2}, 5);
  });
  open(kGames);
  // Opening the page may make sounds of its own; from here on the counts of sfxCamSwitch add up
  // over the whole test, 1 after the first start and 2 after the change of game.
  clear_sounds();
  click(game_spot(*game_row("Zuravuvazed")));
  ASSERT_EQ(rt::instance_number<oMinigame_TobbinPollisweep>(), 1);
  auto* first = rt::instance_first<oMinigame_TobbinPollisweep>();
  EXPECT_EQ(std::pair(first->x, first->y), std::pair(-256.0, -256.0));
  EXPECT_EQ(first->layer, rt::World::get().layer_id("CameraView"));
  EXPECT_EQ(starts("sfxCamSwitch"), 1);
  EXPECT_TRUE(game_row("Zuravuvazed")->running());

  // Its own row again: the game runs on, untouched, silently.
  rt::InstanceId id = first->id();
  // The ID is kept because the first game is destroyed further down, when its pointer could no
  // longer be used; an unchanged ID also proves that the game was not restarted.
  click(game_spot(*game_row("Zuravuvazed")));
  EXPECT_TRUE(rt::instance_exists(id));
  EXPECT_EQ(starts("sfxCamSwitch"), 1);

  // Another row: every game ends (a stray second one too), and only the new one runs.
  rt::instance_create_layer<oMinigame_AirAdventure>(0, 0, "CameraView");
  click(game_spot(*game_row("Hare Pairs")));
  EXPECT_FALSE(rt::instance_exists(id));
  // The parent type counts games of every kind, so 1 means that both the first game and the stray
  // one are gone.
  EXPECT_EQ(rt::instance_number<oMinigameParent>(), 1);
  EXPECT_EQ(rt::instance_number<oMinigame_HarePairs>(), 1);
  EXPECT_EQ(starts("sfxCamSwitch"), 2);
}

TEST_F(Games, TheWindowsPlaceAndTheNightsHighScoresAtEveryNightStart) {
  // Deliberately wrong values go in before the night begins, so the expected ones can only come
  // from the night start.
  start([] {
    global::MinigameWindowX = 0;
    global::MinigameWindowScale = 1;
    global::HiScores.assign(11, 77);
  });
  EXPECT_EQ(global::MinigameWindowX, 313);
  EXPECT_EQ(global::MinigameWindowY, 37);
  EXPECT_EQ(global::MinigameWindowScale, 2);
  // Games 0, 4 and 7 begin at 360, the others at 0.
  EXPECT_EQ(global::HiScores, (std::vector<double>{360, 0, 0, 0, 360, 0, 0, 360, 0, 0, 0}));
}

TEST_F(Games, ThePageWritesTheRunningGamesDescriptionAndScores) {
  start([] { global::Night = 3; });
  game::GamesPageTexts idle = game::games_page_texts();
  EXPECT_EQ(idle.description, "Select a game from the menu above!");
  EXPECT_EQ(idle.high_score, "HIGH SCORE: -");
  EXPECT_EQ(idle.score_to_beat, "SCORE TO BEAT: -");

  // No click is needed: the page finds the running game by its instance.
  auto* sweep = rt::instance_create_layer<oMinigame_TobbinPollisweep>(-256, -256, "CameraView");
  game::GamesPageTexts t = game::games_page_texts();
  EXPECT_EQ(t.description, game::arcade_games()[0].description);
  EXPECT_EQ(t.high_score, "HIGH SCORE: 6:00") << "before any play, a time";
  // The first game has to go before the next is created, or two would be running and the index
  // rule checked below would come into play.
  rt::instance_destroy(sweep);
  rt::instance_create_layer<oMinigame_HarePairs>(-256, -256, "CameraView");
  EXPECT_EQ(game::games_page_texts().high_score, "HIGH SCORE: 360") << "a plain number";
  global::HiScores[4] = 41;
  EXPECT_EQ(game::games_page_texts().high_score, "HIGH SCORE: 41");
  // Two running: the last in index order decides.
  rt::instance_create_layer<oMinigame_AirAdventure>(-256, -256, "CameraView");
  // Games 4 and 1 are running. Number 4 wins although game 1 was created later, so creation order
  // plays no part.
  EXPECT_EQ(game::running_game(), 4);
  EXPECT_EQ(game::games_page_texts().description, game::arcade_games()[4].description);
}

TEST_F(Games, TheRivalsScoreToBeatWhileItPlaysTonight) {
  start([] { global::Night = 3; });
  rt::instance_create_layer<oMinigame_TobbinPollisweep>(-256, -256, "CameraView");
  auto* rival = rt::instance_first<game::oToyTobbin>();  // placed with the roster
  ASSERT_NE(rival, nullptr);
  // 95 seconds is 1 * 60 + 35, written as 1:35 below.
  rival->TyboScores[0] = 95;
  rival->Active = false;
  // The level is set while the rival is still inactive, so the first check fails on Active alone
  // and the last one on the level alone.
  global::AILevels[anim::ToyTobbin] = 4;
  EXPECT_EQ(game::games_page_texts().score_to_beat, "SCORE TO BEAT: -") << "not active yet";
  rival->Active = true;
  EXPECT_EQ(game::games_page_texts().score_to_beat, "SCORE TO BEAT: 1:35");
  global::AILevels[anim::ToyTobbin] = 0;
  EXPECT_EQ(game::games_page_texts().score_to_beat, "SCORE TO BEAT: -") << "level 0";
}

TEST(GamesTable, TheDescriptionsAndTheScoreFormats) {
  const auto& games = game::arcade_games();
  // The pirate game's description is four sentences.
  std::string five = games[5].description;
  int sentences = 0;
  // A mark counts only at the end of the text or before a space, so a run such as "..." is one
  // sentence end and a point inside a number is none.
  for (size_t i = 0; i < five.size(); ++i)
    if ((five[i] == '.' || five[i] == '!') && (i + 1 == five.size() || five[i + 1] == ' ')) ++sentences;
  EXPECT_EQ(sentences, 4) << five;
  for (const char* word : {"treasure", "ship", "tentacles", "game over", "left and right mouse buttons",
                           "Hold the right mouse button", "chest"})
    EXPECT_NE(five.find(word), std::string::npos) << word;
  EXPECT_EQ(std::string(games[9].description),
            "Click the cupcake! Every 5 clicks grants 1 token. Be sure to not fill the meter!");
  struct Case {
    int game;
    double score;
    const char* text;
  };
  // Games 0 and 7 show minutes and seconds with the fraction dropped: 75.5 becomes 1:15. The
  // others show the plain number, where a fraction stays, as in 2.5, and a whole value has no
  // decimals.
  for (Case c : {Case{0, 360, "6:00"}, Case{7, 75.5, "1:15"}, Case{4, 360, "360"}, Case{1, 12, "12"},
                 Case{10, 2.5, "2.5"}})
    EXPECT_EQ(game::format_score(c.game, c.score), c.text) << c.game;
}

// Runs the real program in a temporary directory instead of the test's own world. The list passed
// has three flags rather than eleven, and its last one is game 2, which joins the two games
// offered from the start. The inner single quotes keep the brackets together as one argument.
TEST(GamesBinary, WithOnlyTheFirstBoardTheListHoldsThreeRows) {
  std::string dir = rt::make_temp_dir("ng-games-");
  nlohmann::json d = nighttest::run_binary(
      dir, "--frames 2 --room Office --set Night=3 --set 'UnlockedMinigames=[false,false,true]'",
      "instances");
  EXPECT_EQ(d["instances"]["oCamButtonMinigame"], 3) << d.dump();
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace shoptest
