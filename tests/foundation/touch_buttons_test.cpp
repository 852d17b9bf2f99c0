// The touch buttons: the key each one sends whatever the bindings, the latches, the mask and monitor
// mirrors, the swap while paused, the layouts of the boss fights, and the areas going with their buttons.
#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "foundation/touch_layouts.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "pause_support.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using namespace pausetest;
using game::oGrumwaldManager;
using game::oMTD_Guard;

// Reads the binding now in the key settings, so a test that presses it follows the slot instead of
// fixing a key. The touch buttons do the opposite and send fixed keys.
int key(int slot) {
  return game::setting(game::settings_page::kKeys, slot);
}

// Gives one entry for each start record with this name since the trace was last cleared. Stop
// records are skipped, so the size of the result is the number of times the sound began.
std::vector<std::string> started(const char* name) {
  std::vector<std::string> out;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == name) out.push_back(r.name);
  return out;
}

// A button's place and whether it has an area.
template <class T>
std::tuple<double, double, bool> where(T* b) {
  // One tuple lets a test compare place and area in a single check. The doubles are compared
  // exactly, without a tolerance.
  return {b->x, b->y, b->has_area()};
}

// Every type the table names sends its own key from a touch inside its picture, and shows its area's
// handle under its field.
TEST_F(PauseTest, EachButtonSendsItsKeyFromATouchOnItsPictureAndShowsItsHandle) {
  start("MinigameStartup");
  h->run(1);
  struct Case {
    const char* type;
    int key;
    const char* handle;
  } cases[] = {
      {"obj_mobile_button_mask", 87, "mask"},
      {"obj_mobile_button_cams", 83, "camss"},
      {"obj_mobile_button_door_left", 65, "dl"},
      {"obj_mobile_button_door_right", 68, "dr"},
      {"obj_mobile_button_fan", 88, "fan"},
      {"obj_mobile_button_flashlght", 77, "flashh"},
      {"obj_mobile_button_pause", 27, "pause"},
      {"obj_mobile_button_up", 87, "up"},
      {"obj_mobile_button_down", 83, "down"},
      {"obj_mobile_button_left", 65, "left"},
      {"obj_mobile_button_right", 68, "right"},
      {"obj_mobile_button_space", 32, "space"},
      {"obj_mobile_button_up_maze", 87, "upm"},
      {"obj_mobile_button_down_maze", 83, "downm"},
      {"obj_mobile_button_left_maze", 65, "leftm"},
      {"obj_mobile_button_right_maze", 68, "rightm"},
      {"obj_mobile_button_space_maze", 32, "spacem"},
      {"obj_mobile_button_shift", 76, "shift"},
      {"obj_mobile_button_crawl", 80, ""},
      {"obj_mobile_left_mare", 65, "leftn"},
      {"obj_mobile_right_mare", 68, "rightn"},
      {"obj_mobile_space_mare", 32, "spacen"},
  };
  for (const Case& c : cases) {
    // The types are looked up by name, and a name that finds nothing ends the test here. The cast
    // below is unchecked, so a row may only name a type derived from oTouchButton.
    rt::TypeInfo* t = rt::find_type(c.type);
    ASSERT_NE(t, nullptr) << c.type;
    auto* b = static_cast<game::oTouchButton*>(rt::World::get().create(*t, 300, 200, 0));
    EXPECT_EQ(b->image_alpha, 0.4) << c.type;
    const rt::SpriteInfo* s = rt::sprite_info(b->sprite_index);
    ASSERT_NE(s, nullptr) << c.type;
    // Just inside the picture's far corner, then just outside it.
    const double right = b->x - s->xorigin + s->width - 1, bottom = b->y - s->yorigin + s->height - 1;
    // With a picture 40 wide and its origin at 20, a button at x 300 gives right = 300 - 20 + 40 -
    // 1 = 319, the last column still inside. The second touch, at 321, is then past the edge.
    rt::input::touch(0, right, bottom, true);
    h->run(1);
    EXPECT_TRUE(rt::keyboard_check(c.key)) << c.type;
    // The same finger moves without being lifted, so the key has to come up because the touch left
    // the picture, not because it ended.
    rt::input::touch(0, right + 2, bottom + 2, true);
    h->run(1);
    EXPECT_FALSE(rt::keyboard_check(c.key)) << c.type << ": the finger slid off";
    // The finger is lifted before the next row, whose button is created at the same place and
    // would otherwise start with a touch already down.
    rt::input::touch(0, 0, 0, false);
    h->run(1);
    if (*c.handle) {
      // The field is found by its name at run time, and its number must be the id held in Area, so
      // code reading either one reaches the same area.
      std::optional<rt::Value> handle = b->get_field(c.handle);
      ASSERT_TRUE(handle) << c.type;
      EXPECT_EQ(handle->number(), b->Area) << c.type;
    }
    // The id is copied first, because the button must not be read once it has been destroyed.
    const int area = b->Area;
    rt::instance_destroy(b);
    EXPECT_FALSE(rt::virtual_key_exists(area)) << c.type << ": the area goes with its button";
    h->run(1);
  }
}

