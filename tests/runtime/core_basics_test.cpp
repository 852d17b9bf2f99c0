// Numbers, randomness, input edges, files and the command line of the game binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core_objects.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/math.h"

using namespace rt;
using namespace coretest;

namespace {

// Exercises the runtime through its public calls and compares the results with fixed values. The
// input tests share one global input state, so each starts from input::reset(), feeds in events,
// and calls begin_frame() before asking what is pressed, held or released. The file tests work in
// a temporary folder made anew for each test. The last test starts the game binary as a child
// process and judges it by its exit code and the JSON on its standard output.
TEST(Numbers, RoundTakesHalvesToTheEvenNeighbour) {
  // Halves of both signs tell this rule from its neighbours: 2.5 gives 2 where rounding half up
  // gives 3, and -2.5 gives -2 where rounding away from zero gives -3. The comparison uses ==, so
  // a negative zero from -0.5 also passes as 0.
  struct Case {
    double in, out;
  } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},     {3.5, 4},     {-0.5, 0},  {-1.5, -2},
               {16.5, 16}, {19.5, 20}, {0.49999, 0}, {2.50001, 3}, {37.5, 38}, {-2.5, -2}};
  for (const auto& c : cases) EXPECT_EQ(round_even(c.in), c.out) << c.in;
}

TEST(Numbers, AnglesTurnCounterClockwiseWithYDown) {
  EXPECT_DOUBLE_EQ(lengthdir_x(10, 0), 10);
  EXPECT_DOUBLE_EQ(lengthdir_y(10, 90), -10) << "90 degrees points up the screen";
  EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, -5), 90);
  EXPECT_DOUBLE_EQ(point_direction(0, 0, -5, 0), 180);
  EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, 5), 270);
  // A plain cosine of pi/2 in doubles is about 6e-17, which EXPECT_DOUBLE_EQ does not accept as 0,
  // so right angles need an exact result.
  EXPECT_DOUBLE_EQ(dcos(90), 0) << "exact at right angles";
  // The plain difference is -340; one full turn added gives 20, the short way round.
  EXPECT_DOUBLE_EQ(angle_difference(10, 350), 20);
  // The result takes the sign of the divisor: -1 + 16 = 15, where fmod would give -1. Likewise
  // -181 + 12 * 16 = 11 in the next check, where the % operator would give -5.
  EXPECT_DOUBLE_EQ(fmod_floor(-1, 16), 15);
  EXPECT_EQ(imod_floor(-181, 16), 11);
}

TEST(Numbers, ColoursKeepRedInTheLowByte) {
  // Red is the lowest byte and blue the third: 224 + 248 * 256 + 208 * 65536 = 13695200.
  // hex_colour takes the usual red-first notation, so it must swap the outer bytes to reach the
  // same number.
  EXPECT_EQ(make_colour_rgb(0xE0, 0xF8, 0xD0), 13695200);
  EXPECT_EQ(hex_colour(0xE0F8D0), 13695200);
  EXPECT_EQ(colour_get_red(255), 255);
  EXPECT_EQ(colour_get_blue(c_blue), 255);
}

