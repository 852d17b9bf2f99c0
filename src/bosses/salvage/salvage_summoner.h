// The summon banner of the salvage boss fight, oSalvage_Summoner: made at every summon with the IDs it
// raised (Hexlark's challenge batches use it too). A cluster of TV screens drops in from the top of the
// screen showing the summoned faces behind scrolling warning tape and fading static, with three warning
// sounds; after 120 frames it rises away, and it is gone after frame 150.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace game {

class oSalvage_Summoner : public rt::Instance {
  NG_OBJECT(oSalvage_Summoner, rt::Instance)

  std::vector<int> Summons;  // the IDs, in summon order; the first five are shown
  double Offset = -180;      // the banner's y in the UI
  double OffsetSpeed = 5;
  int Frame = 0;
  NG_FIELDS(Summons, Offset, OffsetSpeed, Frame)

  int Surf = -1;  // the 480x176 screens; made again when lost, freed at destroy

  void on_create() override;  // the summon sound
  void on_draw() override {}
  // The banner into the UI surface, then its motion.
  void on_post_draw() override;
  void on_destroy() override;

  // A one-pixel outline of the sprite frame in the colour, at the four diagonal neighbours of (x, y).
  static void draw_outline_salvage(int colour, int sprite, double frame, double x, double y);

 private:
  void paint_screens(int faces);
};

void register_salvage_summoner();

}  // namespace game
