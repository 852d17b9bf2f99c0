// Stand-ins of the locations' working props that the stairs, cabinet, lock, shop and note scenes reach,
// with the names and fields those scenes use (the doors, wall signs, the hatchet's floor picture, the
// clown's gag and the two code locks are the game's own): the shopkeeper's point and his upgrade menu.
#pragma once

#include <string>

#include "dialogue/box/text_box.h"
#include "location_stand_ins.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace scenetest {

class oInteraction_Shop : public oInteractionPoint {
  NG_OBJECT(oInteraction_Shop, oInteractionPoint)
  bool HeardStory = false;
  NG_FIELDS(HeardStory)
};

class oShopMenu : public rt::Instance {
  NG_OBJECT(oShopMenu, rt::Instance)
  void on_create() override {
    for (game::oTextBox* b : rt::instances_of<game::oTextBox>()) b->ExternalPause = true;
  }
  // "Back" confirmed.
  void back() {
    for (game::oTextBox* b : rt::instances_of<game::oTextBox>()) b->ExternalPause = false;
    rt::instance_destroy(this);
  }
};

inline void register_prop_stand_ins() {
  static const bool once = [] {
    register_stand_ins();
    rt::register_type<oInteraction_Shop>();
    rt::register_type<oShopMenu>();
    return true;
  }();
  (void)once;
}

}  // namespace scenetest
