// The boss nights' callers against stand-ins of their bosses: the platformer night's opening call by its
// post-draws, Skip, the level calls and peaceful mode; the salvage night's queue in order, the one-second
// hold of the ring and the pick-up, the reverb player, a phase change cutting the clip on the air, the
// labels and gains, Brevin's name, and the removal when a jumpscare shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/salvage/opener_marrit.h"
#include "bosses/salvage/salvage_opener.h"
#include "dialogue/phone/boss_callers.h"
#include "dialogue/phone/boss_standins.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "runtime/world.h"

namespace {

using game::oZeduzAdi_Nightmare;
using game::oZeduzAdi_Salvage;
using phonetest::BossNight;

class PlatformerCall : public BossNight {
 protected:
  // Looked up afresh each time and null when there is none, as the caller is made and removed
  // while the night runs.
  oZeduzAdi_Nightmare* caller() { return rt::instance_first<oZeduzAdi_Nightmare>(); }
  // Clicks on the Skip panel in the next frame.
  void click_skip() { h.click(300, caller()->PhoneButtonY + 5); }
};

TEST_F(PlatformerCall, TheOpeningCallRingsAtThe61stPostDrawPicksUpAtThe121stAndTalksFromThe180th) {
  enter(game::route::kGood);
  run(1);
  ASSERT_NE(caller(), nullptr) << "the nightly caller handed over";
  // The countdown starts from 180 and has lost one, so it reaches 0 in the 180th post-draw, where
  // the talk starts.
  EXPECT_EQ(caller()->CallTimer, 179);
  // 251 frames in all, well past the talk's start, so a second ring or pick-up would be in the
  // lists too.
  run(250);
  EXPECT_EQ(starts_of("sfxPhoneRing"), (std::vector<long>{61}));
  EXPECT_EQ(starts_of("sfxPhonePickup"), (std::vector<long>{121}));
  EXPECT_EQ(starts_of("voc_Brevin_Call1"), (std::vector<long>{180}));
  EXPECT_EQ(start_of("voc_Brevin_Call1")->priority, 5);
  // rfind with position 0 looks only at the start of the text, so this asks whether the subtitle
  // begins with the label.
  EXPECT_EQ(caller()->ShownSubtitle.rfind("BREVIN: ", 0), 0u) << caller()->ShownSubtitle;
  EXPECT_GT(global::Tools.Camera, 0) << "the monitor stays locked while the opening call talks";
  EXPECT_NEAR(caller()->PhoneButtonY, 336, 0.5);
}

TEST_F(PlatformerCall, ASkipDuringTheRingStartsNoClipPlaysThePickUpAndFreesTheMonitor) {
  enter(game::route::kGood);
  // Between the ring at 61 and the pick-up due at 121, so the phone is ringing when Skip is
  // clicked.
  run(80);
  ASSERT_EQ(starts_of("sfxPhoneRing").size(), 1u);
  click_skip();
  run(1);
  EXPECT_EQ(caller()->CallTimer, 0);
  // The pick-up comes in the frame of the click, the 81st, not at its usual 121st.
  EXPECT_EQ(starts_of("sfxPhonePickup"), (std::vector<long>{81}));
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxPhoneRing")));
  run(6);
  EXPECT_LE(global::Tools.Camera, 0) << "the monitor key is free within 6 frames";
  // Runs beyond the 121st and 180th post-draws, where a countdown still going would play the
  // pick-up again and start the talk.
  run(200);
  EXPECT_TRUE(starts_of("voc_Brevin_Call1").empty());
  EXPECT_EQ(starts_of("sfxPhonePickup").size(), 1u);
  EXPECT_GT(caller()->PhoneButtonY, 359) << "slid away";
  // Below the screen it cannot be clicked.
  h.click(300, 359.5);
  run(1);
  EXPECT_EQ(starts_of("sfxPhonePickup").size(), 1u);
}

TEST_F(PlatformerCall, ALevelCallSkipsTheRingAndTalksInTheSixtiethFrameButNotInPeacefulMode) {
  for (bool peaceful : {false, true}) {
    SCOPED_TRACE(peaceful);
    // A phase of 1 means the fight has already begun, so the opening call's countdown is at 0 from
    // the start.
    enter(game::route::kGood, "\"Custom\"", 1);
    run(1);
    ASSERT_NE(caller(), nullptr);
    EXPECT_EQ(caller()->CallTimer, 0) << "no opening call once the fight has begun";
    auto* host = rt::instance_first<game::oMerrytideDrawer>();
    ASSERT_NE(host, nullptr) << "the night controller makes the host, awake on a rematch";
    // Peaceful mode is set before the card runs, so it is in force when the card would place the
    // call.
    host->PeacefulMode = peaceful;
    host->Level = 3;  // the card of level 3 from its first frame
    host->Screen = game::merrytide_screen::kLevelOpen;
    host->Timer = 0;
    run(175);  // the card answers in its 176th frame (frame 175 counted from 0)
    EXPECT_TRUE(starts_of("sfxPhonePickup").empty());
    // The first of these frames is the card's 176th, which picks up; the clip follows 59 frames
    // later, in the 60th, and one frame is to spare.
    run(61);
    EXPECT_TRUE(starts_of("sfxPhoneRing").empty());
    if (peaceful) {
      EXPECT_TRUE(starts_of("sfxPhonePickup").empty());
      EXPECT_TRUE(starts_of("voc_Brevin_Call3").empty());
    } else {
      ASSERT_EQ(starts_of("sfxPhonePickup").size(), 1u);
      const long pickup = starts_of("sfxPhonePickup")[0];
      // The frame of the pick-up counts as the first of the sixty, hence 59.
      EXPECT_EQ(starts_of("voc_Brevin_Call3"), (std::vector<long>{pickup + 59}));
      EXPECT_EQ(global::Tools.Camera, 0) << "past the opening, the calls leave the monitor free";
    }
  }
}

TEST_F(PlatformerCall, ShowsItsSubtitlesWithTheSettingOff) {
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 1;
  enter(game::route::kGood);
  // The clip starts in the 180th frame; two more give its first subtitle line time to appear.
  run(182);
  EXPECT_EQ(caller()->ShownSubtitle,
            "BREVIN: " + game::subtitle(rt::audio_get_index("voc_Brevin_Call1")).texts[0]);
  // The settings are global, so the value is put back for whatever runs next.
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 0;
}

class SalvageCall : public BossNight {
 protected:
  // The salvage boss joins the fight on night 6 of the evil route.
  phonetest::oSalvageProbe* fight(int phase = 0, bool mask = false, bool known = false) {
    // Starts the night anew, so a test may call fight() several times and get a fresh caller each
    // time.
    enter(game::route::kEvil, "6", phase);
    // The fight joins as it does once the opening at the window is over.
    rt::instance_destroy_all<game::oSalvageOpener_Manager>();
    rt::instance_destroy_all<game::oSalvageOpener_Marrit>();
    // The masks and the record are set before the boss is made: its creation brings in the caller,
    // which picks Brevin's label and the first clips from them. Clearing all four also drops a
    // mask left by an earlier case.
    global::SalvagedMasks.assign(4, false);
    global::SalvagedMasks[0] = mask;
    global::UnlockedAnimatronics[game::anim::BrevinCrowle] = known;
    return rt::instance_create_depth<phonetest::oSalvageProbe>(0, 0, 0);
  }
  oZeduzAdi_Salvage* caller() { return rt::instance_first<oZeduzAdi_Salvage>(); }
  // Runs until a clip of that name is on the air; false if it never comes.
  bool run_until_on_air(const std::string& name, long most = 3000) {
    // Looks before it runs, so a clip already on the air costs no frame. A missing caller is
    // simply waited for until the frames run out.
    for (long f = 0; f < most; ++f) {
      if (caller() && rt::audio_get_name(caller()->CurrentSound) == name) return true;
      run(1);
    }
    return false;
  }
  // Skips the clip on the air to its last moment.
  void near_its_end() {
    // Leaves 0.02 seconds of the clip, little more than a frame, so the queue moves on by the
    // clip's real end and not by a shortcut. A caller with a clip playing is required.
    rt::audio_sound_set_track_position(caller()->SoundPlaying,
                                       rt::audio_sound_length(caller()->SoundPlaying) - 0.02);
  }
};

TEST_F(SalvageCall, TheOpeningQueuePlaysInOrderHoldingASecondForTheRingAndThePickUp) {
  fight();
  ASSERT_NE(caller(), nullptr);
  EXPECT_EQ(global::BossPhase, 1);
  // Ring, pick-up, the two parts of the talk and the closing pick-up, the same five that are
  // listed in order below.
  EXPECT_EQ(caller()->queue_length(), 5);
  ASSERT_TRUE(run_until_on_air("voc_Brevin_SalvagePhase1Part1", 400));
  near_its_end();
  ASSERT_TRUE(run_until_on_air("voc_Brevin_SalvagePhase1Part2"));
  near_its_end();
  // Covers the second held for the closing pick-up, so the queue is empty and the caller idle when
  // they are checked.
  run(90);
  // The fight's own music, garble and summon banner aside.
  std::vector<std::string> phone_sounds = started();
  // The boss makes sounds of its own in between; only the caller's may stay in the list, since it
  // is compared as a whole.
  std::erase_if(phone_sounds, [](const std::string& n) {
    return n == "mus_BossSalvage" || n == "sfxSalvageGarble" || n == "sfxSalvage_Summon" ||
           n == "sfxCoffeeWarning";
  });
  EXPECT_EQ(phone_sounds,
            (std::vector<std::string>{"sfxPhoneRing", "sfxPhonePickup", "voc_Brevin_SalvagePhase1Part1",
                                      "voc_Brevin_SalvagePhase1Part2", "sfxPhonePickup"}));
  const std::vector<long> pickups = starts_of("sfxPhonePickup");
  const long ring = starts_of("sfxPhoneRing")[0];
  // At least 60 frames, with up to 3 more for the steps between one sound's hold and the next
  // one's start.
  EXPECT_GE(pickups[0] - ring, 60) << "the ring holds the queue a second";
  EXPECT_LE(pickups[0] - ring, 63);
  const long first_words = starts_of("voc_Brevin_SalvagePhase1Part1")[0];
  EXPECT_GE(first_words - pickups[0], 60);
  EXPECT_LE(first_words - pickups[0], 63);
  EXPECT_EQ(caller()->queue_length(), 0);
  EXPECT_EQ(caller()->CurrentSound, rt::audio_get_index("sfxNOTHING")) << "idle once the queue is spent";
}

TEST_F(SalvageCall, APhaseChangeCutsTheClipOnTheAirAndPlaysTheTauntThroughTheReverb) {
  phonetest::oSalvageProbe* boss = fight();
  ASSERT_TRUE(run_until_on_air("voc_Brevin_SalvagePhase1Part1", 400));
  // Kept now, because SoundPlaying will name the taunt's sound after the change.
  const rt::SoundId words = caller()->SoundPlaying;
  run(30);
  boss->phase(2);
  // Checked with no frame run in between: the call to phase() itself stops the clip.
  EXPECT_FALSE(rt::audio_is_playing(words)) << "cut";
  ASSERT_TRUE(run_until_on_air("voc_Salvage_Phase2", 3));
  run(2);
  EXPECT_EQ(starts_of("voc_Salvage_Phase2").size(), 1u) << "heard once";
  EXPECT_TRUE(starts_of("voc_Brevin_SalvagePhase1Part2").empty()) << "the old queue is gone";
  const rt::audio::TraceRecord* taunt = start_of("voc_Salvage_Phase2");
  ASSERT_NE(taunt, nullptr);
  ASSERT_FALSE(taunt->effects.empty()) << "through the reverb player's bus";
  EXPECT_EQ(taunt->effects[0].params.size, 1);
  EXPECT_EQ(caller()->ShownSubtitle.rfind("SALVAGE: ", 0), 0u) << caller()->ShownSubtitle;
  near_its_end();
  // The taunt went through the reverb, but the words queued behind it must go back to the plain
  // player, which leaves the effects list empty.
  ASSERT_TRUE(run_until_on_air("voc_Brevin_SalvagePhase2", 120));
  run(1);
  const rt::audio::TraceRecord* plain = start_of("voc_Brevin_SalvagePhase2");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->effects.empty()) << "the plain positioned player";
  EXPECT_EQ(caller()->ShownSubtitle.rfind("???: ", 0), 0u) << caller()->ShownSubtitle;
}

