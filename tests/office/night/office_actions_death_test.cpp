// Deadly attacks: the office stops, the jumpscare shows, the death is counted in the records and, on a
// numbered night, in the run, and both files reach the disk.
#include "office/night/office_actions_standins.h"

#include "named_ids.h"
#include "runtime/files.h"
#include "runtime/gfx/sprite_registry.h"

namespace officetest {
namespace {

class DeadlyAttack : public Office {
 protected:
  // The office is entered before each test, so the camera and the roster objects stand ready to be
  // struck, stopped or destroyed.
  void SetUp() override {
    Office::SetUp();
    enter();
  }
};

TEST_F(DeadlyAttack, StopsTheOfficeAndShowsTheJumpscare) {
  // Mask and monitor are both set by hand, a state the night step would not allow, so that one
  // attack has to clear both.
  global::MaskDown = 1;
  global::CamUp = 1;
  add<oShopItem_DeathCoin>();
  strike_with_jollock_tobbin(1);
  // The strike falls in an object's step, so nothing has happened until a frame has run.
  h->run(1);

  EXPECT_EQ(count<oAnimatronicParent>(), 0) << "every roster object goes";
  EXPECT_EQ(count<oShopItem>(), 0);
  EXPECT_EQ(count<oZeduzAdi>(), 0);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_TRUE(first<oCamera>()->Freeze);
  EXPECT_EQ(global::Jumpscare, anim::JollockTobbin);
  ASSERT_EQ(count<oJumpscare>(), 1);
  oJumpscare* j = first<oJumpscare>();
  EXPECT_EQ(j->Side, 1);
  EXPECT_EQ(j->Sprite, rt::sprite_find("sJumpscare"));
  // The shared sheet holds two images for each ID, the body at twice the ID and the head after it:
  // ID 27 gives 54 and 55.
  EXPECT_EQ(j->BodyImage, 54);
  EXPECT_EQ(j->HeadImage, 55);
  EXPECT_EQ(j->layer, rt::World::get().layer_id("Camera"));
}

TEST_F(DeadlyAttack, CountsInTheRecordsAndInTheRunOnANumberedNight) {
  global::Night = game::NightValue(3);
  global::DeathRecord[anim::JollockTobbin] = 4;
  // The run counts deaths by night, from zero: on night 3 the third entry goes from 2 to 3 and the
  // others stay.
  global::Deaths = {1, 0, 2, 0, 0, 0};
  game::jumpscare(anim::JollockTobbin, -1);
  EXPECT_EQ(global::DeathRecord[anim::JollockTobbin], 5);
  EXPECT_EQ(global::Deaths, (std::vector<int>{1, 0, 3, 0, 0, 0}));
  EXPECT_EQ(saves_since_mark(), 2) << "the run file and the records file";
  EXPECT_EQ(records_file()["_DeathRecord"][27], 5);
  EXPECT_EQ(run_file()["_Deaths"], nlohmann::json({1, 0, 3, 0, 0, 0}));
}

// A kill between the two files is what the stop stands for; the next launch finds the death in both.
TEST_F(DeadlyAttack, ADeathCutShortBetweenItsTwoFilesIsInBothAfterTheNextLaunch) {
  global::Night = game::NightValue(3);
  global::DeathRecord[anim::JollockTobbin] = 4;
  global::Deaths = {1, 0, 2, 0, 0, 0};
  const nlohmann::json records_before = records_file();
  // Stops the pair after its first file. The run file is written first, so it already holds the
  // new death while the records file is still the old one.
  rt::files::stop_next_together_after_for_test(1);
  game::jumpscare(anim::JollockTobbin, -1);
  EXPECT_EQ(run_file()["_Deaths"][2], 3);
  EXPECT_EQ(records_file(), records_before) << "on disk the pair is still being written";
  // Entering again plays the next launch, which completes the pair on disk. The counters in memory
  // must agree with it afterwards, without the death being counted twice.
  enter();
  EXPECT_EQ(records_file()["_DeathRecord"][27], 5);
  EXPECT_EQ(run_file()["_Deaths"][2], 3);
  EXPECT_EQ(global::DeathRecord[anim::JollockTobbin], 5);
  EXPECT_EQ(global::Deaths[2], 3);
}

TEST_F(DeadlyAttack, OnACustomNightOnlyTheRecordsCount) {
  global::Night = game::NightValue::Custom();
  // The whole file is kept for comparison, so a change to any field of the run would show, not
  // just one to the deaths.
  nlohmann::json run_before = run_file();
  game::jumpscare(anim::Skarvo);
  EXPECT_EQ(global::DeathRecord[anim::Skarvo], 1);
  EXPECT_EQ(global::Deaths, std::vector<int>(6, 0));
  EXPECT_EQ(saves_since_mark(), 1);
  EXPECT_EQ(records_file()["_DeathRecord"][3], 1);
  EXPECT_EQ(run_file(), run_before);
}

TEST_F(DeadlyAttack, TheHeatDeathCountsUnderNineteenAndStartsItsTransitionNextFrame) {
  global::Night = game::NightValue(2);
  std::vector<int> record = global::DeathRecord;
  rt::instance_create_depth<oStrikerStandIn>(0, 0, 0)->Strike = -1;  // the heat's death, struck in a step
  h->run(1);
  EXPECT_EQ(global::Jumpscare, anim::HeatDeath);
  // The heat death has ID -1, which is no index, so it counts in slot 19. Comparing the whole
  // vector shows that no neighbour was touched.
  record[19] += 1;
  EXPECT_EQ(global::DeathRecord, record) << "slot 19 and nothing else";
  EXPECT_EQ(global::Deaths[1], 1);
  ASSERT_NE(first<oJumpscare>(), nullptr);
  // Twice the ID, as for the animatronics: -1 gives -2, which is no image of the sheet.
  EXPECT_EQ(first<oJumpscare>()->BodyImage, -2);
  EXPECT_EQ(count<oJumpscareTransition>(), 0);
  // An ordinary death waits 90 frames for its transition; the heat death has no animatronic to
  // show and waits one.
  h->run(1);
  EXPECT_EQ(count<oJumpscareTransition>(), 1) << "the white transition starts the frame after";
}

TEST_F(DeadlyAttack, AnUncountedDeathStillWritesTheRecords) {
  global::Night = game::NightValue(4);
  std::vector<int> record = global::DeathRecord;
  // The last argument turns the counting off. The death itself still happens, and the records are
  // still saved.
  game::jumpscare(anim::PsychoFoeGrumwald, 0, 0, true, false);
  EXPECT_EQ(global::Jumpscare, anim::PsychoFoeGrumwald);
  EXPECT_EQ(global::DeathRecord, record);
  EXPECT_EQ(global::Deaths, std::vector<int>(6, 0));
  EXPECT_EQ(saves_since_mark(), 1) << "the records file only";
}

TEST_F(DeadlyAttack, TheSalvageBossHasAJumpscareSheetOfItsOwn) {
  game::jumpscare(anim::Salvage, 1, 3);
  oJumpscare* j = first<oJumpscare>();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->Sprite, rt::sprite_find("sJumpscareSalvage"));
  // The rule of twice the ID does not hold on this sheet: the body is image 0, and the head is the
  // 3 passed in the call.
  EXPECT_EQ(j->BodyImage, 0);
  EXPECT_EQ(j->HeadImage, 3);
}

TEST_F(DeadlyAttack, GrantsTheDeathTrophies) {
  global::Night = game::NightValue::Custom();
  global::DeathRecord[anim::Endoskeleton] = 8;
  // Counting is called directly, without an attack, so the same test can count several deaths with
  // no jumpscare in the way. The record goes from 8 to 9 here and to 10 with the second call.
  game::count_jumpscare(anim::Endoskeleton);
  EXPECT_FALSE(earned(game::Trophy::TenDeathsToOne));
  game::count_jumpscare(anim::Endoskeleton);
  EXPECT_TRUE(earned(game::Trophy::TenDeathsToOne)) << "ten deaths to one animatronic";

  // Every killer from 0 to 55 but one; the animatronics that never kill are not needed.
  const std::vector<int> never_kill = {15, 17, 19, 25, 31, 32, 37, 39, 40, 46};
  for (int id = 0; id <= 55; ++id) global::DeathRecord[id] = id == 54 ? 0 : 1;
  for (int id : never_kill) global::DeathRecord[id] = 0;
  // The heat death makes the trophy check run while slot 54 is still empty. The death after it
  // fills that slot and completes the set.
  game::count_jumpscare(anim::HeatDeath);
  EXPECT_FALSE(earned(game::Trophy::DieToEveryKiller));
  game::count_jumpscare(anim::NightmareSkarvo);
  EXPECT_TRUE(earned(game::Trophy::DieToEveryKiller));
}

TEST_F(DeadlyAttack, OutsideTheOfficeAndWithoutAnyOfItsObjectsNothingBreaks) {
  enter("TitleScreenMap");
  global::MaskDown = 1;
  global::CamUp = 1;
  global::Night = game::NightValue(1);
  game::jumpscare(anim::Tobbin);
  EXPECT_EQ(global::Jumpscare, anim::Tobbin);
  EXPECT_EQ(global::DeathRecord[anim::Tobbin], 1);
  EXPECT_EQ(global::Deaths[0], 1);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(count<oJumpscare>(), 1) << "the jumpscare object is made wherever the attack happens";
  // Heat, token debt and IDs that lie outside the roster or even below zero: none of them may
  // index past the end of the records or need an object to exist.
  for (int id : {-1, 48, 60, 69, 70, -7, 1000}) {
    // Without this the deaths after the first would be ignored, because a deadly attack does
    // nothing while a jumpscare exists.
    rt::instance_destroy_all<oJumpscare>();  // one death at a time
    game::jumpscare(id);
  }
  // Of all the IDs in the list, the -1 alone counts here, and once.
  EXPECT_EQ(global::DeathRecord[anim::kHeatDeathRecord], 1);
}

TEST_F(DeadlyAttack, ASecondDeadlyAttackWhileTheJumpscareShowsChangesNothing) {
  global::Night = game::NightValue(2);
  game::jumpscare(anim::Tobbin);
  // No frame runs between the two attacks, so the second must be turned away by what the first has
  // left behind at once.
  game::jumpscare(anim::Pippit);  // the same frame, a moment later
  EXPECT_EQ(global::Jumpscare, anim::Tobbin);
  EXPECT_EQ(global::DeathRecord[anim::Tobbin], 1);
  EXPECT_EQ(global::DeathRecord[anim::Pippit], 0);
  EXPECT_EQ(global::Deaths[1], 1) << "one death counted";
  EXPECT_EQ(count<oJumpscare>(), 1);
  EXPECT_EQ(saves_since_mark(), 2) << "the run file and the records file, once";

  game::jumpscare(anim::HeatDeath);
  EXPECT_EQ(global::Jumpscare, anim::Tobbin);
  EXPECT_EQ(global::DeathRecord[anim::kHeatDeathRecord], 0);
  EXPECT_EQ(count<oJumpscare>(), 1);
  // Reading the count also starts it over: the 2 above are gone, and this 0 covers the heat death
  // alone.
  EXPECT_EQ(saves_since_mark(), 0);
  // The 90 frames run from the first death. The later attacks neither restart the wait nor bring
  // in the heat death's quick transition.
  h->run(89);
  EXPECT_EQ(count<oJumpscareTransition>(), 0);
  h->run(1);
  EXPECT_EQ(count<oJumpscareTransition>(), 1) << "one transition, 90 frames after the first death";
}

TEST_F(DeadlyAttack, ABeartrapStillBlocksWhileTheJumpscareShows) {
  game::jumpscare(anim::Skarvo);
  add<oShopItem_Beartrap>();
  // The beartrap is looked at before the running jumpscare, so it is used up even though this
  // attack could no longer kill.
  game::jumpscare(anim::JollockTobbin);
  EXPECT_EQ(count<oShopItem_Beartrap>(), 0) << "the block is unaffected";
  EXPECT_EQ(global::Jumpscare, anim::Skarvo);
  EXPECT_EQ(global::DeathRecord[anim::JollockTobbin], 0);
}

}  // namespace
}  // namespace officetest
