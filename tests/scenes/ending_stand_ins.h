// Stand-ins of the ending rooms' hosts that the closing scenes reach, doing what their scenes rely on:
// the argument's host with its two figures, and the host of the talk with Mirabey. Each keeps what the
// scenes asked of it, with the page the box was on. The closers themselves are the game's own.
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
#include "scenes/ending_calls.h"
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

// The argument's host: it opens the argument when created; its figures only note their turns.
class oEndingArgumentCutscene : public rt::Instance, public game::ArgumentCalls {
  NG_OBJECT(oEndingArgumentCutscene, rt::Instance)
 public:
  bool Transitioning = false;
  double Timer = -120;
  NG_FIELDS(Transitioning, Timer)
  void on_create() override {
    global::Route = 4;
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, depth - 1);
    game::game_text_midnight(*box, "EndingArgument");
  }
  void marrit_switch(double squish) override { note("rabbit " + std::to_string(squish).substr(0, 5)); }
  void brevin_switch(double squish) override { note("hood " + std::to_string(squish).substr(0, 5)); }
};

// The host of the talk with Mirabey: the talk opens at its frame 420 (it counts from -60).
class oMirabeyEndscene : public rt::Instance, public game::MirabeyCalls {
  NG_OBJECT(oMirabeyEndscene, rt::Instance)
 public:
  int Frame = -60;
  int CurMirabey = 0;
  int VisualMode = 0;
  NG_FIELDS(Frame, CurMirabey, VisualMode)
  void on_step() override {
    if (++Frame == 420) open_in_front(*this, "MirabeyEndscene");
  }
  void switch_mirabey_sprite(int n) override {
    CurMirabey = n;
    note("mirabey " + std::to_string(n));
  }
  void on_destroy() override { note("host gone"); }
};

inline void register_ending_stand_ins() {
  static const bool once = [] {
    rt::register_type<oEndingArgumentCutscene>();
    rt::register_type<oMirabeyEndscene>();
    return true;
  }();
  (void)once;
}

}  // namespace endtest
