// Stand-ins of the closing rooms' hosts that the closing scenes reach, doing what their scenes rely on:
// the closer that opens its route's scene (and on the ultimate route turns into the one who unmasks).
// Each keeps what the scenes asked of it, with the page the box was on, and draws a plain shape where its
// figure stands.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/box/scene_calls.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/game_text_midnight.h"

namespace endtest {

// What the hosts were asked, "page N: what", in order.
inline std::vector<std::string>& asked() {
  static std::vector<std::string> a;
  return a;
}
inline int box_page() {
  auto* b = rt::instance_first<game::oTextBox>();
  return b ? b->TextPage : -1;
}
inline void note(const std::string& what) {
  asked().push_back("page " + std::to_string(box_page()) + ": " + what);
}

// A box one depth in front of its host, without frame art, running a key of the catalogue.
inline game::oTextBox* open_in_front(rt::Instance& host, const std::string& key) {
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, host.depth - 1);
  box->TextBoxSprite = rt::sprite_find("sNOTHING");
  game::game_text(*box, key);
  return box;
}

// The ultimate route's closer: the closer's fields and its mask.
class oEndingCorabel : public rt::Instance, public game::CloserCalls {
  NG_OBJECT(oEndingCorabel, rt::Instance)
 public:
  int EndingsSeen = 0;
  int Expression = 0;
  bool Fadeout = false;
  double Timer = 0;
  bool MaskOn = true;
  bool FadingIn = false;
  NG_FIELDS(EndingsSeen, Expression, Fadeout, Timer, MaskOn, FadingIn)
  void change_expression(int n) override {
    Expression = n;
    note("face " + std::to_string(n));
  }
  void on_draw() override {
    rt::draw_set_colour(MaskOn ? 0x2080E0 : 0xE0A040);
    rt::draw_rectangle(220, 20, 420, 230, false);
    rt::draw_set_colour(rt::c_white);
  }
};

// The closer of room PFGCloser: on creation it counts the closers seen, adds its route's and opens it
// (one depth in front, no frame art); on route 4 it becomes the one who unmasks.
class oEndingPFGrumwald : public rt::Instance, public game::CloserCalls {
  NG_OBJECT(oEndingPFGrumwald, rt::Instance)
 public:
  int EndingsSeen = 0;
  int Expression = 0;
  bool Fadeout = false;
  double Timer = 0;
  NG_FIELDS(EndingsSeen, Expression, Fadeout, Timer)
  static const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = {"GrumwaldCloser_Slacker", "GrumwaldCloser_Money",
                                               "GrumwaldCloser_Good", "GrumwaldCloser_Evil",
                                               "GrumwaldCloser_Ultimate"};
    return k;
  }
  void on_create() override {
    auto& flags = global::UnlockFlags;
    for (const std::string& k : keys())
      EndingsSeen += std::find(flags.begin(), flags.end(), k) != flags.end();
    const std::string& key = keys()[static_cast<size_t>(global::Route)];
    rt::audio_play_sound(rt::audio_get_index("sfxPowerOn"), 50, false);
    flags.push_back(key);
    open_in_front(*this, key);
  }
  void on_step() override {
    if (global::Route == 4) rt::instance_change(this, oEndingCorabel::static_type(), true);
  }
  void change_expression(int n) override {
    Expression = n;
    note("face " + std::to_string(n));
  }
  void on_draw() override {
    rt::draw_set_colour(0x30C0F0);
    rt::draw_rectangle(220, 20, 420, 230, false);
    rt::draw_set_colour(rt::c_white);
  }
};

inline void register_ending_stand_ins() {
  static const bool once = [] {
    rt::register_type<oEndingCorabel>();
    rt::register_type<oEndingPFGrumwald>();
    return true;
  }();
  (void)once;
}

}  // namespace endtest
