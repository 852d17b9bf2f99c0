// The interaction reticle through the real frame loop: its reach by pitch, the barriers that stop it and
// the walls that do not, which of two points confirm opens, the prompt and its marker in front of and
// behind the guard, a point marked to go during its own dialogue, a box on its last page, and a location
// without any point.
#include <gtest/gtest.h>

#include <cmath>

#include "freeroam/maze/maze_wall.h"
#include "interaction_rig.h"

namespace {

using namespace interactiontest;

using Reticle = InteractionRig;

TEST_F(Reticle, ItReachesSeventyTwoUnitsLevelAndLessAsTheViewTilts) {
  struct Case {
    double pitch;
    double reach;
  };
  for (const Case c : {Case{0, 72}, {60, 36}, {-60, 36}, {89, 1}, {-89, 1}, {30, 62}}) {
    SCOPED_TRACE(c.pitch);
    pitch(c.pitch);
    h.run(1);
    EXPECT_NEAR(reticle->x, kX - c.reach, 1e-9);
    EXPECT_NEAR(reticle->y, kY, 1e-9);
    EXPECT_DOUBLE_EQ(reticle->image_angle, camera->CameraRotationH + 90) << "its box lies across the view";
  }
}

TEST_F(Reticle, ABarrierStopsTheMarchBeforeItsBoxAndAWallDoesNot) {
  point("Behind", kX - 60, kY);
  struct Case {
    const char* what;
    bool barrier;  // else a wall in the same place
    double reach;
  };
  for (const Case c : {Case{"a barrier right ahead", true, 0}, {"a wall right ahead", false, 72}}) {
    SCOPED_TRACE(c.what);
    rt::Instance* block = c.barrier ? static_cast<rt::Instance*>(rt::instance_create_depth<oInteractionBarrier>(kX - 16, kY, 0))
                                    : rt::instance_create_depth<game::oMazeWall>(kX - 48, kY, 0);
    h.run(1);
    EXPECT_NEAR(reticle->x, kX - c.reach, 1e-9);
    confirm();
    EXPECT_EQ(boxes() > 0, !c.barrier) << "the point behind is reached only past a wall";
    rt::instance_destroy_all<oTextBox>();
    rt::instance_destroy(block);
    h.run(2);
  }
}

TEST_F(Reticle, OfTwoPointsThePromptShowsForEitherButConfirmOpensOnlyTheNearestWhenOverlapped) {
  // The reticle rests at (428, 500), its box 8 units square.
  struct Case {
    const char* what;
    double ax, ay, a_scale;  // point A
    double bx, by;           // point B
    bool prompt;
    char opens;  // 'A', 'B' or 0
  };
  const Case cases[] = {
      {"both overlapped, A nearer", 436, 500, 1, 420, 490, true, 'A'},
      {"both overlapped, B nearer", 440, 510, 1, 428, 496, true, 'B'},
      {"only the far, wide one overlapped", 470, 500, 4, 428, 478, true, 0},
      {"neither overlapped", 428, 460, 1, 428, 540, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two meetings, which open with pages and leave the lock where the reticle put it.
    oInteractionPoint* a = point("Withered Tobbin", c.ax, c.ay);
    a->image_xscale = c.a_scale;
    oInteractionPoint* b = point("Withered Zibbet", c.bx, c.by);
    h.run(20);
    EXPECT_EQ(reticle->NotificationOffset < 20, c.prompt) << reticle->NotificationOffset;
    EXPECT_EQ(reticle->Frame > 0, c.prompt);
    confirm();
    const rt::InstanceId locked = camera->LockOnTarget;
    EXPECT_EQ(locked, c.opens == 'A' ? a->id() : c.opens == 'B' ? b->id() : rt::noone);
    EXPECT_EQ(boxes() > 0, c.opens != 0);
    rt::instance_destroy_all<oTextBox>();
    rt::instance_destroy(a);
    rt::instance_destroy(b);
    h.run(30);
  }
}

TEST_F(Reticle, ConfirmOpensThePointsSceneAndLocksTheCameraOnItsSpotAndHeight) {
  oInteractionPoint* p = point("FT_Hatchet", kX - 72, kY + 6);
  p->Height = 20;
  h.run(2);
  confirm();
  ASSERT_EQ(boxes(), 1);
  EXPECT_GT(rt::instance_first<oTextBox>()->TextPageNumber, 2) << "the scene's pages were built";
  EXPECT_EQ(camera->LockOnTarget, p->id());
  EXPECT_EQ(camera->LockX, kX - 72);
  EXPECT_EQ(camera->LockY, kY + 6);
  EXPECT_EQ(camera->LockZ, 20);
  confirm();
  EXPECT_EQ(boxes(), 1) << "confirm with a box open opens nothing more";
}

TEST_F(Reticle, TheMarkerIsDrawnOnlyInFrontOfTheGuardWhileThePromptShowsEitherWay) {
  // Looking almost straight down the reticle stays by the guard, on a point just ahead of or behind him.
  struct Case {
    const char* what;
    double px;
    bool marker;
  };
  for (const Case c : {Case{"ahead", kX - 4, true}, {"behind", kX + 4, false}}) {
    SCOPED_TRACE(c.what);
    pitch(89);
    oInteractionPoint* p = point("Test", c.px, kY);
    h.run(15);
    EXPECT_LT(reticle->NotificationOffset, 30) << "the prompt shows";
    EXPECT_EQ(reticle->LastObject, p->id());
    EXPECT_EQ(reticle->marker_shown(), c.marker);
    rt::instance_destroy(p);
    h.run(30);
  }
}

TEST_F(Reticle, ThePromptEasesInAndOutAndTheMarkerSpinsThreeDegreesAFrame) {
  oInteractionPoint* p = point("Test", kX - 72, kY);
  h.run(1);
  double offset = 96, size = 0;
  for (int f = 1; f <= 5; ++f) {
    offset += (0 - offset) / 10;
    size += (1 - size) / 5;
    EXPECT_NEAR(reticle->NotificationOffset, offset, 1e-9) << f;
    EXPECT_NEAR(reticle->ReticleSize, size, 1e-9) << f;
    EXPECT_EQ(reticle->Frame, f);
    h.run(1);
  }
  EXPECT_EQ(reticle->Text, "Investigate");
  const double before_offset = reticle->NotificationOffset, before_size = reticle->ReticleSize;
  p->x = kX - 200;  // the reticle leaves it
  h.run(1);
  EXPECT_NEAR(reticle->NotificationOffset, before_offset + (96 - before_offset) / 5, 1e-9);
  EXPECT_NEAR(reticle->ReticleSize, before_size * 0.9, 1e-9);
  EXPECT_EQ(reticle->Frame, 0);
  EXPECT_EQ(reticle->LastObject, p->id()) << "the marker shrinks where it was";
}

TEST_F(Reticle, ThePromptSaysTalkOverAnySpotAndInvestigateOverOtherPoints) {
  struct Case {
    int spot_id;  // -1: a plain point
    const char* text;
  };
  for (const Case c : {Case{-1, "Investigate"}, {10, "Talk"}, {48, "Talk"}, {49, "Talk"}}) {
    SCOPED_TRACE(c.spot_id);
    rt::Instance* p = c.spot_id < 0 ? static_cast<rt::Instance*>(point("Test", kX - 72, kY))
                                    : spot(c.spot_id, kX - 72, kY);
    h.run(3);
    EXPECT_EQ(reticle->Text, c.text);
    rt::instance_destroy(p);
    h.run(1);
  }
}

TEST_F(Reticle, APointMarkedToGoDuringItsOwnDialogueWaitsForTheBox) {
  oInteractionPoint* p = point("Test", kX - 72, kY);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  box->add_page("", "");
  box->add_page("Gone soon.", "");
  box->add_page("", "");
  p->Text = game::kDestroyPointKey;
  const rt::InstanceId id = p->id();
  h.run(10);
  EXPECT_TRUE(rt::instance_exists(id)) << "kept while the box is open";
  rt::instance_destroy(box);
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(id));
}

TEST_F(Reticle, WhileABoxFadesOnItsLastPageTheCameraIsFreeButNothingOpens) {
  oInteractionPoint* p = point("FT_Hatchet", kX - 72, kY);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  box->add_page("", "");
  box->add_page("Bye.", "");
  box->add_page("", "");
  camera->LockOnTarget = p->id();
  for (int f = 0; f < 300 && !(box->TextPage == 1 && box->fully_typed()); ++f) h.run(1);
  confirm();  // onto the last page, which fades
  ASSERT_TRUE(rt::instance_exists(box));
  ASSERT_TRUE(box->on_last_page());
  EXPECT_EQ(camera->LockOnTarget, rt::noone) << "the last page frees the camera";
  confirm();
  ASSERT_TRUE(rt::instance_exists(box)) << "the box still fades";
  EXPECT_EQ(camera->LockOnTarget, rt::noone);
  EXPECT_EQ(boxes(), 1) << "no new box";
}

TEST_F(Reticle, WithNoPointAtAllNothingIsDrawnOnAPointAndNothingOpens) {
  h.run(30);
  EXPECT_EQ(reticle->LastObject, rt::noone);
  EXPECT_FALSE(reticle->marker_shown());
  EXPECT_NEAR(reticle->NotificationOffset, 96, 1e-9);
  EXPECT_EQ(reticle->ReticleSize, 0);
  confirm();
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(camera->LockOnTarget, rt::noone);
  // A point that goes takes the marker with it; the nearest left takes its place in the same frame.
  oInteractionPoint* near = point("Near", kX - 72, kY);
  oInteractionPoint* far = point("Far", kX - 300, kY);
  h.run(3);
  EXPECT_EQ(reticle->LastObject, near->id());
  rt::instance_destroy(near);
  h.run(1);
  EXPECT_EQ(reticle->LastObject, far->id());
  rt::instance_destroy(far);
  h.run(1);
  EXPECT_EQ(reticle->LastObject, rt::noone);
}

}  // namespace
