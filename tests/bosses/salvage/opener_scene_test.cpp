// The opening's second and third parts and its ends: the wire's stab and pull and her fall, the boss's
// clips for each guard and nickname, the pose steps of every clip at their track points, the closing
// flicker, and the one start of the fight on every way the opening ends.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "bosses/salvage/opener_kit.h"
#include "bosses/salvage/opener_rig.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"

namespace openertest {
namespace {

// Tests the opening from the wire's stab to the start of the fight, mostly by shortening or
// leaving out what comes before. hurry_marrit jumps to the end of her timeline and lets the scene
// go on by itself, while only_the_boss removes her and makes the boss's part directly. The tests
// then step frame by frame, record the live objects' state and compare it with expected frames,
// track positions and sound starts. Objects vanish as the scene moves on, so they are looked up
// again after a step.
class OpenerParts : public OpenerNight {
 public:
  // Moves her clock so that her timeline ends ten steps on; the stab follows five steps after that.
  void hurry_marrit() {
    ASSERT_NE(marrit(), nullptr);
    // Only her clock is moved, so the scene frame count stays small: the stab then comes within
    // some twenty frames and not after 2352.
    marrit()->Timer = 30.7 - 10 * game::salvage::kSceneStep;
  }
  // Enters with part 1 gone and part 3 made as part 2 makes it.
  void only_the_boss(const Night& n = {}) {
    enter(n);
    run(1);
    // With her gone, her timeline can't end and make the second part as well. The manager stays,
    // as it would in the full scene.
    rt::instance_destroy_all<oSalvageOpener_Marrit>();
    rt::instance_create_depth<oSalvageOpener_Salvage>(0, 0, 898);
  }
  static std::vector<std::string> clip_names() {
    std::vector<std::string> out;
    // Reads the queue in playing order. The boss's part must exist, as it is used without a check.
    for (rt::SoundId s : boss_scene()->SoundQueue) out.push_back(rt::audio_get_name(s));
    return out;
  }
  static int pieces_of(const char* sprite) {
    int n = 0;
    for (game::oOfficeSprite* s : rt::instances_of<game::oOfficeSprite>())
      n += rt::sprite_get_name(s->sprite_index) == sprite;
    return n;
  }
};

TEST_F(OpenerParts, TheWireStabsOnItsFifthStepAndHerBodyFallsOnceItIsPulledOut) {
  enter();
  run(1);
  hurry_marrit();
  ASSERT_TRUE(run_until([] { return dead() != nullptr; }, 20));
  EXPECT_EQ(pieces_of("sBossSalvage_CutsceneMarritDies"), 5);
  EXPECT_EQ(pieces_of("sBossSalvage_CutsceneMarritWire"), 1);
  EXPECT_EQ(dead()->WireLength, 0) << "made in her step, it steps from the next frame";
  std::vector<double> wire;
  // The limit of ten ends the loop when the stab fails to come, and the assertion after it then
  // reports that.
  while (!dead()->Stabbed && wire.size() < 10) {
    run(1);
    wire.push_back(dead()->WireLength);
  }
  ASSERT_TRUE(dead()->Stabbed);
  const long stab = now();
  EXPECT_EQ(wire.size(), 5u) << "stabbed on the fifth step of the part";
  EXPECT_NEAR(wire.back(), 19.48, 0.01);
  // The stab goes with the wire's length passing 19: it is still below after four steps and at
  // 19.48 after the fifth.
  EXPECT_LT(wire[3], 19);
  for (const char* s : {"sfxScoop", "sfxGore", "mus_BossSalvage_Opening"})
    EXPECT_EQ(starts_of(s), (std::vector<long>{stab})) << s;
  EXPECT_EQ(start_of("sfxGore")->priority, 5);
  EXPECT_EQ(start_of("mus_BossSalvage_Opening")->priority, 10);

  struct Snap {
    double Percent, YOffset, YSpeed, HeadTwitch, ArmTwitch, WireLength;
    bool Falling;
  };
  // Looking up a Frame that was not recorded gives a Snap of zeros, so a missing frame fails a
  // check such as the resting height below.
  std::map<int, Snap> by_frame;  // the part after each of its frames, by its Frame
  double peak = 0;
  long boss_at = -1;
  // The state is read before the next step, because that step may remove the part. The reference
  // is taken anew in each round for the same reason.
  while (dead()) {
    const oSalvageOpener_DeadMarrit& d = *dead();
    peak = std::max(peak, d.Percent);
    // Notes the part's own Frame, which counts from the stab, and not the scene frame.
    if (boss_at < 0 && boss_scene()) boss_at = d.Frame;
    by_frame[d.Frame] = {d.Percent, d.YOffset, d.YSpeed, d.HeadTwitch, d.ArmTwitch, d.WireLength, d.Falling};
    ASSERT_LT(by_frame.size(), 400u);
    run(1);
  }
  EXPECT_NEAR(peak, 3.4, 0.1) << "the stab jerks the blend up";
  EXPECT_NEAR(by_frame[149].Percent, 0.5, 0.01) << "and it settles";
  EXPECT_EQ(by_frame[29].HeadTwitch, 0);
  EXPECT_LT(by_frame[31].HeadTwitch, 0) << "the head twitches at 30";
  EXPECT_EQ(by_frame[39].ArmTwitch, 0);
  EXPECT_LT(by_frame[41].ArmTwitch, 0) << "the arm at 40";
  // Scene frames here are the stab's frame plus the part's Frame, so Frame 140 is stab + 140.
  EXPECT_EQ(starts_of("sfxSwoosh"), (std::vector<long>{stab + 140}));
  EXPECT_NEAR(by_frame[150].WireLength, 40, 0.05) << "near its full length as it withdraws";
  // The wire halves with each step of the withdrawal: about 40 at Frame 150, 20 at 151 and 10 at
  // 152. Since 20 is still above 19, the body is held for one more step and falls at 152.
  EXPECT_NEAR(by_frame[151].WireLength, 20, 0.05);
  EXPECT_FALSE(by_frame[151].Falling);
  EXPECT_TRUE(by_frame[152].Falling) << "below 19 at the second halving";
  EXPECT_EQ(starts_of("sfxGore"), (std::vector<long>{stab, stab + 152}));
  // The landing has to be over by Frame 175, and the body must then lie still until the part goes
  // at 300.
  for (int f = 175; f < 300; ++f) {
    ASSERT_GT(by_frame[f].YOffset, 128) << f;
    ASSERT_LT(by_frame[f].YOffset, 140) << f;
    ASSERT_EQ(by_frame[f].YSpeed, 0) << "at rest by " << f;
  }
  EXPECT_EQ(boss_at, 180) << "the boss's part from Frame 180";
  EXPECT_EQ(by_frame.rbegin()->first, 299) << "gone at 300";
  EXPECT_EQ(pieces_of("sBossSalvage_CutsceneMarritDies") + pieces_of("sBossSalvage_CutsceneMarritWire"), 0)
      << "its pieces went with it";
  EXPECT_NE(boss_scene(), nullptr);
  EXPECT_EQ(fight_starts(), 0);
}

TEST_F(OpenerParts, TheGreetingFollowsTheGuardOrANicknameAndGuardThreeHearsHisOwnThirdClip) {
  // The add-on rows pin how a folder name becomes a nickname. Case doesn't matter, a single space
  // between words is dropped, and a bracket after a space is cut off with what follows, so "Kelp
  // Fin (test)" is greeted as Kelpfin. A digit at the end, a bracket without a space before it or
  // a double space gives the generic greeting.
  struct Case {
    int guard;
    std::vector<std::string> addons;
    const char* second;
    const char* third;
  } cases[] = {
      {0, {}, "Jorvel", "voc_Salvage_Open3"},
      {1, {}, "Tavik", "voc_Salvage_Open3"},
      {2, {}, "Odalie", "voc_Salvage_Open3"},
      {3, {}, "Kasimo", "voc_Salvage_Open3_Kasimo"},
      {4, {"Sam"}, "Generic", "voc_Salvage_Open3"},
      {4, {"Kelp Fin (test)"}, "Kelpfin", "voc_Salvage_Open3"},
      {4, {"KELPFIN"}, "Kelpfin", "voc_Salvage_Open3"},
      {4, {"kelpfin2"}, "Generic", "voc_Salvage_Open3"},
      {4, {"Kelpfin(x)"}, "Generic", "voc_Salvage_Open3"},
      {4, {"Kelp  Fin"}, "Generic", "voc_Salvage_Open3"},
      {5, {"Sam", "Qor"}, "Qorbat", "voc_Salvage_Open3"},
      {4, {"Orrin Vashley (remix) (v2)"}, "Orrin", "voc_Salvage_Open3"},
      {4, {"Mirrow Tusk"}, "MirrowTusk", "voc_Salvage_Open3"},
      {4, {"pellam"}, "Pellam", "voc_Salvage_Open3"},
      {4, {"Kasimo"}, "Generic", "voc_Salvage_Open3"},  // the third clip goes by the guard's number only
      {4, {"Zorvik"}, "Zorvik", "voc_Salvage_Open3"},
      {4, {"Drubbel"}, "Drubbel", "voc_Salvage_Open3"},
      {4, {"Fennorack"}, "Fennorack", "voc_Salvage_Open3"},
      {4, {"Trundlo"}, "Trundlo", "voc_Salvage_Open3"},
  };
  for (const Case& c : cases) {
    // The built-in guards' rows have no add-ons, so back() may be called only from guard 4 on.
    // There the last name is the guard's own: guard 5 with Sam and Qor is Qor.
    SCOPED_TRACE(c.guard < 4 ? "guard " + std::to_string(c.guard) : c.addons.back());
    only_the_boss({"6", 0, c.guard, c.addons});
    ASSERT_NE(boss_scene(), nullptr);
    EXPECT_EQ(clip_names(),
              (std::vector<std::string>{"voc_Salvage_Open1", std::string("voc_Salvage_Open2_") + c.second,
                                        c.third, "voc_Salvage_Open4", "voc_Salvage_Open5"}));
    // The first clip starts as the part is made, with its subtitles.
    EXPECT_TRUE(rt::audio_is_playing(boss_scene()->SoundPlaying));
    // The clip started while the part was being made, outside a frame. Its record reaches the
    // rig's log only when run collects the trace.
    run(1);
    ASSERT_EQ(starts_of("voc_Salvage_Open1").size(), 1u);
    EXPECT_EQ(start_of("voc_Salvage_Open1")->priority, 5);
    EXPECT_TRUE(start_of("voc_Salvage_Open1")->effects.empty()) << "no reverb";
    EXPECT_EQ(boss_scene()->ShownSubtitle, game::subtitle(rt::audio_get_index("voc_Salvage_Open1")).texts[0])
        << "his lines carry no name";
  }
}

// The track position at which each step of a table applies; -1: on the step after the one before.
const std::map<std::string, std::vector<double>> kStepTimes = {
    {"Open1", {0, 1.3, 2.1, 2.9}},
    {"Open2", {0, 0.9}},
    {"Open2_Kasimo", {0, -1}},
    {"Open3", {0, 4, 10.1, 12.5, 15.1, 17.1, 18.4, 20.7, 24.9, 27.3, 29.3, 33, 38.2, 40.9}},
    {"Open3_Kasimo", {0, 3.6, 7.1, 10.2, 17.4, 18.9, 21.4, 23.4, 27.1, 32.3, 35}},
    {"Open4", {0, 5.4, 10.4, 13.2, 15.5}},
    {"Open5", {0}},
};

TEST_F(OpenerParts, EachClipWalksItsPoseTableAtItsTrackPoints) {
  // Guard 0 covers the common tables, and guard 3 the two of his own, Open2_Kasimo and
  // Open3_Kasimo.
  for (int guard : {0, 3}) {
    SCOPED_TRACE("guard " + std::to_string(guard));
    only_the_boss({"6", 0, guard, {}});
    struct Values {
      double BodyYTarget, BodyYSnappiness, BodyAngleTarget, HeadYTarget, HeadYBounce, HeadAngleTarget;
      int BodyImage, HeadImage;
    };
    struct Sample {
      int clip, step;
      double position;
      Values values;
    };
    std::vector<Sample> at;
    std::vector<double> rise;
    int silent = 0;
    while (boss_scene() && boss_scene()->FadingOut == 0) {
      ASSERT_LT(at.size(), 6000u);
      run(1);
      oSalvageOpener_Salvage* b = boss_scene();
      // The step just run may have removed the part or begun the closing flicker, and neither
      // belongs among the samples of the clips.
      if (!b || b->FadingOut > 0) break;
      ASSERT_EQ(rt::debug_lines().back(), std::to_string(b->SequenceStep)) << "the step is written out";
      // A clip found stopped is followed at once: never two steps in a row without one.
      silent = rt::audio_is_playing(b->SoundPlaying) ? 0 : silent + 1;
      ASSERT_LE(silent, 1) << "the clips follow on without a gap";
      Sample s{b->SoundQueuePos,
               b->SequenceStep,
               rt::audio_sound_get_track_position(b->SoundPlaying),
               {b->BodyYTarget, b->BodyYSnappiness, b->BodyAngleTarget, b->HeadYTarget, b->HeadYBounce,
                b->HeadAngleTarget, b->BodyImage, b->HeadImage}};
      at.push_back(std::move(s));
      // Keeps the body's height during the first three steps of the first clip, for the check of
      // the rise below.
      if (b->SoundQueuePos == 0 && b->SequenceStep < 4) rise.push_back(b->BodyY);
    }
    // The rise: 8% of the way each step from the second, never past his rest line.
    for (size_t i = 1; i < rise.size(); ++i) {
      ASSERT_LT(rise[i], rise[i - 1]);
      ASSERT_GT(rise[i], 0);
    }
    // The first sample is the full 160 and each later one keeps 92% of the one before: 147.2 at
    // index 1 and about 14.3 at index 29.
    EXPECT_NEAR(rise[29], 160 * std::pow(0.92, 29), 1e-6);

    for (int clip = 0; clip < 5; ++clip) {
      const std::string table = oSalvageOpener_Salvage::pose_table(clip);
      SCOPED_TRACE(table);
      // Throws when the game names a table that has no entry in kStepTimes.
      const std::vector<double>& times = kStepTimes.at(table);
      // Ties the expected times to the game's own table, so a step added to or taken from it fails
      // here.
      EXPECT_EQ(game::salvage::pose_step_count(table), static_cast<int>(times.size()));
      size_t first = 0;
      while (first < at.size() && at[first].clip != clip) ++first;
      ASSERT_LT(first, at.size());
      ASSERT_EQ(at[first].step, 1) << "the first step on the clip's first step";
      for (size_t k = 1; k < times.size(); ++k) {
        // Finds the first sample in which step k + 1 has been applied. For k = 1 in Open1 that is
        // the first with a count of 2: the sample before it must be past 1.3 seconds, and the one
        // before that must not be.
        size_t f = first;
        while (f < at.size() && at[f].clip == clip && at[f].step <= static_cast<int>(k)) ++f;
        ASSERT_LT(f, at.size());
        ASSERT_EQ(at[f].step, static_cast<int>(k) + 1) << "one step at a time";
        if (times[k] < 0) {
          // A step marked -1 waits for no track position: it applies in the clip's second sample.
          EXPECT_EQ(f, first + 1) << "step " << k + 1;
        } else {
          // The step saw the position the clip had reached by the frame before.
          EXPECT_GT(at[f - 1].position, times[k]) << "step " << k + 1;
          EXPECT_LE(at[f - 2].position, times[k] + 1e-9) << "step " << k + 1;
        }
      }
      size_t last = first;
      while (last + 1 < at.size() && at[last + 1].clip == clip) ++last;
      if (clip == 1) {
        EXPECT_GT(at[last].step, 12) << "past 2 seconds the count rises every step";
        // The greeting's tables have just two steps, but the count runs on after them. Ten samples
        // apart it differs by 10, which is one a frame.
        EXPECT_EQ(at[last].step - at[last - 10].step, 10);
      } else {
        EXPECT_EQ(at[last].step, static_cast<int>(times.size())) << "nothing after the last step";
      }
    }
    // What some of the steps did, as the tables say.
    auto after = [&](int clip, int step) -> const Values& {
      // Takes the first sample with this count, so the values are those left by that step before a
      // later one changes them.
      for (const Sample& s : at)
        if (s.clip == clip && s.step == step) return s.values;
      ADD_FAILURE() << "clip " << clip << " step " << step;
      // The failure is already noted. Any valid sample will do as the result, so that the
      // remaining checks can still run.
      return at.front().values;
    };
    EXPECT_EQ(after(2, 2).BodyAngleTarget, -15);
    EXPECT_EQ(after(2, 2).BodyImage, 1);
    EXPECT_EQ(after(2, 2).HeadImage, 2);
    EXPECT_EQ(after(2, 3).HeadAngleTarget, -30);
    // Guard 3's third clip has 11 steps where the common one has 14, and the same pose comes three
    // steps earlier, at 8 in place of 11.
    EXPECT_EQ(after(2, guard == 3 ? 8 : 11).HeadAngleTarget, 20);
    EXPECT_EQ(after(2, guard == 3 ? 8 : 11).BodyAngleTarget, 10);
    EXPECT_EQ(after(3, 5).HeadYTarget, 32);
    EXPECT_EQ(after(4, 1).BodyYTarget, 4) << "the last clip halves the body's target";
    EXPECT_EQ(after(4, 1).HeadYTarget, 8);
    EXPECT_EQ(after(4, 1).BodyYSnappiness, 0.05);
    EXPECT_EQ(after(4, 1).HeadYBounce, 0.5);
  }
}

TEST_F(OpenerParts, AfterTheLastClipTheLightsFlickerOutAndTheFightStartsInFullDarkness) {
  only_the_boss();
  // The part is checked for null first, because the condition is tested after every frame and the
  // part may be gone by then.
  ASSERT_TRUE(run_until([] { return boss_scene() && boss_scene()->FadingOut > 0; }, 6000));
  const long closing = now();
  EXPECT_EQ(boss_scene()->FadingOut, 30);
  EXPECT_EQ(boss_scene()->SoundQueuePos, 4);
  EXPECT_EQ(starts_of("sfxSalvageClatter"), (std::vector<long>{closing}));
  // The count drops by one a frame, so the frame that sets it to 30 and the 29 checked here make
  // 30 steps. The one after the loop is the 31st.
  for (int left = 29; left > 0; --left) {
    run(1);
    ASSERT_NE(boss_scene(), nullptr);
    ASSERT_EQ(boss_scene()->FadingOut, left);
    EXPECT_EQ(boss_scene()->HeadImage, 3);
    // A higher brightness value is a darker office. The lower bound climbs from about 0.517 with
    // 29 left to about 0.983 with 1 left, and the flicker may reach twice that bound.
    const double b = 1 - 0.5 * left / 30;
    EXPECT_GE(global::Brightness, b);
    EXPECT_LE(global::Brightness, 2 * b);
    EXPECT_EQ(fight_starts(), 0);
  }
  run(1);
  EXPECT_EQ(now(), closing + 30) << "a flicker of 31 steps";
  EXPECT_EQ(fight_starts(), 1);
  EXPECT_NE(fight(), nullptr);
  EXPECT_GE(global::Brightness, 0.95) << "full darkness as the fight starts";
  EXPECT_EQ(scene_leftovers(), 0) << "the manager, the part and its wall sprites are gone";
  // Two seconds for the darkness to ease from about 1 to below 0.52.
  run(120);
  EXPECT_LT(global::Brightness, 0.52) << "the fight brings the office's darkness back";
  EXPECT_EQ(fight_starts(), 1);
}

TEST_F(OpenerParts, TheFightStartsExactlyOnceWhicheverWayTheOpeningEnds) {
  enum Way {
    kSkipInTheDark,
    kSkipWhileSheTalks,
    kSkipAtTheStab,
    kSkipAsHeTalks,
    kNaturalEnd,
    kRetry,
    kRematch
  };
  const char* const names[] = {"skip in the dark", "skip while she talks", "skip at the stab",
                               "skip as he talks", "natural end",          "retry",
                               "rematch"};
  for (Way way :
       {kSkipInTheDark, kSkipWhileSheTalks, kSkipAtTheStab, kSkipAsHeTalks, kNaturalEnd, kRetry, kRematch}) {
    SCOPED_TRACE(names[way]);
    Night n;
    // A phase above 0 marks a retry, for which the opening ends in its first frame.
    if (way == kRetry) n.phase = 1;
    if (way == kRematch) {
      n.night = "\"Custom\"";
      n.phase = 1;  // as the night opening sets it on a boss rematch
    }
    enter(n);
    // Lets the manager take its first step. On a retry or a rematch the fight has already begun
    // after this frame, so those two cases below have nothing left to skip.
    run(1);
    auto skip = [&] {
      // Aims 12 pixels below the button's present top and at the middle of its width, so the click
      // also hits while the button is still sliding up.
      click(320, manager()->PhoneButtonY + 12);
      run(1);
    };
    // Stays -1 for the ways that end after the power is back, and the check of the darkness below
    // then leaves them out.
    double dark_at_start = -1;
    switch (way) {
      case kSkipInTheDark:
        run_to(200);
        skip();
        dark_at_start = global::Brightness;
        break;
      case kSkipWhileSheTalks:
        run_to(1000);
        skip();
        break;
      case kSkipAtTheStab:
        hurry_marrit();
        // Needs about 15 of the 30 frames: ten to the end of her timeline and five to the stab.
        ASSERT_TRUE(run_until([] { return dead() && dead()->Stabbed; }, 30));
        skip();
        break;
      case kSkipAsHeTalks:
        hurry_marrit();
        // Position 2 in the queue is the third clip, and this night has guard 0, so the clip cut
        // off is voc_Salvage_Open3.
        ASSERT_TRUE(run_until([] { return boss_scene() && boss_scene()->SoundQueuePos == 2; }, 3000));
        skip();
        EXPECT_EQ(stops_of("voc_Salvage_Open3").size(), 1u) << "his clip is cut";
        break;
      case kNaturalEnd:
        hurry_marrit();
        // Nothing is clicked, so the rest of the scene has to play through; 9000 frames are 150
        // seconds.
        ASSERT_TRUE(run_until([] { return fight() != nullptr; }, 9000));
        break;
      case kRetry:
      case kRematch:
        dark_at_start = global::Brightness;
        // The manager's sound still starts on this way, and the stop in the same frame 0 keeps it
        // from running on into the fight.
        EXPECT_EQ(starts_of("sfxMarritOpener"), (std::vector<long>{0}));
        EXPECT_EQ(stops_of("sfxMarritOpener"), (std::vector<long>{0})) << "cut in the frame it began";
        break;
    }
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(fight_starts(), 1);
    if (dark_at_start >= 0) {
      EXPECT_EQ(dark_at_start, 1) << "the darkness is left as it was";
    }
    // Ten more seconds show a late second start or a leftover object, and give the darkness time
    // to ease back.
    run(600);
    EXPECT_EQ(fight_starts(), 1) << "no second start";
    EXPECT_EQ(rt::instance_number<oSalvage>(), 1);
    EXPECT_EQ(scene_leftovers(), 0);
    EXPECT_LT(global::Brightness, 0.52) << "eased back to the office's darkness";
  }
}

}  // namespace
}  // namespace openertest
