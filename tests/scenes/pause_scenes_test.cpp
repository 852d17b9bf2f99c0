// The dialogue pause menu of the salvage locations and the thanks after the credits: the menu's choices
// by the visit's salvages, a salvage's sheet while the box is away and the list again after it, the
// quit that ends the game on its closing page, and the thanks, which outside the credits (an addon
// guard's option) only logs: no run ended, no file written.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "roster/descriptions.h"
#include "run/sheet/salvage_sheet.h"

namespace {

using game::oTextBox;
using scenetest::LocationRig;
using game::oSalvageSheet;

using PauseMenu = LocationRig;

TEST_F(PauseMenu, OffersTheSalvagesOnlyWhenTheVisitHasAny) {
  struct Case {
    std::vector<int> salvages;
    std::vector<std::string> labels, links;
  };
  for (const Case& c :
       {Case{{}, {"Resume", "Quit Game"}, {"Resume", "Quit_Game"}},
        Case{{5}, {"Resume", "View Salvages", "Quit Game"}, {"Resume", "View_Salvages", "Quit_Game"}}}) {
    global::SalvagesCurrent = c.salvages;
    oTextBox* b = open("Pause");
    EXPECT_EQ(b->TextPageNumber - 2, 1);
    EXPECT_EQ(b->TextOption, c.labels);
    EXPECT_EQ(b->TextOptionLink, c.links);
    rt::instance_destroy(b);
  }
  global::SalvagesCurrent = {5, 11, 2};
  oTextBox* list = open("View_Salvages");
  EXPECT_EQ(list->TextOption, (std::vector<std::string>{game::display_name(5), game::display_name(11),
                                                        game::display_name(2), "Back"}));
  EXPECT_EQ(list->TextOptionLink,
            (std::vector<std::string>{"View_Salvage_0", "View_Salvage_1", "View_Salvage_2", "Pause"}));
  // Only seven salvages have a sheet key: an eighth is not offered a choice that would open nothing.
  global::SalvagesCurrent = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<std::string>& links = open("View_Salvages")->TextOptionLink;
  ASSERT_EQ(links.size(), 8u);
  EXPECT_EQ(links[6], "View_Salvage_6");
  EXPECT_EQ(links[7], "Pause");
  EXPECT_EQ(open("Quit_Game")->TextOptionLink, (std::vector<std::string>{"Quit", "Pause"}));
  EXPECT_EQ(open("Resume")->TextPageNumber, 2) << "nothing between the empty pages";
}

// Chosen from the list as a player would: the sheet of that salvage shows while the box is away, goes
// when the list comes back, and the list is the same again.
TEST_F(PauseMenu, AChosenSalvagesSheetShowsWhileTheBoxIsAwayAndGoesWithTheListsReturn) {
  global::SalvagesCurrent = {5, 11, 2};
  oTextBox* b = open_choice_of("View_Salvage_1");
  confirm();
  EXPECT_EQ(b->SalvageNum, 1);
  EXPECT_TRUE(b->Hide[1]);
  EXPECT_EQ(b->Text[1], " ");
  ASSERT_EQ(rt::instance_number<oSalvageSheet>(), 1);
  oSalvageSheet* sheet = rt::instance_first<oSalvageSheet>();
  EXPECT_EQ(sheet->ID, 11);
  EXPECT_EQ(sheet->PageMode, 1) << "name and mechanics";
  EXPECT_EQ(sheet->x, 160);
  EXPECT_EQ(sheet->y, 360);
  EXPECT_EQ(sheet->depth, 256);
  EXPECT_FALSE(sheet->Delete);
  for (int f = 0; f < 200 && b->TextPage < 2; ++f) {
    h.run(1);
    if (b->fully_typed()) confirm();
  }
  EXPECT_TRUE(sheet->Delete) << "sent away as the list comes back";
  EXPECT_EQ(b->TextOptionLink.back(), "Pause");
  EXPECT_EQ(b->TextOptionNumber, 4);
}

TEST_F(PauseMenu, ASheetKeyBeyondTheVisitsSalvagesShowsNoSheet) {
  global::SalvagesCurrent = {5};
  oTextBox* b = open("View_Salvage_6");
  b->Function[1](*b);
  EXPECT_EQ(rt::instance_number<oSalvageSheet>(), 0);
  EXPECT_EQ(debug_with("View_Salvage_6"), 1);
}

TEST_F(PauseMenu, QuitEndsTheGameOnItsClosingPage) {
  oTextBox* b = open_choice_of("Quit");
  EXPECT_FALSE(rt::World::get().ended());
  confirm();
  for (int f = 0; f < 60 && !rt::World::get().ended(); ++f) h.run(1);
  EXPECT_TRUE(rt::World::get().ended());
  (void)b;
}

class CreditsEnd : public LocationRig {
 protected:
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string run_file() const { return dir + "/" + game::run_file_name(); }
};

TEST_F(CreditsEnd, OpenedByAnAddonOptionOutsideTheCreditsItOnlyLogs) {
  global::CanContinue = true;
  global::SalvagesCurrent = {5, 11};
  ASSERT_TRUE(game::create_save());
  const std::string before = read(run_file());
  const auto written = std::filesystem::last_write_time(run_file());
  oTextBox* b = open_choice_of("CreditsEnd");
  confirm();
  EXPECT_TRUE(confirm_through());
  (void)b;
  EXPECT_TRUE(global::CanContinue);
  EXPECT_EQ(global::SalvagesCurrent, (std::vector<int>{5, 11}));
  EXPECT_EQ(rt::instance_number<oSalvageSheet>(), 0);
  EXPECT_FALSE(rt::instance_exists<game::oTransitionMinigame>());
  EXPECT_EQ(read(run_file()), before);
  EXPECT_EQ(std::filesystem::last_write_time(run_file()), written) << "no file changed";
  EXPECT_EQ(debug_with("CreditsEnd"), 3) << "each of its three actions says why it did nothing";
}

TEST_F(CreditsEnd, InTheCreditsItShowsTheEarningsThenEndsTheRunSavesItAndWipesToTheTitle) {
  h.goto_room("Credits");
  h.run(1);
  global::CanContinue = true;
  global::SalvagesCurrent = {5, 11};
  const rt::SoundId music = rt::audio_get_index("musCredits");
  rt::audio_play_sound(music, 10, true);
  oTextBox* b = open("CreditsEnd");
  ASSERT_EQ(b->TextPageNumber - 2, 2);
  EXPECT_TRUE(b->Hide[1]);
  for (int f = 0; f < 10 && b->TextPage < 1; ++f) h.run(1);
  EXPECT_TRUE(global::SalvagesCurrent.empty());
  ASSERT_EQ(rt::instance_number<oSalvageSheet>(), 1);
  EXPECT_EQ(rt::instance_first<oSalvageSheet>()->PageMode, 2) << "the earnings";
  for (int f = 0; f < 100 && b->TextPage < 2; ++f) {
    h.run(1);
    if (b->fully_typed()) confirm();
  }
  EXPECT_TRUE(rt::instance_first<oSalvageSheet>()->Delete);
  for (int f = 0; f < 400 && !b->on_last_page(); ++f) {
    h.run(1);
    if (b->fully_typed()) confirm();
  }
  EXPECT_FALSE(global::CanContinue);
  EXPECT_NE(read(run_file()).find("\"_CanContinue\":false"), std::string::npos);
  ASSERT_TRUE(rt::instance_exists<game::oTransitionMinigame>());
  EXPECT_EQ(rt::instance_first<game::oTransitionMinigame>()->Destination, "TitleScreenMap");
  h.run(70);
  EXPECT_NEAR(rt::audio_sound_get_gain(music), 0, 1e-6) << "the credits' music faded over a second";
}

}  // namespace
