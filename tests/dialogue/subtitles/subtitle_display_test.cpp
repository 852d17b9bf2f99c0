// The display of a clip's subtitles: the piece on show against the clip's playback position, nothing
// once the clip stops, the speaker labels, and the outlines under the white text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "dialogue/subtitles/subtitle_display.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"

namespace {

// The two lists run in parallel, a start for each piece. The last two starts are only 0.1 apart,
// which makes it easy to place a clip past both at once or between them.
const std::vector<std::string> kTexts = {"One.", "Two.", "Three."};
const std::vector<double> kStarts = {0, 1.5, 1.6};

TEST(SubtitleAdvance, MovesOnOnlyOncePastTheNextStartAndOnePieceAFrame) {
  struct Case {
    int entry;
    double position;
    int after;
    const char* why;
  };
  // The rows at 9 and -3 show the two limits. At 9 both later starts have passed, but entry 0
  // moves only to 1. The index -3 is first brought to 0, and then 2 is past the start at 1.5, so
  // it ends at 1 and not at 0.
  const Case cases[] = {
      {0, 0, 0, "at the start"},
      {0, 1.5, 0, "exactly on the next start the piece stays"},
      {0, 1.51, 1, "strictly past it the next piece comes"},
      {0, 9, 1, "one piece a frame, however far the clip has gone"},
      {1, 1.6, 1, "again exactly on the start"},
      {1, 1.7, 2, ""},
      {2, 99, 2, "never past the last piece"},
      {-3, 2, 1, "a bad index counts from the first piece"},
  };
  for (const Case& c : cases) {
    int entry = c.entry;
    // The index is changed in place, hence the copy taken from the constant case above.
    game::advance_subtitle(kStarts, entry, c.position);
    EXPECT_EQ(entry, c.after) << c.entry << " at " << c.position << ": " << c.why;
  }
}

TEST(SubtitlePiece, KeepsTheIndexInsideTheTrack) {
  EXPECT_EQ(game::subtitle_piece(kTexts, -1), "One.");
  EXPECT_EQ(game::subtitle_piece(kTexts, 2), "Three.");
  EXPECT_EQ(game::subtitle_piece(kTexts, 7), "Three.");
  // An empty track has no piece to bring the index to, so the result is empty text and not a read
  // outside the list.
  EXPECT_EQ(game::subtitle_piece({}, 0), "");
}

TEST(SubtitleLabel, PutsTheSpeakerInCapitalsBeforeThePiece) {
  // Only the speaker is put in capitals. The colon and the space come with the label, so an empty
  // label adds nothing at all.
  EXPECT_EQ(game::labelled_subtitle("Zeduz Adi: ", "Hello?"), "ZEDUZ ADI: Hello?");
  EXPECT_EQ(game::labelled_subtitle("???: ", "Hey."), "???: Hey.");
  EXPECT_EQ(game::labelled_subtitle("", "Hey."), "Hey.");
}

class SubtitleFollow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    // A real clip has to be playing, since follow_subtitle gets its time from the audio and not
    // from its caller. A failure here ends the test before its body runs.
    clip = rt::audio_play_sound(rt::audio_get_index("vocZeduzAdi4"), 10, false);
    ASSERT_GE(clip, 0);
  }
  rt::Harness h{game::boot()};
  rt::SoundId clip = -1;
};

// The piece a frame draws is the one current before the frame looks at the position, so a piece reached
// in one frame is drawn from the next.
TEST_F(SubtitleFollow, DrawsThePieceCurrentBeforeMovingOn) {
  int entry = 0;
  // 1.55 lies between the starts 1.5 and 1.6: the first call moves from piece 0 to 1, and the
  // second has no reason to move again.
  rt::audio_sound_set_track_position(clip, 1.55);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "One.");
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "Two.");
  EXPECT_EQ(entry, 1);
  // Now every start has passed, so each call moves on by one until the last piece, and the text
  // lags a call behind the index.
  rt::audio_sound_set_track_position(clip, 20);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "Two.");
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "Three.");
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "Three.") << "the last piece stays";
}

TEST_F(SubtitleFollow, ShowsNothingOnceTheClipStopsAndFollowsItUnseen) {
  int entry = 0;
  // Past both later starts, yet the one call below moves the index only to 1. A hidden clip is
  // followed so that its subtitles are at the right piece when shown again.
  rt::audio_sound_set_track_position(clip, 5);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip, false), "") << "not shown";
  EXPECT_EQ(entry, 1) << "but followed";
  // A silenced clip still plays, so it still shows.
  rt::audio_sound_gain(clip, 0, 0);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "Two.");
  // The index still points at a valid piece after this. Whether the clip is playing decides, and
  // -1, no clip at all, counts as not playing.
  rt::audio_stop_sound(clip);
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, clip), "");
  EXPECT_EQ(game::follow_subtitle(kTexts, kStarts, entry, -1), "");
}

TEST(SubtitleOutlines, TheThinOneIsTheEightNeighboursAndTheThickOneEveryOffsetToThreeOnce) {
  // Taken as a copy so that it can be sorted: the order in which the offsets come is not part of
  // what is checked.
  std::vector<std::pair<int, int>> thin = game::subtitle_outline_offsets(game::SubtitleOutline::kThin);
  std::sort(thin.begin(), thin.end());
  const std::vector<std::pair<int, int>> neighbours = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                       {0, 1},   {1, -1}, {1, 0},  {1, 1}};
  EXPECT_EQ(thin, neighbours);
  const auto& thick = game::subtitle_outline_offsets(game::SubtitleOutline::kThick);
  // A set drops repeats, so equal sizes mean no offset occurs twice, which would draw the same
  // text in the same place again.
  const std::set<std::pair<int, int>> distinct(thick.begin(), thick.end());
  EXPECT_EQ(distinct.size(), thick.size());
  for (const auto& [dx, dy] : thick) {
    // The larger of the two distances is measured, so the limit is a square from -3 to 3 and
    // corners count. That square has 49 places; without the centre, which is the text's own, and
    // without repeats, at most 48 offsets remain.
    EXPECT_LE(std::max(std::abs(dx), std::abs(dy)), 3) << dx << "," << dy;
    EXPECT_NE(dx * dx + dy * dy, 0);
  }
  for (const auto& o : thin) EXPECT_NE(std::find(thick.begin(), thick.end(), o), thick.end());
  // Samples at the full distance, one along each axis and in opposite directions, so an outline
  // that stopped at 2 would fail.
  EXPECT_NE(std::find(thick.begin(), thick.end(), std::pair{3, 0}), thick.end());
  EXPECT_NE(std::find(thick.begin(), thick.end(), std::pair{0, -3}), thick.end());
}

}  // namespace
