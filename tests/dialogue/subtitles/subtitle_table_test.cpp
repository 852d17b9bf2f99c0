// The voice clips' subtitle table: the shape of every track, the clips and tracks it holds, the shared
// tracks, the nightly calls' rows against the messages' own lines, the default track, and the fonts that
// draw every piece.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "dialogue/phone/zeduz_adi.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/fonts.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/harness.h"

namespace {

using game::SubtitleTrack;

class SubtitleTable : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // Goes by the sound, as game::subtitle does, and so gives the default track for a clip without a
  // row. subtitle_row goes by name and gives nullptr instead, which is why the tests of the
  // table's contents use that one.
  static SubtitleTrack of(const std::string& clip) { return game::subtitle(rt::audio_get_index(clip)); }
  rt::Harness h{game::boot()};
};

TEST_F(SubtitleTable, EveryTrackHasAStartPerPieceFromZeroRisingInTenths) {
  for (const std::string& clip : game::subtitled_clips()) {
    SCOPED_TRACE(clip);
    const SubtitleTrack* t = game::subtitle_row(clip);
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->texts.size(), 1u);
    // These checks stop the test and don't just record a failure, because the loop reads both
    // lists with one index.
    ASSERT_EQ(t->texts.size(), t->starts.size());
    EXPECT_EQ(t->starts[0], 0);
    for (size_t i = 0; i < t->starts.size(); ++i) {
      // Most tenths have no exact binary form, so ten times the start is compared with the nearest
      // whole number within a small margin and not for equality.
      EXPECT_NEAR(t->starts[i] * 10, std::round(t->starts[i] * 10), 1e-6) << "start " << i;
      if (i > 0) {
        // Strictly rising, because the display moves on one piece a frame: two equal starts would
        // leave the first of the pair on screen for a single frame.
        EXPECT_GT(t->starts[i], t->starts[i - 1]) << "start " << i;
      }
      EXPECT_GE(t->texts[i].size(), 2u) << "piece " << i;
      EXPECT_NE(t->texts[i].find_first_not_of(' '), std::string::npos);
    }
  }
}

TEST_F(SubtitleTable, HoldsSixHundredSixtyFourClipsInSixHundredSixTracksEachASound) {
  const std::vector<std::string>& clips = game::subtitled_clips();
  EXPECT_EQ(clips.size(), 664u);
  EXPECT_EQ(game::subtitle_row_count(), 606);
  EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()).size(), clips.size()) << "each clip once";
  int one_piece = 0, pieces = 0;
  std::set<int> rows;
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    const SubtitleTrack* t = game::subtitle_row(clip);
    ASSERT_NE(t, nullptr);
    // Counted for each clip, while the pieces below are counted for each row: insert reports true
    // only the first time a row is seen. The 30 clips that share the laugh track therefore add 30
    // here but only 1 to the pieces.
    one_piece += t->texts.size() == 1;
    if (rows.insert(game::subtitle_row_index(clip)).second) pieces += static_cast<int>(t->texts.size());
    // Every clip plays, a little longer than its last piece's start, so that the last piece shows.
    rt::SoundId sound = rt::audio_get_index(clip);
    // Stops before the length is asked for, since that needs a sound that exists.
    ASSERT_GE(sound, 0) << "not in the sound manifest";
    EXPECT_GT(rt::audio_sound_length(sound), t->starts.back());
  }
  EXPECT_EQ(one_piece, 430);
  EXPECT_EQ(pieces, 1307);
}

TEST_F(SubtitleTable, EachSpeakerFamilyHasItsClipsAndItsLongerTracks) {
  struct Family {
    const char* prefix;
    int clips, multi;
  };
  // The columns are the prefix, the clips that begin with it, and how many of those have more than
  // one piece. A clip added to a family changes its row here as well as the totals in the test
  // above.
  const Family families[] = {{"voc_Tobbin_", 12, 2},      {"voc_WitheredZibbet_", 10, 3},
                             {"voc_MrGorrum_", 7, 5},     {"voc_Brevin_", 16, 12},
                             {"voc_Salvage_", 52, 22},    {"voc_Quillon_", 80, 47},
                             {"voc_NightmareBB_", 21, 7}, {"vocZeduzAdi", 6, 6}};
  for (const Family& f : families) {
    int clips = 0, multi = 0;
    for (const std::string& clip : game::subtitled_clips()) {
      // Searching backwards from position 0 can match only at the start, so this passes over names
      // that merely contain the prefix further on.
      if (clip.rfind(f.prefix, 0) != 0) continue;
      ++clips;
      multi += game::subtitle_row(clip)->texts.size() > 1;
    }
    EXPECT_EQ(clips, f.clips) << f.prefix;
    EXPECT_EQ(multi, f.multi) << f.prefix;
  }
  // The longest: the four monologues and the first night's message.
  EXPECT_EQ(of("voc_MrGorrum_Ramble_Snaplin").texts.size(), 63u);
  // The same 44 as the first night's count of message lines, so the two numbers change together.
  EXPECT_EQ(of("vocZeduzAdi1").texts.size(), 44u);
}

