// The music player in the extras room: the track list and its scroll range, playing a row, the loop
// switch and its dead buttons, the loop jump itself, stop, the time, the dance's tempo, the gains given
// back, the hub music faded out and in, and the songs addon guards bring (refused rows, freed streams).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "extras/music/music_player.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/streams.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::oExtras_MusicPlayer;
namespace slot = game::slot;

constexpr int kMusicTile = 5;
// The list carries one extra empty entry at index 0, so a row's number on screen is also its index
// in MusicList, and 0 can stand for no row.
constexpr int kTracks = 48;
// Once both panels are in: the list's rows from (6, 30), 14 pixels each, and the control bar.
constexpr double kRowX = 100, kListTop = 30, kRow = 14;
// The switch is two buttons in one column: a click at y 344 turns looping on and one at y 328
// turns it off.
constexpr double kStopX = 244, kStopY = 336, kLoopX = 276, kLoopOffY = 328, kLoopOnY = 344;
// Tracks by their place in the list.
constexpr int kNight1 = 3, kNight2 = 4, kNight3 = 5, kNight6 = 8, kLose = 9, kWin = 10, kIntermission = 18;

// Drives the real page through clicks and frames, then reads its public fields. The helpers that
// go through page() dereference it unchecked, so they may be used only while the page exists,
// after open() and before the closed page is gone.
class MusicPlayer : public ExtrasRoom {
 protected:
  static oExtras_MusicPlayer* page() { return rt::instance_first<oExtras_MusicPlayer>(); }
  // The click coordinates above hold only after the 40 frames, when the panels have stopped
  // moving. A failed ASSERT here leaves this helper but not the calling test, which would go on
  // with a null page.
  void open() {
    enter();
    click_tile(kMusicTile);
    ASSERT_NE(page(), nullptr);
    run(40);
  }
  // Aims at the middle of row n, counted from 1, after scrolling: row 3 at offset 0 gives 30 + 28
  // + 7 = 65. It does not scroll by itself, so a row outside the visible part has to be brought in
  // through ScrollOffset first.
  void click_row(int n) { click(kRowX, kListTop + (n - 1) * kRow - page()->ScrollOffset + kRow / 2); }
  static rt::SoundId asset(const char* name) { return rt::audio_get_index(name); }
  static double position() { return rt::audio_sound_get_track_position(page()->MusicPlaying); }
  // Returns -1 when the room has no looping music holder, so a test should check that the id plays
  // before relying on it.
  static rt::SoundId hub_music() {
    auto* holder = rt::instance_first<game::oLoopingMusicPlayer>();
    return holder ? holder->MusicPlaying : -1;
  }
};

TEST_F(MusicPlayer, ListsTheFortyEightTracksEachLoopingExactlyWhenItsSoundHasLoopPoints) {
  open();
  const auto& list = page()->MusicList;
  ASSERT_EQ(list.size(), static_cast<size_t>(kTracks + 1));
  EXPECT_TRUE(list[0].Name.empty());
  int unlocked = 0, looping = 0;
  const auto loops = game::music_loop_table();
  for (int i = 1; i <= kTracks; ++i) {
    const game::MusicTrack& t = list[static_cast<size_t>(i)];
    SCOPED_TRACE(rt::audio_get_name(t.File));
    EXPECT_FALSE(t.Name.empty());
    unlocked += t.Unlocked;
    looping += t.Loop;
    // Compared in both directions below: a track with loop points but no Loop flag fails just like
    // a flagged track without points.
    const bool has_points =
        std::any_of(loops.begin(), loops.end(), [&](const auto& l) { return l.sound == t.File; });
    EXPECT_EQ(t.Loop, has_points);
    // The slowest tempo allowed is a third of 140, about 46.67; the small tolerance absorbs
    // rounding in that division.
    EXPECT_GE(t.BPM, 140.0 / 3 - 1e-9);
    EXPECT_LE(t.BPM, 240);
  }
  EXPECT_EQ(unlocked, 25) << "a fresh file";
  EXPECT_EQ(looping, 40);
  EXPECT_FALSE(page()->Loop) << "looping starts off";
}