TEST_F(SalvageCall, ADeathCoinTauntPlaysWithoutSubtitleAndTheLabelsAndGainsFollowTheTable) {
  phonetest::oSalvageProbe* boss = fight(1);
  EXPECT_EQ(caller()->queue_length(), 0) << "a fight already begun makes an empty caller";
  // The second argument marks the change as caused by a death coin, which chooses the death coin
  // clip over the phase's own taunt.
  boss->phase(3, true);
  ASSERT_TRUE(run_until_on_air("voc_Salvage_Deathcoin1", 3));
  run(3);
  EXPECT_EQ(caller()->ShownSubtitle, "");
  struct Case {
    const char* clip;
    double gain;
    const char* label;
  };
  // The gain goes by the clip, not the speaker: Brevin's salvage clips play at 1, but his first
  // call from the other night gets 0.75 and no label. Death coin clips share the gain of the
  // boss's taunts without the label.
  const Case cases[] = {
      {"sfxPhoneRing", 1, ""},
      {"sfxPhonePickup", 1, ""},
      {"voc_Brevin_SalvagePhase1Part1_Pissed", 1, "???: "},
      {"voc_Brevin_SalvagePhase5", 1, "???: "},
      {"voc_Salvage_Phase4", 0.75, "SALVAGE: "},
      {"voc_Salvage_Deathcoin3", 0.75, ""},
      {"voc_Brevin_Call1", 0.75, ""},
  };
  for (const Case& c : cases) {
    const int sound = rt::audio_get_index(c.clip);
    ASSERT_GE(sound, 0) << c.clip;
    EXPECT_EQ(oZeduzAdi_Salvage::gain_of(sound), c.gain) << c.clip;
    EXPECT_EQ(caller()->label_of(sound), c.label) << c.clip;
  }
}

