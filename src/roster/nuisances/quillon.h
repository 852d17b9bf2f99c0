// Animatronic 46: a commentator bird in the lower right corner that makes wisecracks between silences,
// reacts to lost arcade games, purchases, collected tokens, a freshly switched TV channel and a muted
// call, shows its lines as subtitles and ducks when the pointer comes near. All of it in post-draw.
#pragma once

#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sQuillon_Body{"sQuillon_Body"};
inline const rt::SpriteRef sQuillon_Neck{"sQuillon_Neck"};
inline const rt::SpriteRef sQuillon_Head{"sQuillon_Head"};

// Where the subtitle is centred, its wrap width and line height, in GUI pixels.
constexpr double kQuillonSubtitleX = 320, kQuillonSubtitleY = 314, kQuillonSubtitleWrap = 400,
                 kQuillonSubtitleLine = 15;

// The four lists of lines and the few lines outside them, as their table gives them.
struct QuillonLines {
  std::vector<int> idle, fail, item, tokens, tv;
  int phone_mute = -1;
};
const QuillonLines& quillon_lines();

class oQuillon : public RosterObject {
  NG_OBJECT(oQuillon, RosterObject)
  oQuillon() : RosterObject(anim::Quillon) {}

  std::vector<int> QuoteLibrary, QuoteLibrary_MinigameFail, QuoteLibrary_Item, QuoteLibrary_Tokens;
  int QuoteNum = 0, QuoteNum_MinigameFail = 0, QuoteNum_Item = 0, QuoteNum_Tokens = 0;
  double TimeToNextQuip = 999;  // seconds of silence left
  double Randomizer = 1;        // the silence's factor, 0.75 to 1.25
  int CurrentLine = -1;         // the line playing, -1 for none
  int CurrentSound = -1;        // its sound
  std::vector<std::string> SubtitleList;
  std::vector<double> SubtitleTimingList;
  int SubtitleEntry = 0;
  bool CallMuted = false;  // the phone call was muted and the line about it is still due
  int BlinkFrames = 0;
  double Position = 0, PositionSpeed = 0, PositionTarget = 0;  // the talking pose and its spring
  double BounceOffset = 128, BounceSpeed = 0;
  double YOffset = 0;  // how far it has ducked, 0 to 100
  NG_FIELDS(QuoteLibrary, QuoteLibrary_MinigameFail, QuoteLibrary_Item, QuoteLibrary_Tokens, QuoteNum,
            QuoteNum_MinigameFail, QuoteNum_Item, QuoteNum_Tokens, TimeToNextQuip, Randomizer, CurrentLine,
            CurrentSound, SubtitleList, SubtitleTimingList, SubtitleEntry, CallMuted, BlinkFrames, Position,
            PositionSpeed, PositionTarget, BounceOffset, BounceSpeed, YOffset)

  // The silence between lines at the current level, in seconds: (30 -> 15 by level) x Randomizer.
  double quip_wait() const { return by_level(30, 15) * Randomizer; }
  // Starts a line: its subtitle, the sound through the reverb, the talking pose.
  void set_soundclip(int sound);
  // The subtitle piece shown now, "" when none is.
  std::string shown_subtitle() const;
  // The head's frame as this frame paints it: 1 blinking, 2 talking, 0 otherwise.
  int head_frame() const { return pose_.head_frame; }

 protected:
  void reset() override;
  void tick() override;
  void post_draw_art() override;

 private:
  // The figure as this frame paints it, taken before the springs move.
  struct Pose {
    double body_x = 0, body_y = 0, neck_angle = 0, head_angle = 0, squash = 1;
    int head_frame = 0;
  };
  Pose pose_;

  // The first check of a silent frame that holds starts its line; the others wait for a later frame.
  void react(double wait);
  void end_line(double wait);
  Pose pose() const;
};

// The subtitle as it is drawn: "QUILLON: " and the piece, outlined in black by 1 to 3 pixels, centred at
// (320, 314) in white. Draws into the current target.
void draw_quillon_subtitle(const std::string& piece);
// The distinct whole-pixel offsets of the outline: radius 1, 2 and 3 in the 24 directions 0 to 345.
const std::vector<std::pair<int, int>>& quillon_outline_offsets();

// Reads the line table (once; the roster's registration calls it).
void load_quillon_lines();
// Registers the type.
void register_quillon();

}  // namespace game
