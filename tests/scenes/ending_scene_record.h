// What the closing scenes' tests share now that every host they reach is the game's own: the record of
// what the scenes asked, and opening a scene one depth in front of its host.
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

}  // namespace endtest
