// Animatronic 31: fake cues of other animatronics and of the office, each cut off by a record scratch and
// a chuckle while its head drops into the office upside down; at level 21 it keeps the effects and two
// voice groups silent instead.
#pragma once

#include <vector>

#include "foundation/animatronic_ids.h"
#include "foundation/audio_groups.h"
#include "office/view/office_box.h"
#include "roster/contract.h"
#include "runtime/assets.h"
#include "runtime/reflect.h"

namespace game {

inline const rt::SpriteRef sMusicManHead{"sMusicManHead"};

// One fake cue: the sound, the seconds after which it is cut, its pitch and gain.
struct MusicCue {
  int ChosenSound = -1;
  double AudioLength = 0;
  double AudioPitch = 1;
  double AudioGain = 1;
};

}  // namespace game

namespace rt {

// A cue as outside data sees it, the sound by its name; read only (the table is a data file).
template <>
struct ValueTraits<game::MusicCue> {
  static Value to(const game::MusicCue& c);
  static bool from(const Value&, game::MusicCue&, std::string& err) {
    err = "the cues come from their table";
    return false;
  }
};

}  // namespace rt

namespace game {

// Where the head hangs on the front wall's flat plan, and its part's depth.
constexpr double kMusicManHeadX = 1344, kMusicManHeadY = 448, kMusicManHeadDepth = 60;
// The head's rest offsets: hanging down while the chuckle plays, out of view otherwise.
constexpr double kMusicManHeadDown = 152, kMusicManHeadUp = -104;

class oMusicMan : public RosterObject {
  NG_OBJECT(oMusicMan, RosterObject)
  oMusicMan() : RosterObject(anim::RaderAvo) {}

  std::vector<MusicCue> SoundLibrary;  // filled at create from the cue table
  int PlayingSound = -1;               // the cue now playing, -1 for none
  double AudioLength = 0;              // the cut length of that cue
  rt::Ref<oOfficeSprite> Head;         // the head part on the front wall
  double HeadYOffset = kMusicManHeadUp;
  double HeadYSpeed = 0;
  bool HeadDown = false;
  int Chuckle = -1;  // the chuckle playing after a scratch
  NG_READ_FIELDS(SoundLibrary)
  NG_FIELDS(PlayingSound, AudioLength, HeadYOffset, HeadYSpeed, HeadDown)

  // Appends a cue to SoundLibrary.
  void add_sound(int sound, double length, double pitch, double gain);

 protected:
  void reset() override;
  void tick() override;
  void release() override;

 private:
  void play_cue();
  void scratch();
  void move_head();
};

// The groups a level-21 Rader Avo keeps at 0.
inline constexpr int kMusicManMutedGroups[] = {agEffects, agEssentialLines, agOtherLinesA};

// Reads the cue table (once; the roster's registration calls it).
void load_music_man_cues();

}  // namespace game