TEST_F(SubtitleTable, TheElevenSharedGroupsAndOnlyThemShareATrack) {
  const std::vector<std::vector<std::string>> groups = {
      {"voc_Tobbin_Laugh1",
       "voc_Tobbin_Laugh2",
       "voc_GoldenTobbin_Laugh1",
       "voc_GoldenTobbin_Laugh2",
       "voc_BB_Laugh1",
       "voc_BB_Laugh2",
       "voc_BB_Laugh3",
       "voc_BB_Deathcoin",
       "voc_ShadowTobbin_Laugh",
       "voc_Phantoms_Laugh",
       "voc_Phantoms_Deathcoin",
       "voc_Coilwick_Laugh",
       "voc_Mossby_Nyeeheehee",
       "voc_NightmareGrumwald_Laugh1",
       "voc_NightmareGrumwald_Laugh2",
       "voc_NightmareBB_Laugh1",
       "voc_NightmareBB_Laugh2",
       "voc_NightmareBB_Laugh3",
       "voc_Snerkle_Giggle",
       "voc_Snerkle_Giggle2",
       "voc_Snerkle_Giggle3",
       "voc_Pippit_Laugh",
       "voc_MusicMan_Chuckle",
       "voc_Hexlark_Laugh1",
       "voc_Hexlark_Laugh2",
       "voc_Hexlark_Laugh3",
       "voc_Vexhop_LaughAppear",
       "voc_Vexhop_LaughEnd",
       "voc_Vexhop_LaughIntro",
       "voc_JollockTobbin_Laugh1"},
      {"voc_WitheredVimsy_Garble1", "voc_WitheredVimsy_Garble2"},
      {"voc_BB_Hello1", "voc_BB_Hello2", "voc_BB_Hello3", "voc_JJ_Hello"},
      {"voc_BB_BuhBye", "voc_JJ_ByeBye2"},
      {"voc_JJ_HelloThere1", "voc_JJ_HelloThere2", "voc_Pippit_HelloThere1", "voc_Pippit_HelloThere2"},
      {"voc_Sinnet_Shhh", "voc_Sinnet_Shhhhhhhhhh"},
      {"voc_Grislow_Candy1", "voc_Grislow_Candy2"},
      {"voc_Hexlark_Alert1", "voc_Hexlark_Alert2"},
      {"voc_NightmareBB_Leave3", "voc_NightmareBB_Leave2", "voc_NightmareBB_Leave1", "voc_NightmareBB_Hurt5",
       "voc_NightmareBB_Hurt4", "voc_NightmareBB_Hurt3", "voc_NightmareBB_Hurt2", "voc_NightmareBB_Hurt1"},
      {"voc_Salvage_Hurt1", "voc_Salvage_Hurt2", "voc_Salvage_Hurt3", "voc_Salvage_Hurt4",
       "voc_Salvage_HurtFinish1", "voc_Salvage_HurtFinish2", "voc_Salvage_Zapped1", "voc_Salvage_Zapped2",
       "voc_Salvage_FinalHit", "voc_Salvage_HurtFinish3"},
      {"voc_JollockTobbin_Doh2", "voc_ZibZib_Dohh1", "voc_ZibZib_Dohh2"},
  };
  // Clips are grouped by row index and not by what the track says, because two separate rows can
  // hold equal text.
  std::map<int, std::set<std::string>> by_row;
  for (const std::string& clip : game::subtitled_clips()) by_row[game::subtitle_row_index(clip)].insert(clip);
  // Sets of sets, so neither the order of the clips in a group nor that of the groups matters.
  std::set<std::set<std::string>> shared;
  for (const auto& [row, clips] : by_row)
    if (clips.size() > 1) shared.insert(clips);
  std::set<std::set<std::string>> want;
  for (const auto& g : groups) want.insert(std::set<std::string>(g.begin(), g.end()));
  // Works both ways: a group that has been split and a sharing not listed both fail. The groups
  // also account for the table's totals: they hold 69 clips in 11 rows, 58 more clips than rows,
  // and 664 - 606 = 58.
  EXPECT_EQ(shared, want);
  for (const auto& g : groups) {
    SCOPED_TRACE(g.front());
    const SubtitleTrack first = of(g.front());
    EXPECT_EQ(first.texts.size(), 1u) << "a shared track is one piece";
    for (const std::string& clip : g) EXPECT_EQ(of(clip), first) << clip;
  }
  EXPECT_EQ(of("voc_Tobbin_Laugh1"), of("voc_Vexhop_LaughEnd"));
}