TEST_F(MusicPlayer, TheListScrollsFromZeroToThreeHundredNinetyOne) {
  open();
  h->mouse(kRowX, 100);
  // More notches than needed, so the offset has to stop at the end of the range: 48 rows of 14 are
  // 672, less the 281 visible pixels gives 391. Reaching it in 40 notches takes an average of
  // about 9.8 pixels each.
  for (int i = 0; i < 40; ++i) {
    rt::input::wheel(-1);
    run(1);
  }
  EXPECT_EQ(page()->ScrollOffset, 391);
  for (int i = 0; i < 40; ++i) {
    rt::input::wheel(1);
    run(1);
  }
  EXPECT_EQ(page()->ScrollOffset, 0);
}

TEST_F(MusicPlayer, ALockedRowPlaysNothing) {
  open();
  click_row(kNight6);
  // 0 is the index of the empty entry, so no row is selected.
  EXPECT_EQ(page()->Selected, 0);
  EXPECT_EQ(page()->MusicPlaying, -1);
  EXPECT_EQ(starts_of("musNight6"), 0u);
  global::UnlockedAnimatronics[game::anim::TheBoss] = true;
  // The unlock was set while a page was open. Going out to the title and back gives a page made
  // after the change, so the test does not depend on an open page noticing it.
  h->goto_room("TitleScreenMap");
  run(2);
  open();
  click_row(kNight6);
  EXPECT_EQ(page()->Selected, kNight6);
  EXPECT_EQ(starts_of("musNight6"), 1u);
}

TEST_F(MusicPlayer, WithLoopingOffATrackRunsPastItsLoopEndAndStopsAndTheDancersSquash) {
  open();
  click_row(kNight1);
  ASSERT_TRUE(page()->Grooving);
  const game::LoopPoints loop = game::music_loop_points(page()->MusicPlaying);
  // Ten frames are about 0.167 seconds, so from 0.05 before the loop end the position should
  // finish some 0.117 past it. A jump would leave it well below.
  rt::audio_sound_set_track_position(page()->MusicPlaying, loop.end - 0.05);
  run(10);
  EXPECT_GT(position(), loop.end);
  rt::audio_sound_set_track_position(page()->MusicPlaying,
                                     rt::audio_sound_length(page()->MusicPlaying) - 0.05);
  // The remaining 0.05 seconds are about three frames; the limit of ten leaves room for the page
  // to notice the end.
  ASSERT_TRUE(h->run_until([] { return !page()->Grooving; }, 10));
  EXPECT_FALSE(rt::audio_is_playing(page()->MusicPlaying));
  EXPECT_LT(page()->TobbSquish, 1) << "squashed as the dance stops";
  EXPECT_EQ(page()->dancer_frames().zibbet, 0);
}

TEST_F(MusicPlayer, WithLoopingOnATrackJumpsFromItsLoopEndToItsStartPlusTheOvershootWithoutAGap) {
  open();
  click_row(kNight1);
  click(kLoopX, kLoopOnY);
  ASSERT_TRUE(page()->Loop);
  const rt::SoundId playing = page()->MusicPlaying;
  const game::LoopPoints loop = game::music_loop_points(playing);
  // Drops the start caused by the row click, so the counts at the end cover the jump alone and a
  // restarted sound would show up as a start.
  rt::audio::clear_trace();
  rt::audio_sound_set_track_position(playing, loop.end - 0.05);
  double before = position();
  // Steps one frame at a time until the position falls, which leaves in before the last position
  // ahead of the jump. The limit of ten frames ends the search if no jump comes, and the ASSERT
  // below then fails.
  for (int i = 0; i < 10 && position() >= before; ++i) {
    before = position();
    run(1);
  }
  const double after = position();
  ASSERT_LT(after, before) << "it jumped back";
  // How far one more frame would have run past the loop end. With before at 0.01 short of the end,
  // the overshoot is 0.0167 - 0.01, about 0.0067, and the track should land that far after the
  // loop start.
  const double overshoot = before + 1.0 / 60 - loop.end;
  EXPECT_GE(overshoot, 0);
  // The upper side allows one extra frame of playback, while the next check keeps the lower side
  // tight: landing at the bare loop start would lose the overshoot.
  EXPECT_NEAR(after, loop.start + overshoot, 1.0 / 60 + 1e-6);
  EXPECT_GE(after, loop.start + overshoot - 1e-6);
  EXPECT_EQ(page()->MusicPlaying, playing);
  EXPECT_TRUE(rt::audio_is_playing(playing));
  EXPECT_FALSE(stopped("musNight1")) << "the same sound plays on";
  EXPECT_EQ(starts_of("musNight1"), 0u);
}