TEST_F(SalvageCall, BrevinStaysUnnamedUntilTheFirstMaskOrHisRecord) {
  struct Case {
    bool mask, known;
    const char* label;
    const char* first_words;
  };
  // Either the mask or the record gives him his name, but only the mask changes what he says: with
  // the record alone the usual first clip plays.
  const Case cases[] = {
      {false, false, "???: ", "voc_Brevin_SalvagePhase1Part1"},
      {true, false, "BREVIN: ", "voc_Brevin_SalvagePhase1Part1_Pissed"},
      {false, true, "BREVIN: ", "voc_Brevin_SalvagePhase1Part1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fight(0, c.mask, c.known);
    EXPECT_EQ(caller()->BrevinName, c.label);
    ASSERT_TRUE(run_until_on_air(c.first_words, 400));
    run(2);
    EXPECT_EQ(caller()->ShownSubtitle.rfind(c.label, 0), 0u) << caller()->ShownSubtitle;
  }
}

TEST_F(SalvageCall, GoesWhenAJumpscareShows) {
  fight();
  run(10);
  ASSERT_NE(caller(), nullptr);
  // Five were queued and the ring has been taken off, which leaves 4. The length is read through
  // the harness's dump by its name.
  EXPECT_EQ(nlohmann::json::parse(h.dump({"oZeduzAdi_Salvage.QueueLength"}))["oZeduzAdi_Salvage.QueueLength"],
            4)
      << "the ring is on the air";
  rt::instance_create_depth<game::oJumpscare>(0, 0, 0);
  // One frame is enough for the caller to notice the jumpscare and remove itself, with its queue
  // still unfinished.
  run(1);
  EXPECT_EQ(caller(), nullptr);
}

}  // namespace
