// The extras' music player, oExtras_MusicPlayer: a sound test of the soundtrack. A panel slides in from
// the left with the list of the 48 tracks and then the songs addon guards bring, and below it the piece
// and work the selected track is based on; a panel from the right holds the stage, where three dancers
// dance at the track's tempo, and the control bar: stop, loop off and on, the progress bar and the time.
// A track plays once unless the player switched looping on and the track can loop. The hub's music is
// faded out while the page is open and back in when it closes; each track plays at full gain while
// selected and gets its own gain back afterwards; every addon song streamed for the page is freed with it.
#pragma once

#include <string>
#include <vector>

#include "dialogue/addons/guard_music.h"
#include "extras/hub/extras_list.h"
#include "extras/hub/extras_page.h"
#include "runtime/audio/audio.h"

namespace game {

class oExtras_MusicPlayer : public oExtrasPage {
  NG_OBJECT(oExtras_MusicPlayer, oExtrasPage)

  std::vector<MusicTrack> MusicList;      // entry 0 blank, the built-in tracks, then the addon songs
  std::vector<rt::SoundId> StreamedList;  // the addon songs' streams, freed at clean-up
  int Selected = 0;
  double ScrollOffset = 0;  // the list's scroll in pixels
  bool ScrollClicked = false;
  double SavedGain = 1;                        // the selected track's gain before it was selected
  rt::SoundId MusicPlaying = -1;               // the page's playing sound; -1 none
  double MenuOffset = -224;                    // both panels' slide: 0 open, -480 gone
  bool Loop = false;                           // the player's loop switch, kept across tracks
  double DanceFrame = 0;                       // frames since the track started
  double TobbSquish = 1, TobbSquishSpeed = 0;  // the dancers' squash spring
  bool Grooving = false;                       // a track plays and the dancers dance
  NG_FIELDS(Selected, ScrollOffset, ScrollClicked, SavedGain, MenuOffset, Loop, DanceFrame, TobbSquish,
            TobbSquishSpeed, Grooving)
  NG_READ_FIELDS(MusicList, StreamedList, MusicPlaying)

  // The tracks with their unlocks, the hub music faded out, the addon songs, the guard names written to
  // the debug output.
  void on_create() override;
  // A track that may loop and is looped by the player jumps from its loop end back to its loop start.
  void on_end_step() override;
  // The list, both panels, the stage and its dancers, the control bar, back, the slide and the squash.
  void on_draw() override;
  // The selected track's gain given back, the list surface freed, every addon stream freed.
  void on_clean_up() override;

  // Selects and plays a track from its start at full gain; the previous one gets its gain back. It does
  // not look at the lock.
  void switch_page(int index);
  // Appends every addon guard's songs (their "music_player" rows) to the list and their streams to
  // StreamedList.
  void append_custom_music();
  // The dancers' frames for the selected track now (0 when not grooving): Zibbet's, Vimsy's, Tobbin's.
  struct DancerFrames {
    int zibbet = 0, vimsy = 0, tobbin = 0;
  };
  DancerFrames dancer_frames() const;
  // The time under the progress bar: "position / length", each as m:ss or, from an hour on, h:mm:ss.
  static std::string time_text(double position, double length);

 private:
  extras::RowList options_{194, 281, 194, 194};
  MusicTrack& selected() { return MusicList[static_cast<size_t>(Selected)]; }
  const MusicTrack& selected() const { return MusicList[static_cast<size_t>(Selected)]; }
  void draw_left_panel(double m);
  void draw_stage(double m);
  void draw_controls(double m, bool playing);
  void close();
};

// Reads the track table and registers the page (once per process).
void register_music_player();

}  // namespace game

namespace rt {

// A track as the harness shows it; read only.
template <>
struct ValueTraits<game::MusicTrack> {
  static Value to(const game::MusicTrack& t) {
    ValueStruct s;
    s["Name"] = Value(t.Name);
    s["File"] = Value(static_cast<double>(t.File));
    s["Unlocked"] = Value(t.Unlocked);
    s["Loop"] = Value(t.Loop);
    s["BPM"] = Value(t.BPM);
    s["OrgName"] = Value(t.OrgName);
    s["OrgGame"] = Value(t.OrgGame);
    return Value(std::move(s));
  }
  static bool from(const Value&, game::MusicTrack&, std::string& err) {
    err = "a track is read only";
    return false;
  }
};

}  // namespace rt