TEST_F(MusicPlayer, BothLoopButtonsAreDeadForATrackThatCannotLoopAndTheSwitchCarriesOver) {
  struct Case {
    const char* what;
    int track;
    double button_y;
    bool loop_before, loop_after;
  };
  const Case cases[] = {
      {"loop on, a looping track", kNight1, kLoopOnY, false, true},
      {"loop on, a jingle", kLose, kLoopOnY, false, false},
      {"loop off, a jingle", kWin, kLoopOffY, true, true},
      {"loop off, the intermission", kIntermission, kLoopOffY, true, true},
      {"loop off, a looping track", kNight2, kLoopOffY, true, false},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set directly, not by a click, so each case starts from its own state whatever the case
    // before left behind.
    page()->Loop = c.loop_before;
    click_row(c.track);
    EXPECT_EQ(page()->Loop, c.loop_before) << "selecting a track keeps the switch";
    // Counted after the row click, so the difference belongs to the button alone. The bump sounds
    // only when the switch really changes: for the jingle at loop on, false stays false and the
    // count must not move.
    const size_t bumps = starts_of("sfxBump");
    click(kLoopX, c.button_y);
    EXPECT_EQ(page()->Loop, c.loop_after);
    EXPECT_EQ(starts_of("sfxBump"), bumps + (c.loop_before != c.loop_after ? 1 : 0));
  }
}

TEST_F(MusicPlayer, StopDoesNothingWhileNothingPlaysAndTheSelectedRowStartsAgain) {
  open();
  click(kStopX, kStopY);
  EXPECT_EQ(starts_of("sfxBump"), 0u);
  click_row(kNight3);
  run(30);
  // Kept because the second click on the row starts a new sound under another id, and the old one
  // must be seen to have ended.
  const rt::SoundId first = page()->MusicPlaying;
  EXPECT_GT(position(), 0.4);
  click_row(kNight3);
  EXPECT_FALSE(rt::audio_is_playing(first));
  EXPECT_NE(page()->MusicPlaying, first);
  EXPECT_LT(position(), 0.1) << "from the beginning";
  EXPECT_EQ(starts_of("musNight3"), 2u);
  click(kStopX, kStopY);
  EXPECT_FALSE(rt::audio_is_playing(page()->MusicPlaying));
  // The total is still one after two row clicks and one stop, so choosing a row makes no bump.
  EXPECT_EQ(starts_of("sfxBump"), 1u);
  run(1);
  EXPECT_FALSE(page()->Grooving);
}

