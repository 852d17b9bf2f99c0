// oSoundPlayer: the emitter outlives its sound by 300 frames and the holder by 360; a looping sound keeps
// its holder; clean-up (destroy or room end) silences and frees.
#include "sound_helpers_support.h"

namespace {

using game::oSoundPlayer;
using soundtest::Sound;

// Times the clean-up after reverb_sound against the frame in which its sound ends. A test starts a
// sound, takes the oSoundPlayer instance that holds it, steps the harness and reads the end from
// the audio trace through stop_of. Holders that must vanish by themselves are watched through
// rt::Ref, which tests false once the instance is gone. Emitter handles are copied out first,
// because the holder's own field turns to -1 when the emitter is freed.
TEST_F(Sound, TheEmitterGoesAt300FramesAfterTheSoundAndTheHolderAt360) {
  add_controller(1344, 704);
  rt::SoundId s = game::reverb_sound(sound("sndTestBlip"), 100, 0);  // half a second
  auto* p = rt::instance_first<oSoundPlayer>();
  ASSERT_NE(p, nullptr);
  rt::Ref<oSoundPlayer> holder(p);
  rt::AudioEmitter e = p->emitter;
  ASSERT_TRUE(rt::audio_emitter_exists(e));
  ASSERT_TRUE(h.run_until([&] { return !rt::audio_is_playing(s); }, 120));
  std::optional<rt::audio::TraceRecord> stop = stop_of(s);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->reason, rt::audio::StopReason::Ended);
  const long ended = stop->tick;  // the frame whose audio tick ended the sound
  ASSERT_EQ(h.frame(), ended);
  EXPECT_EQ(holder->PlayingSound, s) << "noticed in the next end step";

  // The first end step after the sound's end clears PlayingSound and counts that same frame, so
  // EchoWait equals h.frame() - ended: 1 here, 299 after the next 298 frames.
  h.run(1);
  EXPECT_EQ(holder->PlayingSound, -1);
  EXPECT_EQ(holder->EchoWait, 1);
  h.run(298);
  ASSERT_EQ(h.frame(), ended + 299);
  EXPECT_TRUE(rt::audio_emitter_exists(e)) << "the reverb tail still rings on the emitter's bus";
  h.run(1);
  EXPECT_FALSE(rt::audio_emitter_exists(e)) << "freed 300 frames after the sound ended";
  EXPECT_EQ(holder->emitter, -1);
  h.run(59);
  ASSERT_EQ(h.frame(), ended + 359);
  EXPECT_TRUE(holder);
  h.run(1);
  EXPECT_FALSE(holder) << "gone 360 frames after the sound ended";
}

TEST_F(Sound, ALoopingSoundKeepsItsHolderUntilItIsStopped) {
  rt::SoundId s = game::reverb_sound(sound("sndTestBlip"), 0, 0, true);
  rt::Ref<oSoundPlayer> holder(rt::instance_first<oSoundPlayer>());
  // Far more than 360 frames, so a wait that also counted during playback would have removed the
  // holder by now.
  h.run(1000);
  ASSERT_TRUE(holder);
  EXPECT_TRUE(rt::audio_is_playing(s));
  EXPECT_EQ(holder->EchoWait, 0);
  rt::audio_stop_sound(s);
  h.run(360);
  EXPECT_FALSE(holder);
}

TEST_F(Sound, CleanUpStopsTheSoundAndFreesTheEmitter) {
  struct Case {
    const char* how;
    void (*end)(rt::Harness&, oSoundPlayer*);
  } cases[] = {
      {"destroyed", [](rt::Harness&, oSoundPlayer* p) { rt::instance_destroy(p); }},
      {"its room ends", [](rt::Harness& h, oSoundPlayer*) { h.goto_room("WarningScreen"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    h.goto_room("Init");
    rt::SoundId s = game::reverb_sound(sound("sndTestLong"), 0, 0, true);
    auto* p = rt::instance_first<oSoundPlayer>();
    // Read before c.end, since p must not be used once its instance is destroyed.
    rt::AudioEmitter e = p->emitter;
    h.run(10);
    c.end(h, p);
    EXPECT_FALSE(rt::audio_is_playing(s));
    EXPECT_FALSE(rt::audio_emitter_exists(e));
    EXPECT_EQ(rt::instance_number<oSoundPlayer>(), 0);
    std::optional<rt::audio::TraceRecord> stop = stop_of(s);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->reason, rt::audio::StopReason::Stopped);
  }
}

}  // namespace