class OfficeTouch : public InOffice {
 protected:
  template <class T>
  T* b() {
    return button<T>();
  }
};

TEST_F(OfficeTouch, TheRoomPlacesTheOfficeSetInPlayAndTheMenuSetParkedUntilAPause) {
  EXPECT_EQ(where(b<game::obj_mobile_button_mask>()), std::make_tuple(328.0, 14.0, true));
  EXPECT_EQ(where(b<game::obj_mobile_button_cams>()), std::make_tuple(328.0, 347.0, true));
  const std::vector<game::oTouchButton*> menu_set = {b<game::obj_mobile_button_up>(),
                                                     b<game::obj_mobile_button_space>()};
  // Being active and having an area are separate states. A parked menu button has neither, and a
  // pause has to bring back both.
  for (game::oTouchButton* menu_button : menu_set) {
    EXPECT_FALSE(menu_button->active());
    EXPECT_FALSE(menu_button->has_area());
  }
  // The pause button belongs to play, since it is the way into the pause by touch.
  EXPECT_TRUE(b<game::obj_mobile_button_pause>()->has_area());
}

TEST_F(OfficeTouch, OneTapOnTheFlashlightButtonHoldsTheFlashlightUntilTheNextTap) {
  // Clearing the trace makes the counts below cover only the two taps of this test.
  rt::audio::clear_trace();
  tap_button<game::obj_mobile_button_flashlght>();
  h->run(2);
  EXPECT_TRUE(b<game::obj_mobile_button_flashlght>()->flash);
  EXPECT_TRUE(global::Flashlight);
  // At 60 frames a second, 120 frames are two seconds with no finger down, long enough to tell a
  // latch from a key that is merely slow to come up.
  h->run(120);
  EXPECT_TRUE(global::Flashlight) << "two seconds after the finger left";
  EXPECT_EQ(started("sfxFlashlightOn").size(), 1u);
  tap_button<game::obj_mobile_button_flashlght>();
  h->run(2);
  EXPECT_FALSE(global::Flashlight);
  EXPECT_EQ(started("sfxFlashlightOff").size(), 1u);
  // The count is still 1, so switching off did not play the switching-on sound again.
  EXPECT_EQ(started("sfxFlashlightOn").size(), 1u);
}

TEST_F(OfficeTouch, TheMaskAndTheMonitorButtonsHideEachOtherFromKeyboardPressesToo) {
  auto* mask = b<game::obj_mobile_button_mask>();
  auto* monitor = b<game::obj_mobile_button_cams>();
  // This press comes from the keyboard and touches no button, so maskk can only change if the
  // button watches the key itself.
  h->tap('W');
  h->run(2);
  EXPECT_TRUE(mask->maskk);
  // Hiding uses a different place from parking, and it takes the area away too, so the hidden
  // button cannot send its key.
  EXPECT_EQ(where(monitor), std::make_tuple(game::kTouchHidden, game::kTouchHidden, false));
  h->tap('W');
  h->run(2);
  EXPECT_FALSE(mask->maskk);
  EXPECT_EQ(where(monitor), std::make_tuple(328.0, 347.0, true));
  // The monitor's button, by touch this time.
  tap_button<game::obj_mobile_button_cams>();
  EXPECT_TRUE(monitor->cams);
  EXPECT_EQ(where(mask), std::make_tuple(game::kTouchHidden, game::kTouchHidden, false));
  // The button's own flag is set at once, but the monitor goes up some frames later, so this waits
  // for it, up to 60 frames.
  ASSERT_TRUE(h->run_until([] { return global::CamUp; }, 60)) << "its S raised the monitor";
}

TEST_F(OfficeTouch, WithTheMaskSlotRemappedTheMaskButtonStillSendsWWhichNoLongerWorksTheMask) {
  // Only the game's binding changes, in memory. The button goes on sending W, which no longer
  // belongs to the mask slot.
  global::Settings[game::settings_page::kKeys][game::slot::Mask] = 'Q';
  tap_button<game::obj_mobile_button_mask>();
  // This is as long as the wait for Q below, so a mask that answered W would have had time to
  // show.
  h->run(30);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_TRUE(b<game::obj_mobile_button_mask>()->maskk) << "the mirror counts W all the same";
  h->tap('Q');
  EXPECT_TRUE(h->run_until([] { return global::MaskDown != 0; }, 30)) << "the new key works it";
}

