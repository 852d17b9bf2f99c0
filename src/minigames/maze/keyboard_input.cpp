// TYPE!'s word, keyboard, typing and judging.
#include "minigames/maze/keyboard_input.h"

#include <algorithm>

#include "dialogue/box/text_box_grumwald.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "minigames/maze/boss_talk.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a typing turn on an on-screen keyboard: on_create picks a word and shows it in the boss's
// box, on_step turns a mouse click into a key index, and press adds a letter or judges the text at
// Enter. One index ties together a key's text in KeysList, its place from kRows, its offset and
// its picture, so their orders must agree. A wrong word is cleared and may be typed again, while
// the right one wins the turn, swaps the box for the solved notice and removes this object.
constexpr const char* kWordsPath = "src/minigames/data/type_words.json";
constexpr int kLevels = 3, kWordsPerLevel = 5;

const rt::SpriteRef sMicrogameKeyboard{"sMicrogameKeyboard"};
const rt::SpriteRef sMicrogameKeyboardKeys{"sMicrogameKeyboardKeys"};
const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxError{"sfxError"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};

constexpr const char* kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
// The three rows: their first key, their left edge and their top.
struct KeyRow {
  int first;
  double left, top;
};
constexpr KeyRow kRows[] = {{0, 160, 112}, {10, 176, 144}, {19, 192, 176}};
constexpr double kBaseX = 160, kBaseY = 112;
// A key's picture stands 2 pixels right of and 2 above its square.
constexpr double kPictureDx = 2, kPictureDy = -2;
constexpr double kSlideFactor = 0.2, kSpringFactor = 0.2;
// The typed text: a text-box frame stretched to 520 x 64, the text inset in it. The frame is the box's
// dark plate, which is made for light letters.
constexpr int kDarkFrame = 1;
constexpr double kFieldX = 60, kFieldY = 32, kFieldW = 520, kFieldH = 64, kTextX = 80, kTextY = 52;

const tables::Registry<std::vector<std::string>>& words() {
  static const auto t = tables::load_keyed<std::vector<std::string>>(kWordsPath, [](tables::Row& row) {
    std::vector<std::string> w = row.texts("words");
    // These checks report a bad row but keep its words; only an empty list is replaced, so that a
    // word can still be chosen. A word with other characters could not be typed, as the keys add
    // nothing but kLetters.
    if (w.size() != kWordsPerLevel) row.problem("words", "five words");
    for (const std::string& word : w)
      if (word.empty() || word.find_first_not_of(kLetters) != std::string::npos)
        row.problem("words", "capital letters only, and at least one");
    if (w.empty()) w = {"BEAR"};
    return w;
  });
  return t;
}

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

}  // namespace

// Levels outside 0 to 2 take the nearest one. The fallback is static because a reference to it is
// returned.
const std::vector<std::string>& type_words(int level) {
  static const std::vector<std::string> fallback = {"BEAR"};
  const std::vector<std::string>* w = words().find(std::to_string(std::clamp(level, 0, kLevels - 1)));
  return w ? *w : fallback;
}

// The last row whose first key is not past i wins: key 12 lies in the second row, two sides right
// of 176, and Enter, at 26, in the third, seven sides right of 192.
std::array<double, 2> oMicrogame_KeyboardInput::key_place(int i) {
  const KeyRow* row = &kRows[0];
  for (const KeyRow& r : kRows)
    if (i >= r.first) row = &r;
  return {row->left + kKeySide * (i - row->first), row->top};
}

// The left and top edges belong to a key and the right and bottom ones do not, so a point on a
// shared border hits one key. The squares are those at rest: neither the slide nor a pressed key's
// offset moves them.
int oMicrogame_KeyboardInput::key_at(double gx, double gy) {
  for (int i = 0; i < kKeys; ++i) {
    const auto [kx, ky] = key_place(i);
    if (gx >= kx && gx < kx + kKeySide && gy >= ky && gy < ky + kKeySide) return i;
  }
  return -1;
}

void oMicrogame_KeyboardInput::on_create() {
  turn_.begin(object_name());
  KeysList.clear();
  for (const char* c = kLetters; *c; ++c) KeysList.emplace_back(1, *c);
  KeysList.emplace_back(kEnter);
  KeyOffset.assign(kKeys, 0);
  String.clear();
  Offset = kSlideStart;
  // The level is known only once the turn has begun above.
  Answer = rt::choose(type_words(turn_.level()));
  box_ = open_instruction_box("Type: " + Answer)->id();
  face_the_boss();
}

// The key must be a valid index, which on_step ensures by dropping -1.
void oMicrogame_KeyboardInput::press(int key) {
  play(sfxClick);
  KeyOffset[static_cast<size_t>(key)] = kKeyPress;
  const std::string& k = KeysList[static_cast<size_t>(key)];
  if (k != kEnter) {
    String += k;
    return;
  }
  // The whole text must match, and as no key deletes a letter, Enter is the only way to clear a
  // mistake.
  if (String != Answer) {
    play(sfxError);
    String.clear();
    return;
  }
  turn_.decide(true);
  play(sfxSparkleImpact);
  show_cracked(box_);
  // Comes last, and on_step does nothing after press returns, so no code here uses the object once
  // it is destroyed.
  rt::instance_destroy(this);
}

void oMicrogame_KeyboardInput::on_step() {
  const double spring = pace::ease(kSpringFactor);
  // The old offsets ease back before a click is handled, so a key pressed in this step keeps its
  // full offset until the next one.
  for (double& k : KeyOffset) k -= k * spring;
  Offset += (0 - Offset) * kSlideFactor;
  if (!rt::mouse_check_button_pressed(rt::mb::left)) return;
  const int key = key_at(rt::mouse_gui_x(), rt::mouse_gui_y());
  if (key >= 0) press(key);
}

void oMicrogame_KeyboardInput::on_post_draw() {
  set_target_to_ui();
  rt::draw_sprite(sMicrogameKeyboard, 0, kBaseX, kBaseY + Offset);
  for (int i = 0; i < kKeys; ++i) {
    const auto [kx, ky] = key_place(i);
    rt::draw_sprite(sMicrogameKeyboardKeys, i, kx + kPictureDx,
                    ky + kPictureDy + Offset + KeyOffset[static_cast<size_t>(i)]);
  }
  // The sizes are at least 1, so a sprite without a width or height cannot cause a division by
  // zero in the scales.
  const double frame = std::max(1, rt::sprite_get_width(sTextBox));
  const double frame_h = std::max(1, rt::sprite_get_height(sTextBox));
  rt::draw_sprite_ext(sTextBox, kDarkFrame, kFieldX, kFieldY + Offset, kFieldW / frame, kFieldH / frame_h, 0,
                      rt::c_white, 1);
  // The font is put back and the target reset at the end, so later drawing does not inherit
  // either.
  const int old_font = rt::draw_get_font();
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(base_shade::kLightest);
  rt::draw_text(kTextX, kTextY + Offset, String);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_font(old_font);
  rt::surface_reset_target();
}

void register_keyboard_input() {
  // Reading the words here makes problems in the table show at registration, not in the first
  // turn.
  words();
  rt::register_type<oMicrogame_KeyboardInput>();
}

}  // namespace game
