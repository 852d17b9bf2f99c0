// The selection-line and death-coin-line tables: who has a line of their own, the silent sound for the
// rest, and the death-coin line played once through the reverb player by a blocked attack.
#include <gtest/gtest.h>

#include <set>

#include "dialogue/voice_lines.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "office/shop/items/passive_items.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Looks up two clip tables by character ID, then follows one clip into play. The table test
// compares sounds by name and afterwards counts distinct sounds to show that no clip is shared.
// The blocked attack needs the office room, a trap placed before the attack and an audio trace
// emptied just ahead of it, since the trace is the evidence of which line was started.
class VoiceLines : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // A negative index becomes "(none)", so a missing sound shows up as a readable mismatch and is
  // not passed on to the lookup.
  static std::string name(rt::SoundId s) { return s >= 0 ? rt::audio_get_name(s) : "(none)"; }
  rt::Harness h{game::boot()};
};

TEST_F(VoiceLines, EachTableHoldsItsOwnClipsAndTheSilentSoundElsewhere) {
  struct Case {
    int id;
    std::string selection, deathcoin;
  };
  // The two tables stop at different places: 47 has a death-coin line but no selection line, and
  // 58 the reverse. The IDs -1 and 70 get the silent sound too, not an error.
  const Case cases[] = {
      {0, "voc_Tobbin_Selection", "voc_Tobbin_Deathcoin"},
      {26, "voc_Baby_Selection", "voc_Baby_Deathcoin"},
      {46, "voc_Quillon_Selection", "voc_Quillon_Deathcoin"},
      {47, "sfxNOTHING", "voc_JollockVimsy_Deathcoin"},
      {48, "sfxNOTHING", "sfxNOTHING"},
      {49, "sfxNOTHING", "voc_Salvage_Beartrapped"},
      {50, "sfxNOTHING", "sfxNOTHING"},  // the platformer boss's cast is silent
      {55, "sfxNOTHING", "sfxGrumwaldGrowl_Pain"},
      {58, "voc_VeridezAvovo_Selection", "sfxNOTHING"},
      {60, "sfxNOTHING", "sfxNOTHING"},
      {69, "sfxNOTHING", "sfxNOTHING"},
      {-1, "sfxNOTHING", "sfxNOTHING"},
      {70, "sfxNOTHING", "sfxNOTHING"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name(game::get_selection_voiceline(c.id)), c.selection) << c.id;
    EXPECT_EQ(name(game::get_deathcoin_voiceline(c.id)), c.deathcoin) << c.id;
  }
  // No two characters share a clip.
  std::set<rt::SoundId> greetings, complaints;
  // A set drops repeats, so 47 IDs give 47 entries only if their sounds all differ. The ranges end
  // at 46 and 47 because the next ID of either table is silent.
  for (int id = 0; id <= 46; ++id) greetings.insert(game::get_selection_voiceline(id));
  for (int id = 0; id <= 47; ++id) complaints.insert(game::get_deathcoin_voiceline(id));
  EXPECT_EQ(greetings.size(), 47u);
  EXPECT_EQ(complaints.size(), 48u);
}

TEST_F(VoiceLines, ABlockedAttackByThirtyPlaysTwentySevensLineOnce) {
  h.goto_room("Office");
  h.run(2);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  // Emptied after the room has started, so that sounds from entering the office are not counted.
  rt::audio::clear_trace();
  game::jumpscare(anim::Pippit);
  int jollock = 0, pippit = 0;
  for (const auto& r : rt::audio::trace()) {
    // Entries that do not mark a start are skipped, so one playback counts once.
    if (!r.start) continue;
    jollock += r.name == "voc_JollockTobbin_Deathcoin";
    pippit += r.name == "voc_Pippit_Deathcoin";
  }
  // The attacker is Pippit, yet the clip started is JollockTobbin's; Pippit's own must stay
  // silent.
  EXPECT_EQ(jollock, 1);
  EXPECT_EQ(pippit, 0);
}

}  // namespace