TEST_F(SubtitleTable, TheTwoGruntRowsHoldTheSameTextApart) {
  EXPECT_EQ(of("voc_Salvage_FinalHit"), of("voc_NightmareBB_Hurt1"));
  // Equal text, different rows. Merging them would lower the row count to 605 and join two of the
  // shared groups into one of 18 clips, so both tests above would fail too.
  EXPECT_NE(game::subtitle_row_index("voc_Salvage_FinalHit"),
            game::subtitle_row_index("voc_NightmareBB_Hurt1"));
}

TEST_F(SubtitleTable, TheNightlyCallsRowsRepeatTheMessagesLinesPieceForPiece) {
  // One count for each night, read at night - 1 because nights start from 1.
  const size_t lines[] = {44, 25, 23, 13, 11, 9};
  for (int night = 1; night <= 6; ++night) {
    SCOPED_TRACE(night);
    rt::SoundId clip = game::phone_call_clip(night);
    ASSERT_GE(clip, 0);
    EXPECT_EQ(rt::audio_get_name(clip), "vocZeduzAdi" + std::to_string(night));
    const SubtitleTrack t = game::subtitle(clip);
    const std::vector<game::PhoneCue> cues = game::phone_call_cues(night);
    // Both sizes are settled before the loop, which indexes the track and the cues together.
    ASSERT_EQ(cues.size(), lines[night - 1]);
    ASSERT_EQ(t.texts.size(), cues.size());
    for (size_t i = 0; i < cues.size(); ++i) {
      EXPECT_EQ(t.texts[i], cues[i].Text) << "line " << i;
      // Compared with a tiny allowance, since a time added up from minutes and seconds can round
      // differently from one written as plain seconds.
      EXPECT_DOUBLE_EQ(t.starts[i], cues[i].Time) << "line " << i;
    }
  }
  // The messages past a minute are kept as minutes and seconds.
  EXPECT_DOUBLE_EQ(game::phone_call_cues(1)[17].Time, 63.1);
  // Index 43 is the last of the first night's 44 lines: 2 minutes and 33.8 seconds.
  EXPECT_DOUBLE_EQ(game::phone_call_cues(1)[43].Time, 153.8);
  // The last of 25 lines: 1 minute and 18.8 seconds.
  EXPECT_DOUBLE_EQ(game::phone_call_cues(2)[24].Time, 78.8);
}

TEST_F(SubtitleTable, ASoundWithoutARowGivesTheDefaultTrack) {
  const SubtitleTrack fallback{{"Voice clip not found."}, {0}};
  // All four are real sounds, which the check in the loop makes sure of, so the default can only
  // come from the missing row. The last two show that a voice clip's name does not promise a row.
  for (const char* name : {"sfxPhoneRing", "sfxClick", "voc_Skarvo_Blocked1", "voc_WitheredVimsy_BigButt"}) {
    ASSERT_GE(rt::audio_get_index(name), 0) << name;
    EXPECT_EQ(of(name), fallback) << name;
  }
  // No sound at all gets the same track, so a caller can use the result without testing the handle
  // first.
  EXPECT_EQ(game::subtitle(-1), fallback);
  EXPECT_EQ(game::subtitle_row("sfxPhoneRing"), nullptr);
}

// Every character of every piece has a glyph in the faces that draw subtitles, and a Spanish piece
// stands on two lines with its translation below.
TEST_F(SubtitleTable, TheSubtitleFontsDrawEveryPieceAndTheSpanishOnTwoLines) {
  for (int font : {global::FontW97White, global::FontW97Black})
    for (const std::string& clip : game::subtitled_clips())
      for (const std::string& piece : game::subtitle_row(clip)->texts)
        for (char32_t c : rt::gfx::utf8_decode(piece))
          if (c != U'\n' && c != U' ') {
            // The text is decoded first, so an accented letter is checked as one character and not
            // as its separate bytes. Spaces and line breaks are passed over, as they need no
            // glyph.
            EXPECT_TRUE(rt::font_has_glyph(font, c)) << clip << ": U+" << std::hex << static_cast<int>(c);
          }
  const SubtitleTrack spanish = of("voc_WitheredZibbet_ToreMeApart");
  ASSERT_NE(spanish.texts[0].find('\n'), std::string::npos);
  EXPECT_NE(spanish.texts[0].find("\u00F1"), std::string::npos);
  // Heights are measured in the font currently set, so it has to be chosen before the two calls
  // below.
  rt::draw_set_font(global::FontW97White);
  // The reference has exactly two short lines. Equal height at a width of 400 means that neither
  // half of the Spanish piece wraps onto a third line.
  EXPECT_DOUBLE_EQ(rt::string_height_ext(spanish.texts[0], 15, 400), rt::string_height_ext("A\nB", 15, 400));
  rt::draw_set_font(global::FontW97Black);
}

}  // namespace
