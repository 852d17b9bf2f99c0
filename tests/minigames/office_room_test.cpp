// The office-stage turns in the boss's own office room, on its cut-down controller: each turn finds the
// room's controller where it looks for the night controller, and a failed MASK! leaves the stare on.
#include <string>

#include "bosses/grumwald/grumwald_office_camera.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "microgame_stage.h"
#include "minigames/stage/cupcake_kick.h"
#include "minigames/stage/mask_rabbit.h"
#include "minigames/stage/shock_dog.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "office/view/office_box.h"

namespace minitest {
namespace {

using game::oCamera_GrumwaldOffice;

class OfficeRoom : public MicrogameTest {
 public:
  // Boots the harness itself instead of calling start_stage(), because these tests need the office
  // room. The base set-up still has to run first, as it makes the save folder. Sounds from
  // entering the room are cleared last.
  void SetUp() override {
    MicrogameTest::SetUp();
    rt::register_type<oGrumwaldManager>();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Night = 6;
    global::Difficulty = 1;
    h->goto_room("Grumwald_Office");
    h->run(2);
    ASSERT_NE(cam(), nullptr);
    clear_sounds();
  }
  static oCamera_GrumwaldOffice* cam() { return rt::instance_first<oCamera_GrumwaldOffice>(); }
};

TEST_F(OfficeRoom, AFailedMaskLeavesTheStareOverlayOnUntilTheRoomEnds) {
  turn("oMicrogame_WitheredZibbet", 2);
  auto* rabbit = game<game::oMicrogame_WitheredZibbet>();
  ASSERT_NE(rabbit, nullptr);
  // No input is sent in this test, so the mask never goes on and the turn runs from the attack to
  // its failure by itself.
  ASSERT_TRUE(h->run_until([&] { return rabbit->Mode == "Attack"; }, 60));
  // Kept from the moment of the attack, so the last check covers the rest of the turn and the 120
  // frames after it.
  const double stare = cam()->StareFrames;
  EXPECT_GT(stare, -180) << "the room's controller took the stare";
  ASSERT_TRUE(h->run_until([&] { return rabbit->Mode == "Dead"; }, 200));
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_TRUE(cam()->Freeze) << "the shared jumpscare froze the room's controller";
  rt::instance_destroy_all<game::oJumpscare>();  // its room change would end the room under the test
  h->run(120);
  EXPECT_GE(cam()->StareFrames, stare) << "nothing counts the stare down here";
}

TEST_F(OfficeRoom, TheOtherTurnsReachTheRoomsControllerAndItsWallLayers) {
  turn("oMicrogame_Rufflin", 0);
  EXPECT_EQ(cam()->CamAnimation, 1) << "SHOCK! snaps the monitor up";
  EXPECT_EQ(global::CamUp, 1);
  // The first turn is ended by hand, long before its timer would do it. The object's type is read
  // from the manager, so the object has to go before the manager does.
  if (rt::TypeInfo* t = rt::find_type(manager->Object)) rt::instance_destroy(*t);
  rt::instance_destroy_all<oGrumwaldManager>();
  h->run(1);
  // The first turn raised the monitor, and removing its object isn't relied on to lower it, so the
  // second turn starts from a lowered one.
  global::CamUp = 0;
  turn("oMicrogame_ToyVimsyCupcake", 0);
  auto* cake = game<game::oMicrogame_ToyVimsyCupcake>();
  ASSERT_NE(cake, nullptr);
  EXPECT_EQ(cake->layer, rt::World::get().layer_id(game::kLayerOnWall))
      << "the cupcake sits on the office wall";
}

}  // namespace
}  // namespace minitest