TEST_F(MusicPlayer, TheTimeReadsPositionAndLengthInMinutesOrHours) {
  struct Case {
    double p, l;
    const char* text;
  };
  // Fractions are cut off, not rounded: 59.99 reads 0:59, and 3599.99 stays at 59:59 instead of
  // turning into an hour. 3725 is 3600 + 2 x 60 + 5, with the minutes padded to two digits once
  // hours show.
  const Case cases[] = {
      {0, 0, "0:00 / 0:00"},
      {30.5, 61, "0:30 / 1:01"},
      {59.99, 3599.99, "0:59 / 59:59"},
      {3725, 5400, "1:02:05 / 1:30:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(oExtras_MusicPlayer::time_text(c.p, c.l), c.text);
}

TEST_F(MusicPlayer, TheDancersStartOnTheirFirstFrameAndDanceAtTheTracksTempo) {
  open();
  EXPECT_EQ(page()->dancer_frames().tobbin, 0) << "standing still until a track plays";
  click_row(kNight3);  // 120 BPM: a beat is 30 frames
  oExtras_MusicPlayer& p = *page();
  // DanceFrame is written and the frames read with no game step between, so the page cannot
  // advance the dance meanwhile.
  p.DanceFrame = 0;
  EXPECT_EQ(p.dancer_frames().zibbet, 1);
  EXPECT_EQ(p.dancer_frames().vimsy, 1);
  EXPECT_EQ(p.dancer_frames().tobbin, 1);
  p.DanceFrame = 30;  // one beat
  EXPECT_EQ(p.dancer_frames().zibbet, 4);
  EXPECT_EQ(p.dancer_frames().vimsy, 1) << "a whole cycle";
  EXPECT_EQ(p.dancer_frames().tobbin, 5);
  // At another tempo the same frames come after frames x 120 / BPM.
  struct Case {
    double bpm;
  };
  for (const Case c : {Case{240}, Case{60}, Case{140.0 / 3}}) {
    SCOPED_TRACE(c.bpm);
    for (double d : {7.0, 23.0, 61.0, 113.0}) {
      // The inner loop leaves the other tempo in the list, so 120 has to be put back before each
      // reference reading.
      p.MusicList[kNight3].BPM = 120;
      p.DanceFrame = d;
      const auto at120 = p.dancer_frames();
      p.MusicList[kNight3].BPM = c.bpm;
      // Keeps the number of beats the same: 7 frames at 120 BPM become 14 at 60, 3.5 at 240 and 18
      // at 140 / 3.
      p.DanceFrame = d * 120 / c.bpm;
      const auto scaled = p.dancer_frames();
      EXPECT_EQ(scaled.zibbet, at120.zibbet);
      EXPECT_EQ(scaled.vimsy, at120.vimsy);
      EXPECT_EQ(scaled.tobbin, at120.tobbin);
    }
  }
}

TEST_F(MusicPlayer, EachTrackPlaysAtFullGainAndGetsItsGainBackOnAChangeAndOnClose) {
  // Two different gains, neither of them 1, so a gain that is not restored or is given to the
  // wrong track shows up.
  rt::audio_sound_gain(asset("musNight1"), 0.4, 0);
  rt::audio_sound_gain(asset("musNight2"), 0.7, 0);
  open();
  click_row(kNight1);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(asset("musNight1")), 1);
  EXPECT_DOUBLE_EQ(page()->SavedGain, 0.4);
  // Changing tracks has to hand the first gain back and save the second one, as a single SavedGain
  // serves whichever track is current.
  click_row(kNight2);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(asset("musNight1")), 0.4);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(asset("musNight2")), 1);
  tap_slot(slot::Back);
  EXPECT_FALSE(rt::audio_is_playing(asset("musNight2"))) << "closing stops the track at once";
  // The page outlives the Back press while it slides out, so the gain is read only once the
  // instance is gone.
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 120));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(asset("musNight2")), 0.7);
}

TEST_F(MusicPlayer, TheHubMusicFadesOutWhileThePageIsOpenAndBackInOverASecondWhenItCloses) {
  enter();
  const rt::SoundId hub = hub_music();
  ASSERT_TRUE(rt::audio_is_playing(hub));
  click_tile(kMusicTile);
  // Thirty frames are half of a one-second fade, so the gain should be near the middle; the wide
  // bounds leave room for the frame on which the fade begins. The 40 frames after that pass its
  // end.
  run(30);
  EXPECT_GT(rt::audio_sound_get_gain(hub), 0.2);
  EXPECT_LT(rt::audio_sound_get_gain(hub), 0.8);
  run(40);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(hub), 0);
  EXPECT_TRUE(rt::audio_is_playing(hub)) << "silent, not stopped";
  tap_slot(slot::Back);
  // The same sound id must still be there, since the music is turned up again and not started
  // anew.
  EXPECT_TRUE(hub_music() == hub);
  run(30);
  EXPECT_GT(rt::audio_sound_get_gain(hub), 0.2);
  EXPECT_LT(rt::audio_sound_get_gain(hub), 0.8);
  run(40);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(hub), 1);
}

