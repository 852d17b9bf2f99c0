// Hexlark: drops into the office on a rig of body parts and makes the guard pick one of up to three
// animatronics that are not active tonight; the pick becomes active at Hexlark's level. At level 21 it
// wakes three inactive animatronics at level 20 every 60 seconds instead.
#pragma once

#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oHexlark : public RosterObject {
  NG_OBJECT(oHexlark, RosterObject)

  static constexpr int kOffers = 3;    // tiles of the pick window; the third is the mystery tile
  static constexpr double kTile = 48;  // a tile's cell, in UI pixels
  static constexpr double kWindowRest = 218, kWindowStart = 720, kWindowGone = 360;
  static constexpr int kChallengeLevel = 21;
  static constexpr int kChallengeSummonLevel = 20;
  static constexpr double kChallengeSeconds = 60;  // between two batches

  oHexlark() : RosterObject(anim::Hexlark) {}

  bool WaitToStart = true;                  // the window has not opened yet
  double Delay = 0.5;                       // start delay in seconds
  std::vector<int> SummonList;              // the offered IDs, in the order drawn
  int MaxWidth = 8;                         // tiles per row of the window
  double Timer = 10;                        // the window's countdown in seconds
  bool FadeOut = false;                     // a choice has been made: the window slides away
  int CurrentVoiceClip = -1;                // the announcing line, playing
  double WindowY = kWindowStart;            // the window's top, in UI pixels
  double YOffset = -300, YOffsetSpeed = 4;  // the rig's height offset and its speed
  double HeadRotation = 180, HeadRotationSpeed = -90;
  bool WoahMyHeadsSpinning = true;  // the head shows its spinning frames
  bool SelectionMade = false;       // the rig flies off
  std::vector<int> ChallengeArray;  // level 21: IDs still to wake, taken from the end
  double ChallengeTimer = 0;        // level 21: seconds to the next batch
  int AmountToSummon = 3;           // level 21: batch size
  NG_FIELDS(WaitToStart, Delay, SummonList, MaxWidth, Timer, FadeOut, CurrentVoiceClip, WindowY, YOffset,
            YOffsetSpeed, HeadRotation, HeadRotationSpeed, WoahMyHeadsSpinning, SelectionMade, ChallengeArray,
            ChallengeTimer, AmountToSummon)
  // The six office parts of the rig (none until it is made).
  rt::InstanceId Head = rt::noone, Body = rt::noone, LArm = rt::noone, RArm = rt::noone, LTenna = rt::noone,
                 RTenna = rt::noone;
  NG_READ_FIELDS(Head, Body, LArm, RArm, LTenna, RTenna)

  // Appends up to three IDs to SummonList: drawn at random, without repetition, from the IDs 0 to 46 that
  // are not active tonight and whose object has an instance.
  void generate_summon_list();
  // The tiles the window shows: one per offer. The mystery tile (the last) is there only with three.
  int tiles() const;
  bool has_mystery_tile() const { return tiles() == kOffers; }
  // The window's size and left edge, in UI pixels.
  double window_width() const;
  double window_height() const;
  double window_x() const { return (640 - window_width()) / 2; }
  // Tile i's top-left corner in UI pixels.
  double tile_x(int i) const { return window_x() + 54 + kTile * i; }
  double tile_y() const { return WindowY + 48; }
  // True when the rig's six parts exist.
  bool has_rig() const;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  void post_draw_art() override;

 private:
  bool delay_over() const { return Delay < 1.0 / 120; }
  bool countdown_over() const { return Timer < 1.0 / 120; }
  // False when Hexlark destroyed itself (nothing to offer).
  bool open_window();
  void choose(int tile);
  void make_rig();
  void pose_rig();
  // False when Hexlark destroyed itself (hauled up).
  bool move_rig();
  void summon_batch();

  std::vector<bool> selected_;  // of this frame's tiles
  bool rig_checked_ = false;    // the first frame after the start delay has been seen
  rt::SoundId music_ = -1;
};

void register_hexlark();

}  // namespace game