TEST(Numbers, TheSeededEngineRepeatsAndRangesAreInclusive) {
  rng::seed(99);
  std::vector<long long> a;
  for (int i = 0; i < 50; ++i) a.push_back(irandom_range(3, 5));
  // Seeding again with the same number must restart the sequence, so the second 50 draws equal the
  // first 50.
  rng::seed(99);
  std::vector<long long> b;
  for (int i = 0; i < 50; ++i) b.push_back(irandom_range(3, 5));
  EXPECT_EQ(a, b);
  // Fifty draws from three values are enough to meet both ends, and the fixed seed keeps the
  // outcome the same on each run.
  EXPECT_EQ(*std::min_element(a.begin(), a.end()), 3);
  EXPECT_EQ(*std::max_element(a.begin(), a.end()), 5);
  for (int i = 0; i < 100; ++i) {
    double r = random_range(2, 3);
    EXPECT_GE(r, 2);
    // Unlike irandom_range, the real-valued range leaves its upper end out.
    EXPECT_LT(r, 3);
  }
  std::vector<int> v = {1, 2, 3, 4, 5, 6};
  shuffle(v);
  // Sorting undoes the shuffle, so this proves that no element is lost or doubled; it says nothing
  // about the shuffled order.
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Input, PressedAndReleasedHoldOnlyInTheirFrame) {
  input::reset();
  input::key_down('W');
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_pressed('W'));
  EXPECT_TRUE(keyboard_check('W'));
  // A frame without new events ends the pressed state but must keep the key held until key_up
  // arrives.
  input::begin_frame();
  EXPECT_FALSE(keyboard_check_pressed('W')) << "pressed lasts one frame";
  EXPECT_TRUE(keyboard_check('W'));
  input::key_up('W');
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_released('W'));
  EXPECT_FALSE(keyboard_check('W'));
  input::begin_frame();
  EXPECT_FALSE(keyboard_check_released('W'));
  // A press and release within one frame's events: pressed and released, not held.
  input::key_down(vk::space);
  // The key is up again before the frame starts, so comparing only the held state of two frames
  // would miss the tap; both edges have to be recorded.
  input::key_up(vk::space);
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_pressed(vk::space));
  EXPECT_TRUE(keyboard_check_released(vk::space));
  EXPECT_FALSE(keyboard_check(vk::space));
  // Unknown codes are never held.
  input::key_down(999);
  input::key_down(-3);
  input::begin_frame();
  EXPECT_FALSE(keyboard_check(999));
  EXPECT_FALSE(keyboard_check(-3));
}

TEST(Input, SidedModifiersDriveThePlainCodeAndVirtualKeysSendTheirKey) {
  input::reset();
  input::key_down(vk::lshift);
  input::key_down(vk::rshift);
  input::begin_frame();
  EXPECT_TRUE(keyboard_check(vk::shift));
  // The plain shift code is held while either side is down, so letting go of one side must not
  // release it.
  input::key_up(vk::lshift);
  input::begin_frame();
  EXPECT_TRUE(keyboard_check(vk::shift)) << "the right shift still holds it";
  input::key_up(vk::rshift);
  input::begin_frame();
  EXPECT_FALSE(keyboard_check(vk::shift));

  // The area runs from 300 to 350 on both axes, so the touch at 310,310 lies inside it.
  int area = virtual_key_add(300, 300, 50, 50, 'A');
  input::touch(0, 310, 310, true);
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_pressed('A'));
  // The release carries 0,0, which is outside the area, yet 'A' must still be released: the
  // finger's number decides, not the place it reports on lifting.
  input::touch(0, 0, 0, false);
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_released('A'));
  virtual_key_delete(area);
  input::touch(1, 310, 310, true);
  input::begin_frame();
  EXPECT_FALSE(keyboard_check('A')) << "a removed area sends nothing";
}

// The first finger is the mouse as well: it moves the pointer and holds the left button; other fingers
// do not. The first touch of all is remembered (the touch buttons show from then on).
TEST(Input, TheFirstFingerActsAsTheMouseAndTheFirstTouchIsRemembered) {
  input::reset();
  input::begin_frame();
  EXPECT_FALSE(touch_seen());
  // Finger 1 comes down before finger 0, which shows that being remembered as a touch and acting
  // as the mouse are separate effects.
  input::touch(1, 500, 50, true);
  input::begin_frame();
  EXPECT_TRUE(touch_seen());
  EXPECT_FALSE(mouse_check_button(mb::left)) << "a second finger is no mouse";
  EXPECT_EQ(mouse_gui_x(), 0);
  input::touch(0, 120, 80, true);
  input::begin_frame();
  EXPECT_TRUE(mouse_check_button_pressed(mb::left));
  EXPECT_DOUBLE_EQ(mouse_gui_x(), 120);
  EXPECT_DOUBLE_EQ(mouse_gui_y(), 80);
  input::touch(0, 130, 90, true);  // the finger moves
  input::begin_frame();
  // A second touch call for a finger that is already down is a move: the position changes and the
  // button stays held, but no new press is reported.
  EXPECT_FALSE(mouse_check_button_pressed(mb::left));
  EXPECT_TRUE(mouse_check_button(mb::left));
  EXPECT_DOUBLE_EQ(mouse_gui_x(), 130);
  // The 0,0 given with the lift must not reach the pointer, which keeps its last place, 130,90.
  input::touch(0, 0, 0, false);
  input::begin_frame();
  EXPECT_TRUE(mouse_check_button_released(mb::left));
  EXPECT_FALSE(mouse_check_button(mb::left));
  EXPECT_DOUBLE_EQ(mouse_gui_y(), 90) << "the pointer stays where the finger left";
  EXPECT_TRUE(touch_seen());
}

