// The effect buses: made at start-up, the pool's rotation, the special buses, the effect chains the
// helpers put on them, the listener point of each helper, and the group gains of the settings.
#include "sound_helpers_support.h"

#include <set>

#include "foundation/settings.h"
#include "runtime/reflect.h"

namespace {

using game::bitcrush_sound;
using game::get_bus;
using game::reverb_sound;
using rt::AudioEffectType;
using soundtest::Sound;

// Looks the bus up by the name of its global, padded to two digits: 7 gives AudioBus07 and 12
// gives AudioBus12. A missing or non-numeric global fails the test.
rt::AudioBus pool_bus(int n) {
  std::string name = std::string(n < 10 ? "AudioBus0" : "AudioBus") + std::to_string(n);
  auto v = rt::reflect::get_global(name);
  EXPECT_TRUE(v && v->is_number()) << name;
  return v ? static_cast<rt::AudioBus>(v->number()) : -1;
}
// Unlike the pool's names, these carry the bare number, as in AudioBusSPECIAL0.
rt::AudioBus special_bus(int n) {
  auto v = rt::reflect::get_global("AudioBusSPECIAL" + std::to_string(n));
  EXPECT_TRUE(v && v->is_number()) << n;
  return v ? static_cast<rt::AudioBus>(v->number()) : -1;
}

// Counts on the newest player being last in the list, so call it right after the sound in
// question. It returns null when there is no player.
game::oSoundPlayer* last_player() {
  auto all = rt::instances_of<game::oSoundPlayer>();
  return all.empty() ? nullptr : all.back();
}

TEST_F(Sound, StartUpMakesTwentyBusesOfTheirOwn) {
  // A set drops duplicates, so a size of 20 proves that the 16 pool buses and 4 special ones are
  // all different.
  std::set<rt::AudioBus> buses;
  for (int i = 0; i < game::kPoolBusCount; ++i) buses.insert(pool_bus(i));
  for (int i = 0; i < game::kSpecialBusCount; ++i) buses.insert(special_bus(i));
  EXPECT_EQ(buses.size(), 20u);
  EXPECT_EQ(buses.count(rt::audio_bus_main), 0u);
  for (rt::AudioBus b : buses) {
    EXPECT_TRUE(rt::audio_bus_exists(b));
    EXPECT_FALSE(rt::audio_bus_get_effect(b, 0)) << "bus " << b << " starts without effects";
  }
  EXPECT_EQ(global::CurrentBus, 0);
  EXPECT_EQ(get_bus(), pool_bus(0));
  // With an argument get_bus picks a special bus; without one it follows CurrentBus through the
  // pool.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(get_bus(i), special_bus(i));
  global::CurrentBus = 7;
  EXPECT_EQ(get_bus(), pool_bus(7));
  global::CurrentBus = 23;  // set from outside: still a pool bus
  // The counter wraps at the pool's size: 23 mod 16 is 7.
  EXPECT_EQ(get_bus(), pool_bus(7));
}

TEST_F(Sound, SeventeenReverbSoundsRotateThroughThePool) {
  add_controller(1344, 704);
  // Seventeen is one more than the pool holds, so the last sound has to come back to bus 0. Size,
  // mix and gain differ for each sound, so a chain put on the wrong bus would show.
  std::vector<rt::SoundId> played;
  for (int i = 0; i < 17; ++i)
    played.push_back(reverb_sound(sound("sndTestLong"), 0, 0, false, 0.5 + i * 0.01, i / 20.0, i / 40.0));
  std::set<double> priorities;
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE("sound " + std::to_string(i));
    // The trace keeps the chain as it was when the sound started. Reading bus 0 now would give the
    // values of sound 16, not those of sound 0.
    rt::audio::TraceRecord r = start_of(played[static_cast<size_t>(i)]);
    EXPECT_EQ(r.bus, pool_bus(i % 16));
    EXPECT_GE(r.priority, 20);
    EXPECT_LT(r.priority, 30);
    priorities.insert(r.priority);
    // The bus's chain when the sound started: its own reverb in slot 0, its gain in slot 1.
    ASSERT_EQ(r.effects.size(), 2u);
    EXPECT_EQ(r.effects[0].slot, 0);
    EXPECT_EQ(r.effects[0].params.type, AudioEffectType::Reverb);
    EXPECT_DOUBLE_EQ(r.effects[0].params.size, i / 20.0);
    EXPECT_DOUBLE_EQ(r.effects[0].params.mix, i / 40.0);
    EXPECT_EQ(r.effects[1].slot, 1);
    EXPECT_EQ(r.effects[1].params.type, AudioEffectType::Gain);
    EXPECT_DOUBLE_EQ(r.effects[1].params.gain, 0.5 + i * 0.01);
  }
  EXPECT_GT(priorities.size(), 1u) << "priorities are drawn at random";
  // Seventeen steps from 0 leave the counter at 17 mod 16 = 1.
  EXPECT_EQ(global::CurrentBus, 1);
  // The seventeenth took bus 0 over while the first still plays on it.
  EXPECT_TRUE(rt::audio_is_playing(played[0]));
  // These are the values of sound 16: size 16 / 20 = 0.8, mix 16 / 40 = 0.4 and gain 0.5 + 0.16 =
  // 0.66. Bus 1 below still has those of sound 1.
  auto carried = rt::audio_bus_get_effect(pool_bus(0), 0).params();
  EXPECT_DOUBLE_EQ(carried.size, 16 / 20.0);
  EXPECT_DOUBLE_EQ(carried.mix, 16 / 40.0);
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(pool_bus(0), 1).params().gain, 0.66);
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(pool_bus(1), 0).params().size, 1 / 20.0);
  // Each sound gets a player of its own, and none is reused when its bus is taken over.
  EXPECT_EQ(rt::instance_number<game::oSoundPlayer>(), 17);
}

