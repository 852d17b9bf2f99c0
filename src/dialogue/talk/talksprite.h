// The large portraits of the characters speaking in a conversation: they slide in above the dialogue
// box, bounce when their expression changes, hand the stage between two actors and slide out again.
#pragma once

#include "runtime/instance.h"

namespace game {

// What the talk sprite and its leftover test object share: the entry, the bounce and the leave.
class TalkActor : public rt::Instance {
 public:
  double BaseY = -8;
  double BounceFrame = 0;
  int Image = 0;
  int CurrentImage = 0;
  bool Enter = true;
  double LeaveAcceleration = 10;

  void on_create() override;
  // The UI surface in post-draw at a salvage location and on the title screen.
  void on_post_draw() override;

 protected:
  // Moves, bounces and takes the wanted expression; false once the actor has destroyed itself.
  bool move();
  // True where actors paint the UI surface rather than the world.
  static bool draws_on_ui();
  // Draws the frame's picture after move().
  virtual void draw_actor() = 0;
  // The whole frame: move, then draw.
  void run_frame();
};

// Where a conversation's talk sprite is made: off the right edge (it walks in to its place), at the
// actors' drawing depth.
inline constexpr double kTalkspriteEntryX = 960, kTalkspriteDepth = 50;

class oTalksprite : public TalkActor {
  NG_OBJECT(oTalksprite, rt::Instance)

 public:
  int SecondaryImage = 0;
  int CharacterSpeaking = 0;  // 0 the primary actor, 1 the secondary
  int SecondarySprite = -1;   // sNOTHING once created
  int Sprite = -1;            // an imported sprite deleted when the actor ends
  double CharOffset = 0, CharOffsetSpeed = 0;
  NG_FIELDS(Image, CurrentImage, SecondaryImage, CharacterSpeaking, Enter, BounceFrame, SecondarySprite)

  void on_create() override;
  void on_clean_up() override;
  void on_draw() override;

  // Gives the stage to side (0 the primary, 1 the secondary) with a new expression; the actor falling
  // silent keeps the expression shown so far.
  void switch_chars(int image, int side = 0);
  // One frame: the motion, both actors, the band under the box and the spring between the actors.
  void draw_everything();
  // The frames the primary and the secondary actor show: the speaker's current one, the other's kept.
  int primary_frame() const { return CharacterSpeaking == 0 ? CurrentImage : SecondaryImage; }
  int secondary_frame() const { return CharacterSpeaking == 1 ? CurrentImage : SecondaryImage; }

 protected:
  void draw_actor() override;
};

// A lone actor that only enters, bounces and leaves; nothing creates it.
class oTalkspriteTest : public TalkActor {
  NG_OBJECT(oTalkspriteTest, rt::Instance)

 public:
  void on_draw() override;

 protected:
  void draw_actor() override;
};

// Registers both actors and their art.
void register_talksprites();

}  // namespace game