TEST_F(OfficeTouch, WhilePausedTheDoorButtonsSendNothingAndAfterTheResumeTheyWorkAtOnce) {
  auto* door = b<game::obj_mobile_button_door_left>();
  // The place is noted before the pause so that the same point can be touched during the pause and
  // after it.
  const double dx = door->x, dy = door->y;
  tap_button<game::obj_mobile_button_pause>();
  ASSERT_TRUE(pauser()->Paused);
  EXPECT_FALSE(door->active());
  EXPECT_FALSE(door->has_area());
  EXPECT_TRUE(b<game::obj_mobile_button_up>()->active()) << "the menu set in its place";
  EXPECT_TRUE(b<game::obj_mobile_button_up>()->has_area());
  rt::input::touch(1, dx, dy, true);
  h->run(2);
  EXPECT_FALSE(rt::keyboard_check('A'));
  // The finger is lifted before the resume, so the later tap is a new press and not the rest of
  // this one.
  rt::input::touch(1, 0, 0, false);
  h->run(1);
  // The menu's confirm button resumes.
  tap_button<game::obj_mobile_button_space>();
  ASSERT_FALSE(pauser()->Paused);
  EXPECT_TRUE(door->has_area());
  EXPECT_FALSE(b<game::obj_mobile_button_up>()->active());
  // The door is compared with its state just before the tap, so the check does not depend on how
  // it stood at the start.
  const int doors_before = global::Doors[0];
  touch_tap(dx, dy, 1);
  EXPECT_NE(global::Doors[0], doors_before) << "the first tap after the resume shuts the door";
}

TEST_F(OfficeTouch, APauseLeavesAHiddenButtonHiddenAndGivesBackOnlyTheAreasItTook) {
  // Raising the monitor hides the mask button, so its area is already gone when the pause begins.
  h->tap('S');
  h->run(1);
  auto* mask = b<game::obj_mobile_button_mask>();
  ASSERT_FALSE(mask->has_area());
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_TRUE(pauser()->Paused);
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_FALSE(pauser()->Paused);
  // A resume that gave every button an area would fail here. The mask button had none to give
  // back, while the monitor button below had one and regains it.
  EXPECT_EQ(where(mask), std::make_tuple(game::kTouchHidden, game::kTouchHidden, false));
  EXPECT_TRUE(mask->active());
  EXPECT_TRUE(b<game::obj_mobile_button_cams>()->has_area());
}

TEST_F(OfficeTouch, WhileThePlatformersPlayerExistsTheDoorAndFanButtonsStayParked) {
  // The guard's existence is enough to park the three buttons; nothing else is set up for the
  // platformer.
  auto* guard = rt::instance_create_depth<oMTD_Guard>(0, 0, 0);
  h->run(2);
  auto parked = std::make_tuple(game::kTouchParked, game::kTouchParked, false);
  EXPECT_EQ(where(b<game::obj_mobile_button_door_left>()), parked);
  EXPECT_EQ(where(b<game::obj_mobile_button_door_right>()), parked);
  EXPECT_EQ(where(b<game::obj_mobile_button_fan>()), parked);
  EXPECT_TRUE(b<game::obj_mobile_button_flashlght>()->has_area()) << "the others stay";
  // Through a pause and back they stay parked.
  h->tap(key(game::slot::Back));
  h->run(2);
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_FALSE(pauser()->Paused);
  // The resume gives back areas taken by the pause, so this shows that it does not undo the
  // parking while the guard is there.
  EXPECT_EQ(where(b<game::obj_mobile_button_door_left>()), parked);
  EXPECT_EQ(where(b<game::obj_mobile_button_fan>()), parked);
  rt::instance_destroy(guard);
}

TEST_F(OfficeTouch, NoAreaOfThePastRoomSendsKeysAndALatchLetsItsKeyGo) {
  tap_button<game::obj_mobile_button_flashlght>();
  h->run(2);
  ASSERT_TRUE(rt::keyboard_check('Z'));
  std::vector<int> areas;
  // The ids are gathered before the room changes, because the buttons go with the room. Buttons
  // without an area at this moment are in the list too.
  for (rt::Instance* i : rt::World::get().collect(game::oTouchButton::static_type(), true))
    areas.push_back(static_cast<game::oTouchButton*>(i)->Area);
  h->goto_room("NightClear");
  h->run(2);
  for (int a : areas) EXPECT_FALSE(rt::virtual_key_exists(a)) << a;
  EXPECT_FALSE(rt::keyboard_check('Z')) << "the latched key is let go with its button";
  rt::input::touch(0, 30, 170, true);  // where the left door button stood
  h->run(1);
  EXPECT_FALSE(rt::keyboard_check('A'));
}

