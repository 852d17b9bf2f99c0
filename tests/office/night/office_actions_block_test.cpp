// Attacks that are blocked: a held beartrap or the immunity cheat turns an attack into a fresh start of
// the attacker and a toast naming it; the night goes on.
#include "named_ids.h"
#include "office/night/office_actions_standins.h"

namespace officetest {
namespace {

class Block : public Office {
 protected:
  void SetUp() override {
    Office::SetUp();
    enter();
    ASSERT_NE(first<oCamera>(), nullptr);
  }
  // The attacker leaves its start state before it strikes, so that a reset shows.
  oJollockTobbin* wound_up_attacker() {
    auto* a = first<oJollockTobbin>();
    a->Mode = game::jollock_mode::kHallway;
    a->RandomValue = 99;
    a->Frame = 500;
    return a;
  }
  std::vector<std::string> toasts() {
    std::vector<std::string> out;
    rt::with<oNotificationWindow>([&](oNotificationWindow* n) { out.push_back(n->Text); });
    return out;
  }
};

TEST_F(Block, ABeartrapStartsTheAttackerOverAndIsUsedUp) {
  add<oShopItem_Beartrap>();
  add<oShopItem_Beartrap>();
  oJollockTobbin* attacker = wound_up_attacker();
  rt::InstanceId old_id = attacker->id();
  rt::InstanceId bystander = first<oTobbin>()->id();
  std::vector<int> deaths = global::DeathRecord;
  strike_with_jollock_tobbin(-1);
  h->run(1);

  ASSERT_EQ(count<oJollockTobbin>(), 1);
  oJollockTobbin* fresh = first<oJollockTobbin>();
  EXPECT_NE(fresh->id(), old_id);
  EXPECT_EQ(fresh->Mode, game::jollock_mode::kWaiting);
  EXPECT_GE(fresh->RandomValue, 0.8);
  EXPECT_LT(fresh->RandomValue, 1.2);
  EXPECT_LE(fresh->Frame, 1);
  EXPECT_EQ(fresh->x, 0);
  EXPECT_EQ(fresh->y, 0);
  EXPECT_EQ(fresh->layer, rt::World::get().layer_id("Room"));
  EXPECT_EQ(first<oTobbin>()->id(), bystander) << "only the attacker starts over";

  EXPECT_EQ(count<oShopItem_Beartrap>(), 1) << "one beartrap is used";
  EXPECT_EQ(toasts(), std::vector<std::string>{"Blocked Jollock Tobbin!"});
  // Made at (320, -28) with one second opaque and one fading; it has been shown for one frame since.
  EXPECT_NEAR(first<oNotificationWindow>()->Alpha, 2 - 1.0 / 60, 1e-9);
  EXPECT_EQ(first<oNotificationWindow>()->x, 320);
  EXPECT_NEAR(first<oNotificationWindow>()->y, -28 + 32 / 10.0, 1e-9);

  // The night goes on: no death, no freeze, nothing counted or saved.
  EXPECT_EQ(count<oJumpscare>(), 0);
  EXPECT_FALSE(first<oCamera>()->Freeze);
  EXPECT_EQ(global::Jumpscare, 0);
  EXPECT_EQ(global::DeathRecord, deaths);
  EXPECT_EQ(saves_since_mark(), 0);
  EXPECT_EQ(h->room(), "Office");
}

TEST_F(Block, TheFeintAttackResetsTheAnimatronicItBelongsTo) {
  add<oShopItem_Beartrap>();
  rt::InstanceId pippit = first<oPippit>()->id();
  rt::InstanceId old_id = wound_up_attacker()->id();
  game::jumpscare(anim::Pippit);
  h->run(1);
  EXPECT_NE(first<oJollockTobbin>()->id(), old_id);
  EXPECT_EQ(first<oJollockTobbin>()->Mode, game::jollock_mode::kWaiting);
  EXPECT_EQ(first<oPippit>()->id(), pippit);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Blocked Jollock Tobbin!"});
}

TEST_F(Block, SecondBlockPushesTheFirstToastDown) {
  add<oShopItem_Beartrap>();
  add<oShopItem_Beartrap>();
  game::jumpscare(anim::JollockTobbin);
  game::jumpscare(anim::Tobbin);
  ASSERT_EQ(count<oNotificationWindow>(), 2);
  auto* older = rt::instance_find<oNotificationWindow>(0);
  auto* newer = rt::instance_find<oNotificationWindow>(1);
  EXPECT_EQ(older->Text, "Blocked Jollock Tobbin!");
  EXPECT_EQ(older->YTarget, 32 + 24);
  EXPECT_EQ(newer->Text, "Blocked Tobbin!");
  EXPECT_EQ(newer->YTarget, 32);
  EXPECT_EQ(count<oShopItem_Beartrap>(), 0);
}

TEST_F(Block, TheImmunityCheatBlocksWithoutUsingABeartrap) {
  cheat_slot(game::Cheat::JumpscareImmunity) = true;
  add<oShopItem_Beartrap>();
  rt::InstanceId old_id = wound_up_attacker()->id();
  strike_with_jollock_tobbin(1);
  h->run(1);
  EXPECT_NE(first<oJollockTobbin>()->id(), old_id);
  EXPECT_EQ(count<oShopItem_Beartrap>(), 1);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Blocked Jollock Tobbin!"});
  EXPECT_EQ(count<oJumpscare>(), 0);
}

TEST_F(Block, AnIdWithoutAnObjectIsBlockedWithoutPuttingAnythingIntoTheNight) {
  cheat_slot(game::Cheat::JumpscareImmunity) = true;
  game::jumpscare(anim::NightmareZibbet);
  EXPECT_EQ(rt::World::get().count(game::animatronic_fallback_type()), 0);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Blocked Nightmare Zibbet!"});
}

// The heat death, the token debt and ID 60 always kill, whatever protects the guard.
TEST_F(Block, SomeAttacksAreNeverBlocked) {
  for (int id : {-1, 48, 60}) {
    SCOPED_TRACE(id);
    enter();
    cheat_slot(game::Cheat::JumpscareImmunity) = true;
    add<oShopItem_Beartrap>();
    game::jumpscare(id);
    EXPECT_EQ(global::Jumpscare, id);
    EXPECT_EQ(count<oJumpscare>(), 1);
    EXPECT_EQ(count<oNotificationWindow>(), 0);
    EXPECT_TRUE(first<oCamera>()->Freeze);
  }
}

TEST_F(Block, WithoutABeartrapTheToastStillShows) {
  game::beartrap_notif(1);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Blocked Zibbet!"});
}

}  // namespace
}  // namespace officetest
