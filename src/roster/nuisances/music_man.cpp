// Animatronic 31, Rader Avo.
#include "roster/nuisances/music_man.h"

#include <string>

#include "foundation/settings.h"
#include "foundation/tables.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace rt {

// Plays random sound cues on a timer, cuts those that outlast their set length with a record
// scratch and a chuckle, and lowers an upside-down head until the chuckle ends. The cue table
// fills SoundLibrary in reset, and tick then drives play_cue, scratch and move_head through the
// shared PlayingSound, Chuckle and HeadDown. Level 21 skips all of that and only holds some audio
// groups at zero.
Value ValueTraits<game::MusicCue>::to(const game::MusicCue& c) {
  ValueStruct s;
  s["ChosenSound"] = Value(c.ChosenSound >= 0 ? audio_get_name(c.ChosenSound) : std::string());
  s["AudioLength"] = Value(c.AudioLength);
  s["AudioPitch"] = Value(c.AudioPitch);
  s["AudioGain"] = Value(c.AudioGain);
  return Value(std::move(s));
}

}  // namespace rt

namespace game {

namespace {

const rt::SoundRef sfxRecordScratch{"sfxRecordScratch"};
const rt::SoundRef voc_MusicMan_Chuckle{"voc_MusicMan_Chuckle"};

constexpr const char* kCuesPath = "src/roster/nuisances/data/music_man_cues.json";
constexpr int kCuePriority = 50;

struct CueRow {
  std::string sound;
  double cut = 0, pitch = 1, gain = 1;
};

const tables::Registry<CueRow>& cue_table() {
  static const tables::Registry<CueRow> rows = tables::load_rows<CueRow>(kCuesPath, [](tables::Row& row) {
    CueRow c{row.text("sound"), row.number("cut"), row.number("pitch", 1), row.number("gain", 1)};
    if (c.sound.empty()) row.problem("sound", "the name of a sound");
    // A cut of 0 would bring the scratch almost as soon as the cue began.
    if (c.cut <= 0) row.problem("cut", "a length above 0 seconds");
    if (c.pitch <= 0) row.problem("pitch", "a pitch above 0");
    return c;
  });
  return rows;
}

rt::SoundId play(int sound, double priority = 10) {
  return sound >= 0 ? rt::audio_play_sound(sound, priority, false) : -1;
}

}  // namespace

void oMusicMan::add_sound(int sound, double length, double pitch, double gain) {
  SoundLibrary.push_back(MusicCue{sound, length, pitch, gain});
}

void oMusicMan::reset() {
  for (const CueRow& c : cue_table().records())
    add_sound(rt::audio_get_index(c.sound), c.cut, c.pitch, c.gain);
  // The head starts at its raised rest offset, y = 448 - 104 = 344.
  auto* head = static_cast<oOfficeSprite*>(rt::instance_create_layer(
      kMusicManHeadX, kMusicManHeadY + HeadYOffset, kLayerInFrontOfWall, oOfficeSprite::static_type()));
  head->sprite_index = sMusicManHead;
  head->image_speed = 0;
  head->image_angle = 180;
  head->DrawDepth = kMusicManHeadDepth;
  Head = static_cast<oOfficeSprite*>(own_part(head));
}

void oMusicMan::tick() {
  if (AI == 21) {
    // Repeated every tick, so a gain raised elsewhere is lowered again on the next one.
    for (int group : kMusicManMutedGroups) rt::audio_group_set_gain(group, 0, 0);
    return;
  }
  // Frame counts seconds, so level 10 starts a cue at 20. The empty check also guards the random
  // index in play_cue.
  if (Frame >= 30 - AI && !SoundLibrary.empty()) play_cue();
  if (PlayingSound >= 0) {
    if (!rt::audio_is_playing(PlayingSound))
      PlayingSound = -1;  // ended before its cut: the table's sound is too short to be scratched
    else if (rt::audio_sound_get_track_position(PlayingSound) > AudioLength)
      scratch();
  }
  if (HeadDown && !rt::audio_is_playing(Chuckle)) {
    HeadDown = false;
    HeadYSpeed = 15;
  }
  move_head();
  if (AI > 0)
    Frame += 1.0 / 60;
  else
    Frame = 0;
}

void oMusicMan::play_cue() {
  const MusicCue& c =
      SoundLibrary[static_cast<size_t>(rt::irandom(static_cast<long long>(SoundLibrary.size()) - 1))];
  if (PlayingSound >= 0) rt::audio_stop_sound(PlayingSound);
  PlayingSound =
      c.ChosenSound >= 0
          ? own_sound(rt::audio_play_sound(c.ChosenSound, kCuePriority, false, c.AudioGain, 0, c.AudioPitch))
          : -1;
  AudioLength = c.AudioLength;
  // The random start varies the gap: 19 to 21 seconds at level 10.
  Frame = rt::random_range(-1, 1);
}

void oMusicMan::scratch() {
  rt::audio_stop_sound(PlayingSound);
  play(sfxRecordScratch);
  Chuckle = own_sound(play(voc_MusicMan_Chuckle));
  // Cleared so that tick scratches a cue only once.
  PlayingSound = -1;
  HeadDown = true;
  HeadYSpeed = 10;
}

void oMusicMan::move_head() {
  const double target = HeadDown ? kMusicManHeadDown : kMusicManHeadUp;
  // The speed closes a fifth of its gap to 20% of the remaining distance. After a scratch at -104,
  // speed 10 becomes 10 + (51.2 - 10) / 5 = 18.24, and the offset -85.76.
  HeadYSpeed += ((target - HeadYOffset) * 0.2 - HeadYSpeed) / 5;
  HeadYOffset += HeadYSpeed;
  if (oOfficeSprite* head = Head.get()) {
    head->x = kMusicManHeadX;
    head->y = kMusicManHeadY + HeadYOffset;
  }
}

void oMusicMan::release() {
  set_audio_volumes();
}

void load_music_man_cues() {
  cue_table();
}

}  // namespace game
