// The after-night host of room MidnightCutscnes. At creation it chooses, by the night and the route
// the run holds, the conversation of the night, or leaves at once for the location intro screen, the
// credits or the ultimate route's ending. With a conversation it fades the parking lot in from black
// and, at its frame 180, opens a dialogue box that plays it; the conversation's pages take over from
// there (their closing page starts the wipe, or a choice leads into the route choice).
//
// The host draws the backdrop (its own sprite, sParkingLotBG; scripts may set it to sNOTHING and back)
// scaled 1 + FadeAlpha / 2 under a black cover of opacity FadeAlpha, which loses a fiftieth of itself
// each frame from frame 1 (about 0.30 at frame 60, under 0.03 at frame 180). It composes the screen:
// the box and the actors draw in the ordinary draw pass, under the cover.
//
// A stop must not strand the run: once the box has opened, when no dialogue box and no wipe has been
// there for 60 frames and no room change is pending, the host writes a debug line and starts the wipe
// with its default destination (a script that ended without a closing command, a key with no pages).
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oMidnightCutscene : public rt::Instance {
  NG_OBJECT(oMidnightCutscene, rt::Instance)

 public:
  static constexpr int kBoxFrame = 180;
  static constexpr int kStrandedFrames = 60;

  int Frame = 0;
  double FadeAlpha = 1;
  std::string Conversation = "None";
  NG_FIELDS(Frame, FadeAlpha, Conversation)

  void on_create() override;
  void on_step() override;
  void on_clean_up() override;
  void on_draw_begin() override;
  void on_post_draw() override;
  void on_gui() override;

 private:
  int idle_frames_ = 0;  // frames with neither a box nor a wipe since the box opened
  bool rescued_ = false;
};

// The conversation for the night and the route as they stand, or the room the run goes to instead
// (one of the two is empty).
struct AfterNightChoice {
  std::string conversation;
  std::string room;
};
AfterNightChoice choose_after_night();

// Registers the host and its art.
void register_midnight_cutscene();

}  // namespace game
