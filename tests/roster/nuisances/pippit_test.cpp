// Animatronic 30 in a real office: the pace of its pop-ups by level, their pile with each new one on top,
// and their close boxes, which alone catch clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "roster/nuisances/nuisance_night.h"
#include "roster/nuisances/pippit.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using game::oPippit;
using game::oPippitPopup;

class Pippit : public nuisancetest::NuisanceNight<game::oPippit> {
 protected:
  using NuisanceNight::night;
  oPippit* night(int level) { return night(game::anim::Pippit, level); }
  std::vector<oPippitPopup*> popups() { return rt::instances_of<oPippitPopup>(); }
  // A pop-up put where a test wants it, as Pippit makes them (the next one on top).
  oPippitPopup* popup_at(double x, double y) {
    return rt::instance_create_depth<oPippitPopup>(x, y, -1 - count<oPippitPopup>());
  }
  void press(double gx, double gy) {
    h->click(gx, gy);
    run(2);
  }
  static std::string name(int sound) { return sound >= 0 ? rt::audio_get_name(sound) : ""; }
};

TEST_F(Pippit, OpensAPopUpOnceTimerPassesTwentyMinusHalfTheLevelInSeconds) {
  struct Case {
    int level;
    long first;  // the frame of the first pop-up: the first Timer / 60 above the interval
  };
  for (const Case c : {Case{1, 1171}, Case{10, 901}, Case{20, 601}}) {
    SCOPED_TRACE(c.level);
    night(c.level);
    run(c.first - 1);
    EXPECT_EQ(count<oPippitPopup>(), 0);
    run(1);
    EXPECT_EQ(count<oPippitPopup>(), 1);
    EXPECT_EQ(first<oPippit>()->Timer, 0);
  }
}

TEST_F(Pippit, AtLevelZeroItsTimerStaysAtZeroAndNoPopUpComes) {
  night(0);
  run(1300);
  EXPECT_EQ(first<oPippit>()->Timer, 0);
  EXPECT_EQ(count<oPippitPopup>(), 0);
}

TEST_F(Pippit, AtTenUnclosedPopUpsPileUpEveryFifteenSecondsEachOnTopInsideTheScreen) {
  night(10);
  std::vector<long> opened;
  for (long f = 0; f < 4 * 901; ++f) {
    int before = count<oPippitPopup>();
    run(1);
    if (count<oPippitPopup>() > before) opened.push_back(frame());
  }
  EXPECT_EQ(opened, (std::vector<long>{901, 1802, 2703, 3604}));
  std::vector<oPippitPopup*> all = popups();
  ASSERT_EQ(all.size(), 4u);
  const int w = rt::sprite_get_width(game::sPippitWindow), hgt = rt::sprite_get_height(game::sPippitWindow);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->depth, -1.0 - static_cast<double>(i)) << "each later one lies on top";
    EXPECT_GE(all[i]->x, 32);
    EXPECT_LE(all[i]->x + w, 640 - 32);
    EXPECT_GE(all[i]->y, 32);
    EXPECT_LE(all[i]->y + hgt, 360 - 32);
  }
  // Each came with a bit-crushed opening line, the latest still Pippit's.
  const std::vector<std::string> opening = {"voc_Pippit_ClickHere", "voc_Pippit_HelloThere1",
                                            "voc_Pippit_HelloThere2", "voc_Pippit_SendEmail",
                                            "voc_Pippit_BuyBuyBuy"};
  EXPECT_NE(std::find(opening.begin(), opening.end(), name(first<oPippit>()->CurrentClip)), opening.end());
}

TEST_F(Pippit, APressOnACloseBoxClosesThatPopUpEvenUnderAnotherAndNothingElseCatchesClicks) {
  night(0);
  oPippitPopup* below = popup_at(100, 100);
  // The one on top covers the lower one's close box but has its own further right.
  oPippitPopup* above = popup_at(150, 90);
  rt::InstanceId below_id = below->id(), above_id = above->id();
  const double bx = 100 + game::kPippitCloseX + 4, by = 100 + game::kPippitCloseY + 4;
  press(150 + 20, 90 + 60);  // on the top window, away from any close box
  EXPECT_EQ(count<oPippitPopup>(), 2) << "a window catches no click of its own";
  press(bx, by);
  EXPECT_FALSE(rt::instance_exists(below_id)) << "the covered close box still closes its pop-up";
  EXPECT_TRUE(rt::instance_exists(above_id));
  const std::vector<std::string> closing = {"voc_Pippit_DarnIt", "voc_Pippit_Dawww", "voc_Pippit_Doh",
                                            "voc_Pippit_Fiddlesticks", "voc_Pippit_Sonofa"};
  oPippit* p = first<oPippit>();
  EXPECT_NE(std::find(closing.begin(), closing.end(), name(p->CurrentCloseClip)), closing.end());
  EXPECT_TRUE(rt::audio_is_playing(p->SoundPlaying)) << "the closing line plays";
}

TEST_F(Pippit, APressWhereTwoCloseBoxesOverlapClosesBoth) {
  night(0);
  popup_at(200, 120);
  popup_at(204, 124);
  popup_at(20, 40);  // elsewhere
  press(200 + game::kPippitCloseX + 8, 120 + game::kPippitCloseY + 8);
  ASSERT_EQ(count<oPippitPopup>(), 1);
  EXPECT_EQ(first<oPippitPopup>()->x, 20);
}

TEST_F(Pippit, TheDancerSwitchesPoseEveryHalfSecondWithinItsDance) {
  night(0);
  oPippitPopup* p = popup_at(100, 100);
  p->PippitAnimation = 1;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    frames.push_back(p->dance_frame());
    run(30);
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 2, 3}));
  EXPECT_LT(p->PippitFrame, 60);
}

TEST_F(Pippit, DestroyingPippitClosesEveryPopUp) {
  night(20);
  run(601 * 3);
  ASSERT_EQ(count<oPippitPopup>(), 3);
  rt::instance_destroy_all<oPippit>();
  EXPECT_EQ(count<oPippitPopup>(), 0);
}

}  // namespace
