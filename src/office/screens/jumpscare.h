// What the guard sees and hears when caught: the deadly jumpscare (the attacker's picture lunging at the
// screen with a scream), the white transition that carries the lose theme into room GameOver, and the
// phantoms' harmless scare that freezes the office and fades out as an inverted picture of the moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/reflect.h"
#include "runtime/value.h"

namespace game {

// The lunge both scares share: the picture's centre in GUI space, its tilt, the scales of its body and
// head frames, and the frames since the lunge began.
struct Lunge {
  double Frame = 0;
  double OriginX = 0;  // the attacker's side, for the sideways drift
  double JumpX = 640, JumpY = 720;
  double JumpAngle = 0;
  double SizeBody = 0.25, SizeHead = 0.01;

  // Starts the lunge from a side (-1, 0, 1) and a height: -1 below the screen, 0 its middle, 1 above.
  void start_lunge(double horizontal, double vertical);
  // One step: the picture rushes to the centre and grows past full size (body 1.3, head about 1.66).
  void move_lunge();
  // The body's sideways offset this frame: a shake of up to 16 px that dies away, plus the drift.
  double lunge_offset() const;
  // The body frame at the offset, then the head frame over it turned by the offset.
  void draw_lunge(int sprite, double body_frame, double head_frame) const;
};

// The deadly jumpscare, one per death; made by jumpscare(), which sets Side, Sprite, BodyImage and
// HeadImage right after creating it. Its first step picks the lunge and the scream by the attacker;
// 90 frames after creation (1 for the heat death) the white transition starts, or in the final boss's
// last office stage the score is recorded and the boss's own game-over room follows.
class oJumpscare : public rt::Instance, public Lunge {
  NG_OBJECT(oJumpscare, rt::Instance)
  int Side = 0;       // -1 left, 0 front, 1 right
  int Sprite = -1;    // the sheet of jumpscare pictures
  int BodyImage = 0;  // 2 x ID
  int HeadImage = 0;  // 2 x ID + 1
  bool Active = false;
  NG_FIELDS(Side, Sprite, BodyImage, HeadImage, Active)

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw() override {}  // the office HUD paints the picture (draw_jumpscare_art)

  // Starts the lunge from the attacker's side at a height (see Lunge) and plays scream 0 (high) to
  // 3 (lowest), or 4 (the final boss's growl), by the "Jumpscare Screams" setting.
  void jump_origin(double vertical, int scream);
};

// White in 5 frames, room GameOver at its frame 60, then a fade over the game-over screen; it removes
// itself once faded and the lose theme has ended. Persistent.
class oJumpscareTransition : public rt::Instance {
  NG_OBJECT(oJumpscareTransition, rt::Instance)
  double Alpha = 0;
  int Frame = 0;
  NG_FIELDS(Alpha, Frame)
  int Theme = -1;            // the playing lose theme
  int ThemeSound = -1;       // its sound
  bool ThemeStream = false;  // streamed from an addon guard's file: freed at clean-up

  void on_create() override;
  void on_gui() override;
  void on_clean_up() override;
  void on_draw() override {}
};

// The phantoms' scare: the office frozen for 90 frames, 10 degrees of heat, then 120 frames in which a
// picture of the moment fades out through a colour-inverting shader. Painted over the HUD.
class oJumpscarePhantoms : public rt::Instance, public Lunge {
  NG_OBJECT(oJumpscarePhantoms, rt::Instance)
  static constexpr int kFreezeFrames = 90;
  static constexpr int kEndFrame = 210;

  int JumpscareID = 0;  // which phantom, 0 to 5; set by its creator
  int JumpscareDuration = kFreezeFrames;
  int FadeoutDuration = kEndFrame - kFreezeFrames;
  int Freezeframe = -1;  // the picture of the moment, a sprite
  NG_FIELDS(JumpscareID, JumpscareDuration, FadeoutDuration, Freezeframe)

  void on_create() override;
  void on_step() override;
  void on_post_draw() override;
  void on_clean_up() override;
  void on_draw() override {}

  // Starts the lunge from a side and a height (see Lunge); no sound.
  void jump_origin(double horizontal, double vertical);

 private:
  void take_freezeframe();
};

// The deadly jumpscare's picture as the office HUD paints it into the UI surface, after its dark sheet:
// for the final boss its full-screen frames, otherwise the lunge of the attacker's two frames. Nothing
// while no jumpscare shows, nor for the heat death, which has no picture.
void draw_jumpscare_art();

// The scream sounds by index (0 high to 3 lowest, 4 the final boss's growl), and the joke sounds of
// the "Funny" setting.
int scream_sound(int index);
const std::vector<int>& funny_scream_sounds();

// One line of the final boss's scoreboard.
struct ScoreboardEntry {
  std::string Title;
  int Score = 0;
  bool operator==(const ScoreboardEntry&) const = default;
};
// Adds a result to the scoreboard (made as {"KVZ", 20} and the result when there is none) and keeps it
// sorted, highest first; equal scores stay in the order they arrived.
void add_to_scoreboard(int score);

// Registers the jumpscare objects, their fields, the inverting shader and the scoreboard.
void register_jumpscare();

// True while a jumpscare shows (an oJumpscare exists).
bool jumpscare_showing();

}  // namespace game

namespace global {

// The final boss's scoreboard, kept in memory until the game closes and never saved; none at first.
extern std::optional<std::vector<game::ScoreboardEntry>> GrumwaldScoreboard;

}  // namespace global

namespace rt {

template <>
struct ValueTraits<game::ScoreboardEntry> {
  static Value to(const game::ScoreboardEntry& e) {
    ValueStruct s;
    s["Title"] = Value(e.Title);
    s["Score"] = Value(static_cast<double>(e.Score));
    return Value(std::move(s));
  }
  static bool from(const Value& v, game::ScoreboardEntry& out, std::string& err) {
    if (!v.is_struct()) {
      err = std::string("expected a struct, got ") + kind_name(v.kind());
      return false;
    }
    game::ScoreboardEntry tmp = out;
    auto title = v.members().find("Title");
    auto score = v.members().find("Score");
    if (title != v.members().end() && !ValueTraits<std::string>::from(title->second, tmp.Title, err))
      return false;
    if (score != v.members().end() && !ValueTraits<int>::from(score->second, tmp.Score, err)) return false;
    out = std::move(tmp);
    return true;
  }
};

}  // namespace rt