TEST_F(OfficeTouch, ATouchAlsoActsAsTheMouse) {
  rt::input::touch(0, 900.0 / 2, 123, true);
  h->run(1);
  EXPECT_EQ(rt::mouse_gui_x(), 450);
  EXPECT_EQ(rt::mouse_gui_y(), 123);
  EXPECT_TRUE(rt::mouse_check_button_pressed(rt::mb::left));
  // The press is reported for one frame only. From the second frame the button counts as held, and
  // lifting the finger gives the release.
  h->run(1);
  EXPECT_TRUE(rt::mouse_check_button(rt::mb::left));
  EXPECT_FALSE(rt::mouse_check_button_pressed(rt::mb::left));
  // The lift is sent with the position 0, 0, which must not move the pointer; it is still at x 450
  // below.
  rt::input::touch(0, 0, 0, false);
  h->run(1);
  EXPECT_TRUE(rt::mouse_check_button_released(rt::mb::left));
  EXPECT_EQ(rt::mouse_gui_x(), 450) << "the pointer stays where the finger left";
}

TEST_F(PauseTest, TheFinalBossLayoutParksTheMenuAndPauseButtonsAndGoes) {
  start("MinigameStartup");
  struct Case {
    bool boss;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    auto* up = rt::instance_create_depth<game::obj_mobile_button_up>(80, 236, 0);
    auto* pause = rt::instance_create_depth<game::obj_mobile_button_pause>(612, 48, 0);
    auto* fan = rt::instance_create_depth<game::obj_mobile_button_fan>(30, 240, 0);
    oGrumwaldManager* boss = c.boss ? rt::instance_create_depth<oGrumwaldManager>(0, 0, 0) : nullptr;
    // The layout object is created after the buttons and the boss, because it acts in its first
    // step and is then gone.
    rt::instance_create_depth<game::obj_mobile_brindlestop>(0, 0, 0);
    h->run(1);
    EXPECT_EQ(rt::instance_number<game::obj_mobile_brindlestop>(), 0) << "it goes after its first step";
    auto gone = std::make_tuple(game::kTouchParked, game::kTouchParked, false);
    // One line covers both rows: with the boss the button must be parked, and without it the
    // button must not be.
    EXPECT_EQ(where(up) == gone, c.boss);
    EXPECT_EQ(where(pause) == gone, c.boss);
    EXPECT_EQ(where(fan), std::make_tuple(30.0, 240.0, true)) << "not one of its buttons";
    // The boss is null in the second row, hence the check. Clearing everything lets the next row
    // start with new buttons.
    for (rt::Instance* i : std::vector<rt::Instance*>{up, pause, fan, boss})
      if (i) rt::instance_destroy(i);
    h->run(1);
  }
}

TEST_F(PauseTest, ThePlatformerLayoutBringsTheLocationButtonsInAndParksThemWhenThePlayerGoes) {
  start("MinigameStartup");
  auto* left = rt::instance_create_depth<game::obj_mobile_button_left_maze>(40, 300, 0);
  auto* right = rt::instance_create_depth<game::obj_mobile_button_right_maze>(100, 300, 0);
  auto* space = rt::instance_create_depth<game::obj_mobile_button_space_maze>(570, 304, 0);
  // Unlike the final boss layout, this object has to keep working after its first step, as it
  // follows the guard's coming and going below.
  rt::instance_create_depth<game::obj_mobile_idk>(0, 0, 0);
  h->run(1);
  // No player: left and right parked, space small in its corner with its area following it.
  EXPECT_EQ(where(left), std::make_tuple(game::kTouchParked, game::kTouchParked, false));
  EXPECT_EQ(where(right), std::make_tuple(game::kTouchParked, game::kTouchParked, false));
  EXPECT_EQ(where(space), std::make_tuple(570.0, 304.0, true));
  EXPECT_EQ(space->image_xscale, 0.4);
  auto* guard = rt::instance_create_depth<oMTD_Guard>(0, 0, 0);
  h->run(1);
  // These places differ from where the buttons were created, 40 and 100 at y 300, so the layout
  // itself must have moved them.
  EXPECT_EQ(where(left), std::make_tuple(50.0, 260.0, true));
  EXPECT_EQ(where(right), std::make_tuple(105.0, 260.0, true));
  EXPECT_EQ(where(space), std::make_tuple(560.0, 290.0, true));
  EXPECT_EQ(space->image_xscale, 1);
  // The touch is at the new centre position, which shows that the area moved along with the
  // picture.
  rt::input::touch(0, 560, 290, true);
  h->run(1);
  EXPECT_TRUE(rt::keyboard_check(' ')) << "the full-size space button answers where it stands";
  rt::input::touch(0, 0, 0, false);
  rt::instance_destroy(guard);
  h->run(1);
  // With the guard gone the first arrangement returns, so the layout depends on the guard being
  // there now, not on its having appeared once.
  EXPECT_EQ(where(left), std::make_tuple(game::kTouchParked, game::kTouchParked, false));
  EXPECT_EQ(where(space), std::make_tuple(570.0, 304.0, true));
}

}  // namespace