TEST_F(Sound, ASpecialBusCarriesTheSoundAndThePoolStillMovesOn) {
  add_controller(1344, 704);
  for (int special = 0; special < 4; ++special) {
    SCOPED_TRACE("special bus " + std::to_string(special));
    rt::SoundId s = reverb_sound(sound("sndTestLong"), 0, 0, true, 0.8, 0.9, 0.6, special);
    EXPECT_EQ(start_of(s).bus, special_bus(special));
    EXPECT_EQ(rt::audio_emitter_get_bus(last_player()->emitter), special_bus(special));
    EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(special_bus(special), 0).params().mix, 0.6);
    // The counter advances even though the pool's bus goes unused, so the four special sounds skip
    // pool buses 0 to 3 and the next plain sound lands on bus 4.
    EXPECT_EQ(global::CurrentBus, special + 1);
  }
  EXPECT_FALSE(rt::audio_bus_get_effect(pool_bus(0), 0)) << "the pool's buses were not touched";
  reverb_sound(sound("sndTestLong"), 0, 0);
  EXPECT_EQ(rt::audio_emitter_get_bus(last_player()->emitter), pool_bus(4));
  // Defaults: size 1, mix 0.2, gain 1, not looping.
  auto fx = rt::audio_bus_get_effect(pool_bus(4), 0).params();
  EXPECT_DOUBLE_EQ(fx.size, 1);
  EXPECT_DOUBLE_EQ(fx.mix, 0.2);
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(pool_bus(4), 1).params().gain, 1);
  EXPECT_FALSE(rt::audio_sound_get_loop(last_player()->PlayingSound));
}

TEST_F(Sound, BitcrushSoundsUseThePoolWithACrusherAndAGain) {
  add_controller(0, 0);
  rt::SoundId s = bitcrush_sound(sound("sndTestLong"), 10, 20, false, 0.7, 12);
  rt::audio::TraceRecord r = start_of(s);
  EXPECT_EQ(r.bus, pool_bus(0));
  ASSERT_EQ(r.effects.size(), 2u);
  EXPECT_EQ(r.effects[0].params.type, AudioEffectType::Bitcrusher);
  EXPECT_DOUBLE_EQ(r.effects[0].params.factor, 12);
  // The helper sets only the factor. Resolution and mix are compared with a fresh bitcrusher, not
  // with fixed numbers, so they follow the runtime's defaults.
  rt::AudioEffectParams defaults = rt::AudioEffect::bitcrusher().params();
  EXPECT_DOUBLE_EQ(r.effects[0].params.resolution, defaults.resolution);
  EXPECT_DOUBLE_EQ(r.effects[0].params.mix, defaults.mix);
  EXPECT_EQ(r.effects[1].params.type, AudioEffectType::Gain);
  EXPECT_DOUBLE_EQ(r.effects[1].params.gain, 0.7);
  EXPECT_GE(r.priority, 20);
  EXPECT_LT(r.priority, 30);
  EXPECT_EQ(global::CurrentBus, 1);
  bitcrush_sound(sound("sndTestLong"));
  // The call without options takes the next pool bus and shows the defaults, factor 8 and gain 1.
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(pool_bus(1), 0).params().factor, 8);
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(pool_bus(1), 1).params().gain, 1);
}

