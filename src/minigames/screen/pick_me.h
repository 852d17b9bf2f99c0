// PICK ME!: a do-it turn of the boss's chain on the screen room, a copy of the extras' character gallery
// in which the guard must click the boss's own tile among the others. One pick decides it: the right one
// brings the boss's portrait in, a wrong one replays that character's jumpscare.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_Extras : public rt::Instance {
  NG_OBJECT(oMicrogame_Extras, rt::Instance)
 public:
  static constexpr int kTiles = 50, kColumns = 10;
  static constexpr int kPickable = 40;  // the boss's tile and the unlocked ones are among the first 40
  static constexpr double kTileStep = 56, kTileSide = 48, kBarHeight = 30;
  static constexpr const char* kBossName = "Psycho Foe Grumwald";
  static constexpr const char* kTextureGroup = "Renders";

  std::array<bool, kTiles> UnlockedArray{};
  std::vector<std::array<std::string, 2>> NamesArray;  // [display name, text] by tile
  int GrumwaldTile = 0;
  bool Active = true;   // no pick made yet
  double TileSize = 0;  // 0 to 1
  double Timer = 0;     // the wobble's phase, degrees
  double YOffset = 0;
  bool BarDragged = false;
  double PortraitSize = 0;
  NG_FIELDS(UnlockedArray, GrumwaldTile, Active, TileSize, Timer, YOffset, BarDragged, PortraitSize)
  NG_READ_FIELDS(NamesArray)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_gui() override;
  void on_clean_up() override;

  // Where tile i stands this frame (its top-left corner, wobble included) and its tilt in degrees.
  struct Place {
    double x, y, tilt;
  };
  Place place(int i) const;
  // The unlocked tile under a GUI point while no pick is made, else -1.
  int tile_under(double gx, double gy) const;
  // The unlocked tiles: 5, 20 or 36 by level.
  int unlocked_count() const;
  bool decided() const { return turn_.decided(); }

 private:
  void pick(int tile);
  void draw_tiles() const;
  void draw_title_bar(int hovered) const;

  MicrogameTurn turn_;
  bool loaded_ = false;
};

void register_pick_me();

}  // namespace game