// A game that reads a second pointer (a flashlight held beside the clicks) gets it from the right mouse
// button on the desktop and from a second finger on a touch screen; the first pointer is the left button
// or the first finger.
TEST(Input, TheSecondPointerIsTheRightButtonOrASecondFinger) {
  // The four flags after the name are what is held; the last two are the expected answers for
  // pointers 0 and 1.
  struct Case {
    const char* name;
    bool left, right, finger0, finger1;
    bool first, second;
  } cases[] = {
      {"nothing held", false, false, false, false, false, false},
      {"the left button", true, false, false, false, true, false},
      {"the right button", false, true, false, false, false, true},
      {"the first finger", false, false, true, false, true, false},
      {"a second finger", false, false, false, true, false, true},
      {"both buttons", true, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    // Without a reset for each row, buttons and fingers held in one case would still be down in
    // the next.
    input::reset();
    input::begin_frame();
    if (c.left) input::mouse_button(mb::left, true);
    if (c.right) input::mouse_button(mb::right, true);
    if (c.finger0) input::touch(0, 10, 10, true);
    if (c.finger1) input::touch(1, 20, 20, true);
    input::begin_frame();
    EXPECT_EQ(pointer_primary_down(0), c.first) << c.name;
    EXPECT_EQ(pointer_primary_down(1), c.second) << c.name;
    EXPECT_FALSE(pointer_primary_down(2)) << c.name;
  }
  input::reset();
}

TEST(Input, SimulatedPressesLandInTheNextFrame) {
  input::reset();
  input::begin_frame();
  keyboard_key_press('Z');
  EXPECT_FALSE(keyboard_check('Z')) << "the state of the running frame does not change";
  input::begin_frame();
  EXPECT_TRUE(keyboard_check_pressed('Z'));
}

TEST(Input, MouseMapsFromTheLetterboxedWindowToGuiSpace) {
  input::reset();
  // A 1920x1200 window: the 640x360 picture is scaled by 3 and sits 60 px down.
  input::set_window_transform(0, 60, 3, 1920, 1200);
  // The black bar comes off before the scale: (960 - 0) / 3 = 320 and (600 - 60) / 3 = 180.
  input::mouse_move_window(960, 600);
  input::mouse_button(mb::right, true);
  input::begin_frame();
  EXPECT_DOUBLE_EQ(mouse_gui_x(), 320);
  EXPECT_DOUBLE_EQ(mouse_gui_y(), 180);
  EXPECT_TRUE(mouse_check_button_pressed(mb::right));
  EXPECT_FALSE(mouse_check_button(mb::left));
}

TEST(Input, TheDisplayMouseIsTheWindowsMouseOffsetByTheWindowsPlaceAndSettingItMovesBoth) {
  // Display position is window place + GUI position * scale + bar offset. In the second row, GUI
  // 10,20 gives 100 + 10 * 3 + 0 = 130 and 50 + 20 * 3 + 60 = 170.
  struct Case {
    const char* what;
    double win_x, win_y;
    int disp_w, disp_h;
    double off_x, off_y, scale;
    int win_w, win_h;
  } cases[] = {
      {"no window shown: the display is the window's area", 0, 0, 0, 0, 0, 0, 1, 640, 360},
      {"a letterboxed window on a wide display", 100, 50, 2560, 1440, 0, 60, 3, 1920, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input::reset();
    input::set_window_transform(c.off_x, c.off_y, c.scale, c.win_w, c.win_h);
    input::set_display(c.win_x, c.win_y, c.disp_w, c.disp_h);
    // A display size of 0 stands for no known display, and the window's own size takes its place.
    const int dw = c.disp_w > 0 ? c.disp_w : c.win_w, dh = c.disp_h > 0 ? c.disp_h : c.win_h;
    EXPECT_EQ(display_get_width(), dw);
    EXPECT_EQ(display_get_height(), dh);
    input::mouse_move_gui(10, 20);
    input::begin_frame();
    EXPECT_DOUBLE_EQ(display_mouse_get_x(), c.win_x + 10 * c.scale + c.off_x);
    EXPECT_DOUBLE_EQ(display_mouse_get_y(), c.win_y + 20 * c.scale + c.off_y);
    // Put at the display's centre, the mouse reads there at once, in every space, and stays there.
    display_mouse_set(dw / 2.0, dh / 2.0);
    // No begin_frame() lies between the set and these reads, unlike the moves above. For the
    // second row x is 1280 on the display, 1180 in the window and 1180 / 3 in GUI space.
    EXPECT_DOUBLE_EQ(display_mouse_get_x(), dw / 2.0);
    EXPECT_DOUBLE_EQ(window_mouse_x(), dw / 2.0 - c.win_x);
    EXPECT_DOUBLE_EQ(mouse_gui_x(), (dw / 2.0 - c.win_x - c.off_x) / c.scale);
    EXPECT_DOUBLE_EQ(mouse_gui_y(), (dh / 2.0 - c.win_y - c.off_y) / c.scale);
    // A new frame must not bring back the earlier position from mouse_move_gui.
    input::begin_frame();
    EXPECT_DOUBLE_EQ(display_mouse_get_y(), dh / 2.0);
  }
  input::reset();
}

// Gives each test its own folder, held in dir. TearDown runs even after a failed ASSERT in the
// test body, so the folder is removed either way.
class Files_ : public ::testing::Test {
 protected:
  void SetUp() override { dir = make_temp_dir(); }
  void TearDown() override { remove_tree(dir); }
  std::string dir;
};

TEST_F(Files_, AFailedAtomicWriteLeavesTheOldFileWhole) {
  std::string path = dir + "/save.txt";
  ASSERT_TRUE(files::write_file_atomic(path, "old contents"));
  // The forced failure applies to one write only; the write near the end of this test succeeds
  // without any call to switch it off.
  files::fail_next_write_for_test();
  std::string err;
  EXPECT_FALSE(files::write_file_atomic(path, std::string(10000, 'x'), &err));
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(*files::read_file(path), "old contents");
  // Comparing the whole listing, not just looking for save.txt, is what catches a leftover file of
  // any name.
  EXPECT_EQ(files::list_files(dir), std::vector<std::string>{"save.txt"})
      << "no temporary file is left behind";
  // The length 9 is given because a string built from the bare literal would end at the null byte,
  // after "new". The contents must survive as bytes.
  ASSERT_TRUE(files::write_file_atomic(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(*files::read_file(path), std::string("new\0bytes", 9));
}

TEST_F(Files_, OutsidePathsStayInsideTheirFolder) {
  // None of these paths exist yet, so resolving must accept missing files. Steps upward are
  // allowed as long as the result stays below the folder; the folder itself, as "." or an empty
  // path, is refused.
  struct Case {
    const char* rel;
    bool ok;
  } cases[] = {{"a.txt", true},
               {"sub/b.png", true},
               {"sub/../a.txt", true},
               {"../escape", false},
               {"sub/../../escape", false},
               {"/etc/passwd", false},
               {"", false},
               {".", false}};
  for (const auto& c : cases) EXPECT_EQ(files::resolve_inside(dir, c.rel).has_value(), c.ok) << c.rel;
  std::filesystem::create_directories(dir + "/inner");
  // The text of inner/link/x looks harmless, so only following the link on disk reveals that it
  // leads elsewhere.
  std::filesystem::create_symlink("/tmp", dir + "/inner/link");
  EXPECT_FALSE(files::resolve_inside(dir, "inner/link/x").has_value()) << "a link out of the folder";
}

TEST_F(Files_, FolderListingGivesDirectoriesOnlySortedByName) {
  for (const char* d : {"zeta", "Alpha", "beta"}) std::filesystem::create_directories(dir + "/" + d);
  // The temporary stream closes at the end of this statement, so the plain file exists before the
  // listing that must leave it out.
  std::ofstream(dir + "/file.txt") << "x";
  EXPECT_EQ(files::list_directories(dir), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  EXPECT_TRUE(files::list_directories(dir + "/missing").empty());
}

TEST(InputScript, ParsesEveryEventAndReportsTheLineOfABadOne) {
  // The script is indexed by frame number, then by the event's position within that frame.
  // Comments and blank lines add no events.
  InputScript s;
  std::string err;
  ASSERT_TRUE(
      parse_input_script("# comment\n\n1 press A\n2 tap Space\n3 click left 10 20\n4 touch 2 5 6\n"
                         "5 wheel up\n6 type hello world\n7 press #200\n8 focus lost\n9 quit\n10 press F12\n",
                         s, err))
      << err;
  EXPECT_EQ(s[1][0].key, 'A');
  EXPECT_EQ(s[2][0].key, vk::space);
  EXPECT_EQ(s[3][0].x, 10);
  EXPECT_EQ(s[4][0].finger, 2);
  EXPECT_EQ(s[6][0].text, "hello world");
  // A # starts a comment at the head of a line, but before a number in the key's place it gives a
  // raw key code.
  EXPECT_EQ(s[7][0].key, 200);
  EXPECT_EQ(s[10][0].key, vk::f12);
  for (const char* bad : {"1 press Nope\n", "x press A\n", "0 press A\n", "1 touch 7 1 1\n", "1 jump\n"}) {
    InputScript t;
    EXPECT_FALSE(parse_input_script(std::string("2 press A\n") + bad, t, err)) << bad;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  }
}

// Runs the game binary and returns its exit code and standard output.
std::pair<int, std::string> run_game(const std::string& args) {
  // Standard error is dropped so that log lines cannot mix with the JSON. The shell splits the
  // arguments at spaces, so a path containing one would need quoting.
  std::string cmd = std::string(NG_GAME_BINARY) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // All output is read before this call, which waits for the process to end and returns a wait
  // status; WEXITSTATUS then takes the exit code out of it.
  int status = pclose(p);
  return {WEXITSTATUS(status), out};
}

TEST_F(Files_, TheBinaryDumpsJsonAndRefusesBadArguments) {
  auto [code, out] = run_game("--headless --frames 120 --save-dir " + dir + " --dump room,frame,instances");
  // Stops here on failure, since parsing output that is not JSON would throw.
  ASSERT_EQ(code, 0) << out;
  auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["frame"], 120);
  EXPECT_TRUE(j["room"].is_string());
  EXPECT_TRUE(j["instances"].is_object());
  // Every one of these command lines must end with exit code 2, including the bare --headless,
  // which names no number of frames.
  struct Case {
    const char* args;
  } bad[] = {{"--headless"},
             {"--headless --frames 10 --set NoSuchGlobal=1"},
             {"--headless --frames 10 --bogus"},
             {"--headless --frames 10 --room NoSuchRoom"},
             {"--headless --frames 10 --date 2025-13-01"},
             {"--headless --frames ten"}};
  for (const auto& c : bad)
    EXPECT_EQ(run_game(std::string(c.args) + " --save-dir " + dir).first, 2) << c.args;
  // The second line holds an unknown event, and a script that does not parse is refused with the
  // same code as a bad argument.
  std::ofstream(dir + "/bad.txt") << "1 press A\n2 sneeze\n";
  EXPECT_EQ(run_game("--headless --frames 5 --save-dir " + dir + " --input " + dir + "/bad.txt").first, 2);
}

}  // namespace
