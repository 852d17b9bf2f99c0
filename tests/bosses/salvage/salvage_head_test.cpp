// The salvage boss's head in a doorway: its time limit and the slams that beat it, through the real doors
// and the laser doors, and the static on its face as it arrives.
#include <gtest/gtest.h>

#include "bosses/salvage/salvage_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "office/screens/jumpscare.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

using game::oDoor;
using game::oSalvage;

// Plays the boss's head in a doorway frame by frame until it is beaten or a jumpscare object
// appears. arrive() forces his move to a side and stamps the frame in arrived, and
// frames_to_strike() counts from that stamp, so a fight must be started and arrive() called before
// it. Sounds are judged from the audio trace, which has to be cleared before a counted step. The
// static test skips arrive() and creates the head directly, since it needs only the boss's phase.
class SalvageHead : public SalvageFight {
 public:
  // Brings him to the doorway of a side (-1 left, 1 right), where his head appears; the frame it did.
  oSalvageHead* arrive(int side) {
    oSalvage* b = boss();
    // Side -1 gives camera 4 and side 1 camera 5. Current and target are set alike, so he already
    // stands at the camera he wants when the move is forced.
    b->CurrentCam = b->TargetCam = side < 0 ? 4 : 5;
    global::Doors = {0, 0};
    move_now();
    h->run(1);
    arrived = h->frame();
    return rt::instance_first<oSalvageHead>();
  }
  oDoor* door(int n) {
    // DoorNum matches the index into global::Doors, with 0 on the left and 1 on the right. The
    // result is null when no door has the number.
    for (oDoor* d : rt::instances_of<oDoor>())
      if (d->DoorNum == n) return d;
    return nullptr;
  }
  // Frames from the head's arrival until his strike, or -1 when none came within max frames.
  long frames_to_strike(long max) {
    // The harness frame count runs on from the start of the fight, so the arrival frame is
    // subtracted to get the head's own time.
    if (!h->run_until([] { return rt::instance_exists<game::oJumpscare>(); }, max)) return -1;
    return h->frame() - arrived;
  }
  // Matches by prefix so that numbered variants of a clip count too. A longer name with the same
  // beginning is counted as well.
  static int starts(const std::string& prefix) {
    int n = 0;
    for (const rt::audio::TraceRecord& e : rt::audio::trace())
      if (e.kind == rt::audio::TraceKind::Start && e.name.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  long arrived = 0;
};

TEST_F(SalvageHead, OnLunaticItAllowsTwoSecondsAndOneMorePerSlam) {
  for (int slams : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << slams << " slams");
    start([] { global::Difficulty = 3; });
    oSalvageHead* head = arrive(-1);
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->Timer, 2) << "lerp(4, 2, 1)";
    // Slams are called directly, without a door. Three would beat the head, so two is the most
    // that still ends in a strike.
    for (int k = 0; k < slams; ++k) head->slam();
    // At 60 frames a second, two slams give 60 * (2 + 2) = 240 frames.
    const long limit = 60 * (2 + slams);
    const long struck = frames_to_strike(limit + 5);
    EXPECT_GE(struck, limit) << "not before its time";
    EXPECT_LE(struck, limit + 2);
    EXPECT_EQ(global::Jumpscare, game::anim::Salvage);
    EXPECT_EQ(rt::instance_first<game::oJumpscare>()->Side, -1) << "from the head's side";
  }
}

