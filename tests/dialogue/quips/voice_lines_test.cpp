// The characters' lines: the death quips and their pick by the death count, the greetings and the
// complaints, who is silent, the players' effects, and the reseed that keeps a seeded run repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../box/box_support.h"
#include "dialogue/quips/voice_lines.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "office/shop/items/passive_items.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

// Each test gets its own fixture, so `h` is constructed anew from `game::boot()`. If the boot in
// `SetUp` fails, the test body does not run.
class VoiceLines : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // A negative id becomes "(none)" before the name lookup. That differs from "sfxNOTHING", so a
  // missing sound never passes for the silent clip.
  static std::string name(rt::SoundId s) { return s >= 0 ? rt::audio_get_name(s) : "(none)"; }
  // Counts start records since the last `clear_trace()`, so a test clears the trace just before
  // the call it measures.
  static int starts_of(const std::string& clip) {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.start && r.name == clip;
    return n;
  }
  rt::Harness h{game::boot()};
};

TEST_F(VoiceLines, EachIdHasTheQuipCountOfItsRowAndNoClipServesTwo) {
  struct Row {
    size_t quips;
    std::vector<int> ids;
  };
  // Quips per character, then the ids with that many. The rows add up to 11 + 30 + 63 + 80 + 56 +
  // 30 + 25 + 1 = 296, the total checked below; adding or removing a clip changes both.
  const Row rows[] = {
      {11, {49}},
      {10, {20, 24, 36}},
      {9, {1, 2, 5, 29, 33, 34, 45}},
      {8, {0, 3, 10, 11, 13, 16, 23, 28, 43, 44}},
      {7, {4, 7, 8, 12, 26, 38, 41, 42}},
      {6, {6, 9, 14, 22, 30}},
      {5, {18, 21, 27, 35, 47}},
      {1, {48}},
  };
  const int silent = rt::audio_get_index("sfxNOTHING");
  std::set<int> spoken;
  std::set<int> own;
  // `clips` counts every entry and `spoken` only distinct ones, so a clip in two lists leaves the
  // set smaller than 296.
  size_t clips = 0;
  for (const Row& r : rows)
    for (int id : r.ids) {
      own.insert(id);
      std::vector<int> quips = game::deathquips_of(id);
      EXPECT_EQ(quips.size(), r.quips) << id;
      for (int q : quips) {
        ++clips;
        spoken.insert(q);
        ASSERT_GE(q, 0) << id << ": every quip is in the sound manifest";
        EXPECT_NE(game::subtitle_row(name(q)), nullptr) << name(q) << " has a subtitle track";
      }
    }
  EXPECT_EQ(clips, 296u);
  EXPECT_EQ(spoken.size(), 296u) << "no clip in two lists";
  // An id outside the table must still give one entry, the silent clip, and not an empty list.
  for (int id = 0; id < anim::kCount; ++id)
    if (!own.count(id)) {
      EXPECT_EQ(game::deathquips_of(id), std::vector<int>{silent}) << id;
    }
}

TEST_F(VoiceLines, TheDeathCountPicksEachQuipInTurn) {
  // Pins the values behind the pick so that the positions below can be written out.
  global::FunValue = {3, 283};
  const std::vector<int> quips = game::deathquips_of(anim::Tobbin);
  ASSERT_EQ(quips.size(), 8u);
  std::vector<int> positions;
  for (int deaths = 1; deaths <= 9; ++deaths) {
    global::DeathRecord[anim::Tobbin] = deaths;
    int q = game::get_deathquip(anim::Tobbin);
    // A clip missing from the list would give position 8, one past the end, and fail the
    // comparison.
    positions.push_back(static_cast<int>(std::find(quips.begin(), quips.end(), q) - quips.begin()));
  }
  // Each death moves three places on, modulo 8. As 3 and 8 share no factor, eight deaths visit all
  // eight quips and the ninth returns to position 4. The row fits (deaths + 283) * 3 mod 8: 284 *
  // 3 = 852 leaves 4.
  EXPECT_EQ(positions, (std::vector<int>{4, 7, 2, 5, 0, 3, 6, 1, 4}));
  // The record still stands at 9, which by itself picks position 4, so getting position 6 shows
  // that the argument wins.
  EXPECT_EQ(game::get_deathquip(anim::Tobbin, 6), quips[6]) << "a given position";

  const int silent = rt::audio_get_index("sfxNOTHING");
  const std::vector<int> debt = game::deathquips_of(anim::Gillick);
  ASSERT_EQ(debt.size(), 1u);
  EXPECT_NE(debt[0], silent);
  // Lists of one entry must give that entry at every count, zero included.
  for (int deaths = 0; deaths < 6; ++deaths) {
    global::DeathRecord[anim::Gillick] = deaths;
    global::DeathRecord[anim::Quillon] = deaths;
    global::DeathRecord[anim::PsychicFriendGrumwald] = deaths;
    EXPECT_EQ(game::get_deathquip(anim::Gillick), debt[0]);
    EXPECT_EQ(game::get_deathquip(anim::Quillon), silent);
    EXPECT_EQ(game::get_deathquip(anim::PsychicFriendGrumwald), silent);
  }
}