// Puts addon files under the save folder's addons directory. The tests write them before open(),
// so that the page finds them when it builds its list.
class MusicPlayerAddons : public MusicPlayer {
 protected:
  void write(const std::string& rel, const std::string& bytes) {
    const std::string path = dir + "/addons/" + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Each song is a copy of one short test tone. The copy throws if the target already exists, so a
  // path can be used once per test.
  void song(const std::string& rel) {
    const std::string path = dir + "/addons/" + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::copy_file(std::string(NG_SOURCE_DIR) + "/tests/runtime/audio_tone.ogg", path);
  }
  // Counts the debug lines that contain both texts, in either order; an expected 1 therefore also
  // rules out a repeated message.
  static int debug_with(const std::string& a, const std::string& b) {
    int n = 0;
    for (const std::string& l : rt::debug_lines())
      n += l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    return n;
  }
};

TEST_F(MusicPlayerAddons, AGuardsGoodRowsBecomeTracksAndItsRefusedRowsAddNoneWithALineEach) {
  song("Mira/songs/a.ogg");
  song("song.ogg");  // beside the guards' folders, out of the songs folder's reach
  // A row holds name, file, BPM, piece and work, and may end with the loop's start and end. "Four"
  // is refused for its missing fifth value and "Gone" for a file that does not exist.
  const nlohmann::json rows = nlohmann::json::array({
      {"Plain Song", "a.ogg", 100, "Piece A", "Work A"},
      {"Four", "a.ogg", 90, "Piece B"},
      {"Looped Song", "a.ogg", 90, "Piece C", "Work C", {0.1, 0.5}},
      {"Climber", "../song.ogg", 90, "Piece D", "Work D"},
      {"Gone", "missing.ogg", 90, "Piece E", "Work E"},
  });
  write("Mira/properties.txt", nlohmann::json{{"music_player", rows}}.dump());
  // Noor has no music rows, so the list size below also shows that such a guard adds no track.
  write("Noor/properties.txt", R"({"player_height": 40})");
  const int streams = rt::audio::stream_count();
  rt::clear_logs();
  open();
  const auto& list = page()->MusicList;
  // The empty entry, the 48 built-in tracks and the two accepted rows make 51.
  ASSERT_EQ(list.size(), static_cast<size_t>(kTracks + 3));
  const game::MusicTrack& plain = list[kTracks + 1];
  const game::MusicTrack& looped = list[kTracks + 2];
  EXPECT_EQ(plain.Name, "Plain Song");
  EXPECT_FALSE(plain.Loop);
  EXPECT_EQ(plain.BPM, 100);
  EXPECT_EQ(plain.OrgGame, "Work A");
  EXPECT_TRUE(looped.Loop);
  EXPECT_NEAR(rt::audio_sound_get_loop_start(looped.File), 0.1, 1e-9);
  EXPECT_NEAR(rt::audio_sound_get_loop_end(looped.File), 0.5, 1e-9);
  // The page keeps the ids of the streams it opened, in list order, which is what it has to free
  // later.
  EXPECT_EQ(page()->StreamedList, (std::vector<rt::SoundId>{plain.File, looped.File}));
  EXPECT_EQ(rt::audio::stream_count(), streams + 2);
  EXPECT_EQ(debug_with("Mira", "Four"), 1);
  EXPECT_EQ(debug_with("Mira", "../song.ogg"), 1);
  EXPECT_EQ(debug_with("Mira", "missing.ogg"), 1);
  EXPECT_EQ(debug_with("Jorvel", "Noor"), 1) << "the guard names";
  const auto dumped = nlohmann::json::parse(h->dump({"oExtras_MusicPlayer.MusicList"}));
  EXPECT_EQ(dumped["oExtras_MusicPlayer.MusicList"][kTracks + 2]["Loop"], true);

  // 14 x 50 - 281 = 419, which puts the middle of row 50 at y 30 + 686 - 419 + 7 = 304, inside the
  // visible list.
  page()->ScrollOffset = kRow * (kTracks + 2) - 281;  // scrolled to the end
  click_row(kTracks + 2);
  EXPECT_TRUE(rt::audio_is_playing(page()->MusicPlaying));
  tap_slot(slot::Back);
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 120));
  EXPECT_EQ(rt::audio::stream_count(), streams) << "every stream of the page is freed";
}

TEST_F(MusicPlayerAddons, ThePageReplacedByAnotherBeforeItSlidOutFreesItsStreamsToo) {
  song("Mira/songs/a.ogg");
  write("Mira/properties.txt",
        nlohmann::json{{"music_player", {{"Plain Song", "a.ogg", 100, "Piece A", "Work A"}}}}.dump());
  const int streams = rt::audio::stream_count();
  open();
  EXPECT_EQ(rt::audio::stream_count(), streams + 1);
  tap_slot(slot::Back);
  run(3);
  // Makes sure the page is still sliding out; if it were already gone, the click below would not
  // test replacement.
  ASSERT_NE(page(), nullptr);
  click_tile(kMusicTile - 1);
  // The old page goes at once here, without finishing its slide, so freeing must not depend on the
  // slide's end.
  EXPECT_EQ(page(), nullptr);
  EXPECT_EQ(rt::audio::stream_count(), streams);
}

}  // namespace