TEST_F(SalvageHead, ThreeSlamsOfTheDoorBeatItAndSendHimRunningBackOut) {
  start([] { global::Difficulty = 3; });
  oSalvage* b = boss();
  oSalvageHead* head = arrive(1);
  ASSERT_NE(head, nullptr);
  h->run(1);
  EXPECT_TRUE(door(1)->Bounce) << "the door bounces off it";
  EXPECT_FALSE(door(0)->Bounce);
  // Read once before the slams, so the damage check also requires that the rate stays the same
  // through all three.
  const double rate = b->HPDrainRate;
  for (int slam = 1; slam <= 3; ++slam) {
    SCOPED_TRACE(slam);
    // Cleared for each slam, so the expected count of one impact means this slam alone.
    rt::audio::clear_trace();
    const double hp = b->HP;
    const double y = head->TargetY;
    global::Doors[1] = 1;
    ASSERT_TRUE(h->run_until([&] { return head->HP == 3 - slam; }, 20)) << "the closing door hits it";
    EXPECT_EQ(global::Doors[1], 0) << "and springs open again";
    EXPECT_NEAR(hp - b->HP, 2 * rate, 1e-9);
    // Timer holds the whole allowance, not the time left: after all the frames run so far it is
    // still exactly 3, 4 or 5.
    EXPECT_DOUBLE_EQ(head->Timer, 2 + slam);
    EXPECT_EQ(head->StaticFrames, 14) << "15 frames of static, one shown";
    EXPECT_EQ(starts("sfxMetalImpact"), 1);
    if (slam < 3) {
      EXPECT_DOUBLE_EQ(head->TargetY, y + 32) << "knocked down";
      // The prefix voc_Salvage_Hurt also matches voc_Salvage_HurtFinish, so the finishing clips
      // are taken off to leave the plain hurt line.
      EXPECT_EQ(starts("voc_Salvage_Hurt") - starts("voc_Salvage_HurtFinish"), 1);
      h->run(32);  // the door's bounce back up
    } else {
      EXPECT_DOUBLE_EQ(head->TargetY, 32);
      EXPECT_EQ(starts("voc_Salvage_HurtFinish"), 1);
      EXPECT_FALSE(door(1)->Bounce);
      EXPECT_EQ(door(1)->BounceFloor, 999);
      EXPECT_EQ(b->TargetCam, 1);
    }
  }
  // It swells, shrinks away and sends him off toward camera 1, with no strike.
  const rt::InstanceId id = head->id();
  ASSERT_TRUE(h->run_until([&] { return !rt::World::get().find_by_id(id); }, 120));
  EXPECT_EQ(count<game::oJumpscare>(), 0);
  EXPECT_EQ(b->LastAttackPoint, 5);
  EXPECT_TRUE(b->Running);
  EXPECT_FALSE(door(0)->Bounce || door(1)->Bounce);
  h->run(2);
  EXPECT_NE(b->CurrentCam, 0) << "he has left the doorway";
  global::Doors[1] = 1;
  h->run(12);
  EXPECT_EQ(global::Doors[1], 1) << "the door shuts as usual again";
}

TEST_F(SalvageHead, LaserDoorsBeatItAtOnceWithOneSlam) {
  start([] { global::Difficulty = 3; });
  oSalvage* b = boss();
  oSalvageHead* head = arrive(-1);
  ASSERT_NE(head, nullptr);
  const double hp = b->HP;
  rt::audio::clear_trace();
  rt::instance_create_depth<game::oLaserDoor>(0, 0, 0);
  h->run(1);
  // The head loses all three hit points in a single frame, yet the boss pays for one slam only.
  EXPECT_EQ(head->HP, 0);
  EXPECT_NEAR(hp - b->HP, 2 * b->HPDrainRate, 1e-9) << "one slam's damage";
  EXPECT_EQ(starts("sfxMetalImpact"), 1);
  // 300 frames go well past the unslammed limit of 120, so a strike that was merely late would
  // show.
  EXPECT_EQ(frames_to_strike(300), -1);
  EXPECT_EQ(count<oSalvageHead>(), 0);
}

TEST_F(SalvageHead, StaticShowsOnArrivalOnlyInPhasesOneAndTwo) {
  struct Case {
    int phase, static_frames;
  } cases[] = {{1, 30}, {2, 30}, {3, 0}, {4, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    start();
    // Keeps his hit points in step with the phase: phase 3 gives 100 - 20 * 2 = 60.
    boss()->HP = 100 - 20 * (c.phase - 1);
    boss()->Phase = c.phase;
    auto* head = rt::instance_create_layer<oSalvageHead>(832, 672, "Behind_Wall");
    EXPECT_EQ(head->StaticFrames, c.static_frames);
    h->run(1);
    // Each phase has three images, the plain face and two of static. Phase 2 has its face at 3 and
    // its static at 4 and 5.
    const int face = 3 * (c.phase - 1);
    if (c.static_frames > 0) {
      EXPECT_TRUE(head->image_index == face + 1 || head->image_index == face + 2) << head->image_index;
    } else {
      EXPECT_EQ(head->image_index, face);
    }
  }
}

}  // namespace
}  // namespace salvagetest
