// The phantoms' scare: the office frozen for 90 frames, 10 degrees of heat at its end, a picture of the
// moment fading out until frame 210.
#include "named_ids.h"
#include "office/screens/death_support.h"
#include "runtime/gfx/sprite_registry.h"

namespace deathtest {
namespace {

using game::oJumpscarePhantoms;

class Phantoms : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    boot("Office", {{"Night", "2"}});  // the first night cools the office by its schedule
    global::Fan = 1;                   // a fan that neither heats nor cools: no temperature of the room's own
    controller()->FanSpeed = 0;
  }
  // The scare as the phantoms make it: created, then told which phantom it is.
  oJumpscarePhantoms* scare(int phantom) {
    auto* p = rt::instance_create_depth<oJumpscarePhantoms>(0, 0, 0);
    p->JumpscareID = phantom - 1;
    if (p->JumpscareID == 4) p->jump_origin(0, 1);
    return p;
  }
};

TEST_F(Phantoms, FreezeTheOfficeForNinetyFramesAndCostTenDegrees) {
  controller()->depth = 7;
  global::Temperature = 12;
  oJumpscarePhantoms* p = scare(2);
  rt::InstanceId id = p->id();
  EXPECT_TRUE(controller()->Freeze);
  EXPECT_EQ(p->depth, 6) << "just in front of the controller, over its HUD";
  EXPECT_EQ(p->JumpX, 320);
  EXPECT_EQ(p->JumpY, 720) << "the centre, from below";
  EXPECT_EQ(p->JumpscareDuration, 90);
  EXPECT_EQ(p->FadeoutDuration, 120);

  h->run(89);
  EXPECT_TRUE(controller()->Freeze);
  EXPECT_EQ(global::Temperature, 12);
  EXPECT_EQ(p->Freezeframe, -1);
  h->run(1);
  EXPECT_FALSE(controller()->Freeze);
  EXPECT_EQ(global::Temperature, 22);
  int picture = p->Freezeframe;
  EXPECT_TRUE(rt::sprite_exists(picture)) << "the moment is kept as a picture";
  EXPECT_EQ(rt::sprite_get_width(picture), 640);
  EXPECT_EQ(rt::sprite_get_height(picture), 360);

  h->run(119);
  ASSERT_NE(rt::Ref<oJumpscarePhantoms>(id).get(), nullptr);
  EXPECT_EQ(global::Temperature, 22) << "the heat comes once";
  h->run(1);
  EXPECT_EQ(rt::Ref<oJumpscarePhantoms>(id).get(), nullptr) << "gone at frame 210";
  EXPECT_FALSE(rt::sprite_exists(picture)) << "its picture is deleted with it";
}

TEST_F(Phantoms, TheFifthComesFromAboveAndTheSwooshComesAtFrame75) {
  oJumpscarePhantoms* p = scare(5);
  EXPECT_EQ(p->JumpscareID, 4);
  EXPECT_EQ(p->JumpY, -360);
  h->run(74);
  EXPECT_FALSE(started("sfxSwoosh"));
  h->run(1);
  EXPECT_TRUE(started("sfxSwoosh"));
}

TEST_F(Phantoms, AtThirtyDegreesTheHeatDeathFollows) {
  global::Temperature = 30;
  scare(1);
  h->run(90);
  EXPECT_EQ(global::Temperature, 40);
  EXPECT_EQ(count<game::oJumpscare>(), 0);
  h->run(1);
  EXPECT_EQ(global::Jumpscare, anim::HeatDeath);
  EXPECT_EQ(count<game::oJumpscare>(), 1);
  EXPECT_TRUE(controller()->Freeze) << "frozen again, by the death";
}

TEST_F(Phantoms, TheOfficeRoomChangeTakesThePictureAlong) {
  oJumpscarePhantoms* p = scare(3);
  h->run(100);
  int picture = p->Freezeframe;
  ASSERT_TRUE(rt::sprite_exists(picture));
  h->goto_room("GameOver");
  EXPECT_FALSE(rt::sprite_exists(picture)) << "deleted at clean-up when the room ends";
}

}  // namespace
}  // namespace deathtest