TEST_F(Sound, EachHelperPlacesItsEmitterFromItsListenerPoint) {
  struct Where {
    double x, y, z;
  };
  auto emitter_at = [] {
    game::oSoundPlayer* p = last_player();
    // NaN equals nothing, so a missing player fails the comparisons instead of being dereferenced.
    if (!p) return Where{NAN, NAN, NAN};
    return Where{rt::audio_emitter_get_x(p->emitter), rt::audio_emitter_get_y(p->emitter),
                 rt::audio_emitter_get_z(p->emitter)};
  };
  auto expect_at = [&](const char* what, double x, double y) {
    Where w = emitter_at();
    EXPECT_DOUBLE_EQ(w.x, x) << what;
    EXPECT_DOUBLE_EQ(w.y, y) << what;
    EXPECT_DOUBLE_EQ(w.z, 0) << what << ": at height 0";
  };
  // The scene grows in stages, first nothing, then the maze camera, then the controller as well,
  // so each stage shows which point takes over. The order of the blocks matters.
  rt::SoundId s = sound("sndTestBlip");
  // No camera at all: the origin.
  reverb_sound(s, -30, 40);
  expect_at("reverb, no camera", -30, 40);
  bitcrush_sound(s, 5, 6);
  expect_at("bitcrush, no camera", 5, 6);
  // A salvage location: the bitcrusher follows its camera, the reverb does not.
  auto* maze = rt::instance_create_depth<game::oCamera3DMaze>(200, 300, 0);
  bitcrush_sound(s, 5, 6);
  // The offset is added to the camera's position: 200 + 5 and 300 + 6. The reverb that follows
  // still measures from the origin.
  expect_at("bitcrush in a salvage location", 205, 306);
  reverb_sound(s, -30, 40);
  expect_at("reverb in a salvage location", -30, 40);
  // The office: both follow the night controller, which comes before the location camera.
  add_controller(1344, 704, 25);
  bitcrush_sound(s, 5, 6);
  // The maze camera still exists here, so 1344 + 5 and 704 + 6 prove that the controller wins over
  // it.
  expect_at("bitcrush in the office", 1349, 710);
  reverb_sound(s, -400, 0);
  expect_at("reverb in the office", 944, 704);
  rt::instance_destroy(maze);
}

TEST_F(Sound, TheSettingsSetTheGainsOfTheMixersGroups) {
  global::Settings[game::settings_page::kAudio] = {5, 10, 4, 10, 0, 2, 0};
  // Set before the call, so screams can reach 0.5 only if set_audio_volumes writes that group too.
  rt::audio_group_set_gain(game::agScreams, 0.1, 0);  // the jumpscare's own change is undone
  game::set_audio_volumes();
  const double expected[] = {0.5, 0.2, 0.5, 0, 0.5, 0, 0};
  for (int g = 0; g < game::kAudioGroupCount; ++g)
    EXPECT_NEAR(rt::audio_group_get_gain(g), expected[g], 1e-12) << game::kAudioGroupNames[g];
}

TEST_F(Sound, AllSevenGroupsLoad) {
  // The reset comes first, so the groups are checked after a load called by hand and not just
  // after the one at boot.
  rt::audio::reset();
  game::load_audio_groups();
  for (int g = 0; g < game::kAudioGroupCount; ++g) EXPECT_TRUE(rt::audio_group_is_loaded(g)) << g;
}

}  // namespace