TEST_F(VoiceLines, GreetingsAndComplaintsBelongToTheirOwnIdsAndTheRestAreSilent) {
  // These two tests have no lower bound, so -1 would pass them; `inside` has to be checked first.
  auto has_greeting = [](int id) { return id <= anim::Quillon || id == anim::VeridezAvovo; };
  auto has_complaint = [](int id) {
    return id <= anim::JollockVimsy || id == anim::Salvage || id == anim::PsychoFoeGrumwald;
  };
  std::set<rt::SoundId> greetings, complaints;
  // Runs one id past each end of the range, where both lookups must answer with the silent clip.
  for (int id = -1; id <= anim::kCount; ++id) {
    bool inside = id >= 0 && id < anim::kCount;
    std::string g = name(game::get_selection_voiceline(id)), c = name(game::get_deathcoin_voiceline(id));
    if (inside && has_greeting(id)) {
      EXPECT_NE(g, "sfxNOTHING") << id;
      EXPECT_NE(game::subtitle_row(g), nullptr) << g;
      greetings.insert(game::get_selection_voiceline(id));
    } else {
      EXPECT_EQ(g, "sfxNOTHING") << id;
    }
    if (inside && has_complaint(id)) {
      EXPECT_NE(c, "sfxNOTHING") << id;
      complaints.insert(game::get_deathcoin_voiceline(id));
    } else {
      EXPECT_EQ(c, "sfxNOTHING") << id;
    }
  }
  // Sets drop repeats, so a shared line would bring the size below the number of ids that have
  // one.
  EXPECT_EQ(greetings.size(), 48u) << "no two characters share a greeting";
  EXPECT_EQ(complaints.size(), 50u) << "nor a complaint";
  EXPECT_EQ(name(game::get_deathcoin_voiceline(anim::Salvage)), "voc_Salvage_Beartrapped");
  EXPECT_EQ(name(game::get_deathcoin_voiceline(anim::PsychoFoeGrumwald)), "sfxGrumwaldGrowl_Pain");
}

TEST_F(VoiceLines, ABlockedAttackByThirtyPlaysTwentySevensLineOnce) {
  h.goto_room("Office");
  h.run(2);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  // The trap must exist before the attack, and the trace is cleared after it, so sounds from
  // entering the room are not counted.
  rt::audio::clear_trace();
  game::jumpscare(anim::Pippit);
  EXPECT_EQ(starts_of(name(game::get_deathcoin_voiceline(anim::JollockTobbin))), 1);
  EXPECT_EQ(starts_of(name(game::get_deathcoin_voiceline(anim::Pippit))), 0);
}

TEST_F(VoiceLines, ABlockedAttackByThePlatformerCastIsSilent) {
  h.goto_room("Office");
  h.run(2);
  for (int id = anim::Nightmare; id <= anim::NightmareSkarvo; ++id) {
    // A new trap for each id, so no pass depends on one left by the pass before.
    rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    rt::audio::clear_trace();
    game::jumpscare(id);
    int voiced = 0;
    // `rfind` with position 0 matches only at the start of the name. Other sounds may play; only
    // "voc_" clips count.
    for (const auto& r : rt::audio::trace()) voiced += r.start && r.name.rfind("voc_", 0) == 0;
    EXPECT_EQ(voiced, 0) << id;
  }
}

TEST_F(VoiceLines, TheGreetingIsBitCrushedOncePerLocationCameraAndUnheardWithoutOne) {
  h.goto_room("Office");
  h.run(2);
  const std::string greeting = name(game::get_selection_voiceline(anim::Vimsy));
  rt::audio::clear_trace();
  game::play_selection_voiceline(anim::Vimsy);
  EXPECT_EQ(starts_of(greeting), 0) << "no location camera in the office";

  // The same call that was silent above must now be heard, with the camera as the only thing
  // added.
  rt::instance_create_depth<boxtest::oCamera3DMaze>(0, 0, 0);
  rt::audio::clear_trace();
  game::play_selection_voiceline(anim::Vimsy);
  game::play_selection_voiceline(anim::VeridezAvovo);
  EXPECT_EQ(starts_of(greeting), 1);
  EXPECT_EQ(starts_of(name(game::get_selection_voiceline(anim::VeridezAvovo))), 1) << "the shop keeper";
  for (const auto& r : rt::audio::trace()) {
    if (!r.start || r.name != greeting) continue;
    // Stops the test before `effects[0]` is read from an empty list.
    ASSERT_FALSE(r.effects.empty());
    EXPECT_EQ(r.effects[0].params.type, rt::AudioEffectType::Bitcrusher);
    EXPECT_EQ(r.effects[0].params.factor, 8);
  }
}

TEST(Reseed, ASeededRunReseedsTheSameWayEachTimeAndAnUnseededOneFromTheClock) {
  // Returns six numbers, two after each of three reseeds, so indices 0, 2 and 4 are the first
  // draws after a reseed.
  auto draws = [](bool given) {
    rt::rng::seed_session(1234, given);
    std::vector<long long> out;
    for (int i = 0; i < 3; ++i) {
      rt::rng::randomize();
      out.push_back(rt::irandom(1'000'000'000));
      out.push_back(rt::irandom(1'000'000'000));
    }
    return out;
  };
  std::vector<long long> a = draws(true), b = draws(true);
  // The second run starts after the first has already reseeded three times, so equality also shows
  // that `seed_session` restarts the sequence of reseeds.
  EXPECT_EQ(a, b) << "the same seed, the same reseeds";
  EXPECT_NE(a[0], a[2]) << "each reseed differs from the last";
  // Draws straight after seeding, without `randomize()`, to get the number that a reseed must move
  // away from.
  rt::rng::seed_session(1234, true);
  long long plain = rt::irandom(1'000'000'000);
  EXPECT_NE(a[0], plain) << "a reseed moves the engine off the start seed";
  // The number 1234 is passed here too; only the flag differs.
  EXPECT_NE(draws(false), a) << "without a given seed the clock decides";
}

}  // namespace
