// Voices, the frame clock and the block mixer: sounds into their buses, bus effect chains into the main
// bus, the main bus's chain into the output.
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
// Turns on the vector resampling loop in render_voice and the denormal switch in mix_block;
// without it the scalar loop does all the resampling.
#define NG_HAVE_SSE 1
#endif

namespace rt::audio {

namespace {

constexpr size_t kTraceKeep = 4096;
constexpr double kHalfPi = 1.5707963267948966;

// The clamp keeps the result above zero, which render_voice needs because it divides by the step
// made from it. A voice pitch of 0 still creeps forward at 1/64 speed.
double total_pitch(Mixer& m, const Voice& v, const SoundAsset& a) {
  double p = v.pitch * a.pitch;
  if (v.emitter >= 0) p *= m.emitters[v.emitter].pitch;
  return std::clamp(p, 1.0 / 64, 16.0);
}

// Voices without an emitter, and voices whose emitter names a bus that is not live, go to the main
// bus. mix_block indexes m.buses with the result unchecked, so this must return the index of an
// existing bus.
AudioBus voice_bus(Mixer& m, const Voice& v) {
  if (v.emitter < 0) return audio_bus_main;
  AudioBus b = m.emitters[v.emitter].bus;
  return bus_at(m, b) ? b : audio_bus_main;
}

// Each clamped model limits d to [ref, max] and then falls through to its plain formula. Results
// stay within 0 to 1, so distance can weaken a sound but not boost it. With ref 100 and factor 1,
// d = 300 gives 100 / 300 = 0.33 for inverse; linear with max 500 and d = 200 gives 1 - 100 / 400
// = 0.75. An unlisted model means no attenuation.
double falloff_gain(int model, double d, double ref, double max, double factor) {
  ref = std::max(ref, 1e-6);
  max = std::max(max, ref);
  switch (model) {
    case audio_falloff_inverse_distance_clamped:
      d = std::clamp(d, ref, max);
      [[fallthrough]];
    case audio_falloff_inverse_distance: {
      // A large factor inside the reference distance can push this to zero or below: ref 100,
      // factor 2 and d 20 give -60. Such a point is closer than ref, so it gets full gain instead
      // of a negative quotient.
      double den = ref + factor * (d - ref);
      return den <= 0 ? 1.0 : std::clamp(ref / den, 0.0, 1.0);
    }
    case audio_falloff_linear_distance_clamped:
      d = std::clamp(d, ref, max);
      [[fallthrough]];
    case audio_falloff_linear_distance:
      return max <= ref ? (d <= ref ? 1.0 : 0.0) : std::clamp(1 - factor * (d - ref) / (max - ref), 0.0, 1.0);
    case audio_falloff_exponent_distance_clamped:
      d = std::clamp(d, ref, max);
      [[fallthrough]];
    case audio_falloff_exponent_distance:
      return d <= 0 ? 1.0 : std::clamp(std::pow(d / ref, -factor), 0.0, 1.0);
    default:
      return 1.0;
  }
}

// Pan gains and distance attenuation of a voice for the current listener.
void spatial(Mixer& m, Voice& v, float& pl, float& pr, double& fall) {
  // These defaults stand for a voice with neither an emitter nor a point of its own: both sides at
  // full gain, no attenuation.
  pl = pr = 1;
  fall = 1;
  double x, y, z, ref, max, factor;
  if (v.emitter >= 0) {
    const Emitter& e = m.emitters[v.emitter];
    x = e.x, y = e.y, z = e.z, ref = e.ref, max = e.max, factor = e.factor;
  } else if (v.positioned) {
    x = v.x, y = v.y, z = v.z, ref = v.ref, max = v.max, factor = v.factor;
  } else {
    return;
  }
  const Listener& L = m.listener;
  double dx = x - L.x, dy = y - L.y, dz = z - L.z;
  double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Right is facing x up; with the default facing (into the screen, up being -y) it is +x.
  double rx = L.ly * L.uz - L.lz * L.uy, ry = L.lz * L.ux - L.lx * L.uz, rz = L.lx * L.uy - L.ly * L.ux;
  double rl = std::sqrt(rx * rx + ry * ry + rz * rz);
  // Facing and up are parallel or zero, so their cross product has no direction; +x is used as
  // right to avoid dividing by zero.
  if (rl < 1e-12) rx = 1, ry = 0, rz = 0, rl = 1;
  // The cosine of the angle between the source and the right-hand axis: -1 is hard left, 1 hard
  // right. A source on top of the listener has no direction and sits in the centre.
  double pan = dist > 1e-9 ? std::clamp((dx * rx + dy * ry + dz * rz) / (rl * dist), -1.0, 1.0) : 0.0;
  // The cosines are worked out again just when the pan has moved. The cached pair depends on pan
  // alone, so it stays valid even when the voice slot is reused by another sound.
  if (pan != v.pan) {
    v.pan = pan;
    // The near side stays at 1 while the far side fades. Pan 0.5 gives left cos(45 degrees) = 0.71
    // and right 1; pan 1 gives left 0 and right 1.
    v.pan_l = static_cast<float>(std::cos(std::max(0.0, pan) * kHalfPi));
    v.pan_r = static_cast<float>(std::cos(std::max(0.0, -pan) * kHalfPi));
  }
  pl = v.pan_l;
  pr = v.pan_r;
  fall = falloff_gain(m.falloff_model, dist, ref, max, factor);
}

// Multiplies the gains of the voice, its asset, its group and its emitter at clock time t.
// Distance and pan are applied by mix_block; a negative product becomes silence rather than
// inverted sound.
double voice_gain_at(Mixer& m, const Voice& v, const SoundAsset& a, double t) {
  const Fade* group = group_fade(m, a.group);
  double g = v.gain.at(t) * a.gain.at(t) * (group ? group->at(t) : 1.0);
  if (v.emitter >= 0) g *= m.emitters[v.emitter].gain;
  return std::max(0.0, g);
}

// Converts the asset's times in seconds to source frames. A loop end of 0, or one past the sound,
// becomes the sound's end; a loop start at or past the loop end falls back to 0. With length 2 s,
// rate 48000 and loop start 3 s, len and le are 96000 and ls is 0.
void loop_region(const SoundAsset& a, const Voice& v, double& len, double& ls, double& le) {
  len = a.length * v.rate;
  le = a.loop_end > 0 ? std::min(a.loop_end * v.rate, len) : len;
  ls = std::clamp(a.loop_start * v.rate, 0.0, le);
  if (ls >= le) ls = 0;
}

// After the position moved: jump back at the loop end, or end. False when the voice ended.
bool settle_position(Voice& v, const SoundAsset& a) {
  double len, ls, le;
  loop_region(a, v, len, ls, le);
  if (v.loop && le > ls) {
    // fmod carries over the overshoot, even across several loops. With a loop of 100 to 400,
    // position 1050 is 650 past the end, 650 mod 300 is 50, so play goes on at 150.
    if (v.pos >= le) v.pos = ls + std::fmod(v.pos - le, le - ls);
    return true;
  }
  if (v.pos >= len) {
    v.state = VoiceState::Ended;
    v.reason = StopReason::Ended;
    return false;
  }
  return true;
}

// Gives the voice a window of silence that begins at idx, so render_voice can go on without
// knowing that there is no data.
void fill_zero_window(Voice& v, int64_t idx) {
  std::fill(v.window.begin(), v.window.end(), int16_t{0});
  v.win = v.window.data();
  v.win_start = idx;
  v.win_end = idx + kWindowFrames;
}

// Makes the window hold frames idx and idx + 1.
void refill(Voice& v, int64_t idx) {
  // Three cases: synthesised sound is rendered from idx, a decodable stream is read either onwards
  // or from a new place, and anything else gets zeros.
  int ch = v.channels;
  if (v.source == SourceKind::Synth) {
    synth_render(v.synth, idx, kWindowFrames, v.window.data());
    v.win = v.window.data();
    v.win_start = idx;
    v.win_end = idx + kWindowFrames;
    return;
  }
  // Interpolation needs frame idx + 1 as well, so the stream counts as finished one frame before
  // vorbis_end.
  if (v.source != SourceKind::Vorbis || !v.vorbis || idx + 1 >= v.vorbis_end) {
    fill_zero_window(v, idx);
    return;
  }
  int16_t* w = v.window.data();
  int got;
  // render_voice asks for more while standing on the window's last frame, because that frame's
  // right-hand neighbour is missing. Any other idx is a jump, from a loop, a seek or a silent
  // stretch that was skipped, and reads a whole new window.
  if (idx == v.win_end - 1 && v.win_end > v.win_start) {
    // Playing on: keep the last frame and decode what follows it.
    std::memmove(w, w + (idx - v.win_start) * ch, sizeof(int16_t) * ch);
    // Starts at win_end, right after the kept frame, and writes one frame further in; the window
    // then holds 1 + got frames, which the increment below accounts for.
    got = v.vorbis->read(v.win_end, w + ch, kWindowFrames - 1, ch);
    v.win_start = idx;
    v.win_end = idx + 1 + got;
    got += 1;
  } else {
    got = v.vorbis->read(idx, w, kWindowFrames, ch);
    v.win_start = idx;
    v.win_end = idx + got;
  }
  v.win = w;
  if (got < 2) {
    // Past the decodable data: silence from here until the sound's length runs out or it seeks back.
    v.vorbis_end = std::min(v.vorbis_end, v.win_end);
    fill_zero_window(v, idx);
  }
}

// Adds n frames of the voice into an interleaved stereo buffer with gains ramping from (l0, r0) to
// (l1, r1). False when the voice ended.
bool render_voice(Voice& v, const SoundAsset& a, float* buf, int n, float l0, float r0, float l1, float r1,
                  double step) {
  // The voice is rendered in runs. Each run stays within one window and before the end or loop
  // point, so the inner loops need no bounds checks. n must not exceed kBlock, the size of the
  // scratch buffers.
  double len, ls, le;
  loop_region(a, v, len, ls, le);
  const bool looping = v.loop && le > ls;
  const double end = looping ? le : len;
  const float dl = (l1 - l0) / n, dr = (r1 - r0) / n;
  float gl = l0, gr = r0;
  constexpr float kScale = 1.0f / 32768.0f;
  int i = 0;
  while (i < n) {
    if (v.pos >= end) {
      if (!looping) {
        v.state = VoiceState::Ended;
        v.reason = StopReason::Ended;
        return false;
      }
      v.pos = ls + std::fmod(v.pos - le, le - ls);
    }
    int64_t idx = static_cast<int64_t>(v.pos);
    // Both neighbours of the position must be in the window, as the resampling reads frames idx
    // and idx + 1.
    if (idx < v.win_start || idx + 1 >= v.win_end) {
      // A decoded sound's window is the entire sound, so there is nothing to refill from: leaving
      // it ends the voice.
      if (v.source == SourceKind::Pcm) {
        v.state = VoiceState::Ended;
        v.reason = StopReason::Ended;
        return false;
      }
      refill(v, idx);
    }
    double limit = std::min(static_cast<double>(v.win_end - 1), end);
    // Counts the output frames whose positions lie before the limit. At position 2046 with limit
    // 2047 and step 0.5 that is 2: 2046 and 2046.5. The small subtraction stops rounding error
    // from adding a frame.
    int cnt = static_cast<int>(std::ceil((limit - v.pos) / step - 1e-7));
    // At least one frame, so the loop makes progress; at most what is left of the request, so x
    // and buf are not overrun.
    cnt = std::clamp(cnt, 1, n - i);
    // Resample into a scratch buffer with a 32.32 fixed-point position, then add it in with the gain
    // ramp: two tight loops the compiler can keep in registers.
    const int16_t* w = v.win;
    double rel = v.pos - static_cast<double>(v.win_start);
    // The upper 32 bits are the frame index within the window, the lower 32 the fraction. A rel of
    // 10.5 gives index 10 and fraction 0x80000000.
    uint64_t fp = static_cast<uint64_t>(rel * 4294967296.0);
    // Both rounded down, so a read never lands past the frame the exact position is on.
    const uint64_t fstep = static_cast<uint64_t>(step * 4294967296.0);
    constexpr float kFrac = 1.0f / 4294967296.0f;
    float* o = buf + 2 * i;
    if (v.channels == 1) {
      float x[kBlock];
      // Holds when the step is exactly half a frame and the position lies on a whole or half
      // frame; interpolation is then either a copy or a plain average.
      if (fstep == (uint64_t{1} << 31) && (fp & 0x7FFFFFFFu) == 0) {
        // Half-rate placeholders at pitch 1, the usual case: every other frame lies half way.
        const int16_t* s = w + (fp >> 32);
        int k = 0;
        // Starting on a half frame: the midpoint is written first, then s moves on so that the
        // loop begins on a whole frame.
        if (fp & 0x80000000u) x[k++] = (s[0] + s[1]) * (0.5f * kScale), ++s;
        for (; k + 1 < cnt; k += 2, ++s) {
          x[k] = s[0] * kScale;
          x[k + 1] = (s[0] + s[1]) * (0.5f * kScale);
        }
        if (k < cnt) x[k] = s[0] * kScale;
      } else {
        int k = 0;
#ifdef NG_HAVE_SSE
        // Four frames at a time: each frame's two neighbouring samples come in one 32-bit load.
        const __m128 vscale = _mm_set1_ps(kScale), vfrac = _mm_set1_ps(1.0f / 16777216.0f);
        for (; k + 4 <= cnt; k += 4) {
          uint64_t f0 = fp, f1 = fp + fstep, f2 = fp + 2 * fstep, f3 = fp + 3 * fstep;
          fp += 4 * fstep;
          int32_t q0, q1, q2, q3;
          // Reads w[i] and w[i + 1] together. On x86 the first sample lands in the low 16 bits and
          // the second in the high 16. memcpy allows the unaligned address.
          std::memcpy(&q0, w + (f0 >> 32), 4);
          std::memcpy(&q1, w + (f1 >> 32), 4);
          std::memcpy(&q2, w + (f2 >> 32), 4);
          std::memcpy(&q3, w + (f3 >> 32), 4);
          __m128i pairs = _mm_setr_epi32(q0, q1, q2, q3);
          // Shifting left and then arithmetically right sign-extends the low sample; the line
          // below does the same for the high one with a single shift.
          __m128 a = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_slli_epi32(pairs, 16), 16));
          __m128 b = _mm_cvtepi32_ps(_mm_srai_epi32(pairs, 16));
          // Keeps the top 24 bits of the fraction. They fit a float exactly and leave the sign bit
          // clear for the signed conversion; vfrac is 2^-24 to match.
          __m128i fr = _mm_setr_epi32(static_cast<int32_t>(static_cast<uint32_t>(f0) >> 8),
                                      static_cast<int32_t>(static_cast<uint32_t>(f1) >> 8),
                                      static_cast<int32_t>(static_cast<uint32_t>(f2) >> 8),
                                      static_cast<int32_t>(static_cast<uint32_t>(f3) >> 8));
          __m128 f = _mm_mul_ps(_mm_cvtepi32_ps(fr), vfrac);
          __m128 y = _mm_mul_ps(_mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), f)), vscale);
          _mm_storeu_ps(x + k, y);
        }
#endif
        // Finishes the one to three frames left by the vector loop, or does them all without SSE;
        // fp is already where that loop stopped.
        for (; k < cnt; ++k) {
          const int16_t* s = w + (fp >> 32);
          float f = static_cast<float>(static_cast<uint32_t>(fp)) * kFrac;
          x[k] = (s[0] + (s[1] - s[0]) * f) * kScale;
          fp += fstep;
        }
      }
      for (int k = 0; k < cnt; ++k) {
        o[2 * k] += x[k] * (gl + dl * k);
        o[2 * k + 1] += x[k] * (gr + dr * k);
      }
    } else {
      // Stereo frames are interleaved, so a sample's neighbour on the same side is two entries on:
      // s[0] with s[2], s[1] with s[3].
      float x[2 * kBlock];
      for (int k = 0; k < cnt; ++k) {
        const int16_t* s = w + 2 * (fp >> 32);
        float f = static_cast<float>(static_cast<uint32_t>(fp)) * kFrac;
        x[2 * k] = (s[0] + (s[2] - s[0]) * f) * kScale;
        x[2 * k + 1] = (s[1] + (s[3] - s[1]) * f) * kScale;
        fp += fstep;
      }
      for (int k = 0; k < cnt; ++k) {
        o[2 * k] += x[2 * k] * (gl + dl * k);
        o[2 * k + 1] += x[2 * k + 1] * (gr + dr * k);
      }
    }
    // The ramp spans the entire request, so the next run has to pick up the gains where this one
    // leaves them.
    gl += dl * cnt;
    gr += dr * cnt;
    // The position advances in double precision with the unrounded step. Each run derives fp from
    // it anew, so the rounding of fstep does not build up from run to run.
    double pos = v.pos + step * cnt;
    v.pos = pos;
    i += cnt;
  }
  return true;
}

float peak(const float* buf, int n) {
  float p = 0;
  for (int i = 0; i < 2 * n; ++i) p = std::max(p, std::fabs(buf[i]));
  return p;
}

// Effects run in slot order, each on the output of the one before. Parameters are read through the
// shared block each time, so a change to them is heard from the next block mixed.
void run_chain(Bus& b, float* buf, int n) {
  if (b.bypass) return;
  for (EffectSlot& s : b.slots)
    if (s.effect && s.dsp) s.dsp->process(s.effect->p, buf, n);
}

bool chain_has_tail(const Bus& b) {
  for (const EffectSlot& s : b.slots)
    if (s.dsp && s.dsp->has_tail()) return true;
  return false;
}

}  // namespace

// Windows are sized for stereo, and a mono voice uses the first half. The main bus is made here
// because mix_block and voice_bus count on its entry being there.
Mixer::Mixer() {
  for (Voice& v : voices) v.window.assign(static_cast<size_t>(kWindowFrames) * 2, 0);
  buses.emplace_back();
}

// Ids below kAudioHandleBase are assets, not voices. A voice that has ended but is not yet reaped
// is no longer found.
Voice* voice_by_handle(Mixer& m, SoundId handle) {
  if (handle < kAudioHandleBase) return nullptr;
  for (Voice& v : used_voices(m))
    if (v.state == VoiceState::Playing && v.handle == handle) return &v;
  return nullptr;
}

int emitter_slot(AudioEmitter id) {
  return id >= 0 ? id % kMaxEmitters : -1;
}

// An id packs generation and slot as gen * kMaxEmitters + slot. Id 12293 is slot 5 of generation
// 3; once that slot carries another generation, the old id yields null.
Emitter* emitter_by_id(Mixer& m, AudioEmitter id) {
  if (id < 0) return nullptr;
  Emitter& e = m.emitters[emitter_slot(id)];
  return e.live && e.gen == static_cast<uint32_t>(id / kMaxEmitters) ? &e : nullptr;
}

Bus* bus_at(Mixer& m, AudioBus id) {
  if (id < 0 || id >= static_cast<int>(m.buses.size())) return nullptr;
  return m.buses[id].live ? &m.buses[id] : nullptr;
}

TraceRecord make_trace(Mixer& m, const Voice& v, bool start) {
  return make_trace(m, v, start ? TraceKind::Start : TraceKind::Stop);
}

// Gain and pitch are the voice's own, without the asset, group or emitter factors. The emitter id
// is rebuilt from its slot, so the record has to be made while v.emitter is still set.
TraceRecord make_trace(Mixer& m, const Voice& v, TraceKind kind) {
  const bool start = kind == TraceKind::Start;
  TraceRecord r;
  r.start = start;
  r.kind = kind;
  r.tick = m.ticks;
  r.handle = v.handle;
  r.asset = v.asset;
  if (const SoundAsset* a = asset_at(m, v.asset)) r.name = a->name;
  r.priority = v.priority;
  r.gain = v.gain.at(m.now);
  r.pitch = v.pitch;
  r.bus = voice_bus(m, v);
  r.emitter =
      v.emitter >= 0 ? static_cast<AudioEmitter>(m.emitters[v.emitter].gen) * kMaxEmitters + v.emitter : -1;
  if (const Bus* b = bus_at(m, r.bus))
    for (int s = 0; s < kAudioEffectSlots; ++s)
      if (b->slots[s].effect) r.effects.push_back(TraceEffect{s, b->slots[s].effect->p});
  r.reason = kind == TraceKind::Stop ? v.reason : StopReason::None;
  return r;
}

// Keeps the latest kTraceKeep records and drops the oldest to make room.
void trace_push(Mixer& m, TraceRecord r) {
  if (m.trace.size() >= kTraceKeep) m.trace.pop_front();
  m.trace.push_back(std::move(r));
}

// A voice that had already ended by itself keeps Ended as its reason, whatever the caller passes.
// The record comes first, since the lines after it clear what it reads. The window's memory stays
// with the slot for the next sound.
void stop_voice(Mixer& m, Voice& v, StopReason reason) {
  if (v.state == VoiceState::Free) return;
  v.reason = v.state == VoiceState::Ended ? StopReason::Ended : reason;
  trace_push(m, make_trace(m, v, false));
  v.state = VoiceState::Free;
  v.pcm.reset();
  v.vorbis.reset();
  v.win = nullptr;
  v.win_start = v.win_end = 0;
  v.emitter = -1;
}

// mix_block just marks voices as ended; releasing their data and recording the stop happens here,
// called from tick_clock and start_voice.
void reap_voices(Mixer& m) {
  for (Voice& v : used_voices(m))
    if (v.state == VoiceState::Ended) stop_voice(m, v, StopReason::Ended);
}

// Returns the new handle, or -1 when the asset is unknown or there is no room. The asset should be
// resolved beforehand: its source is taken as it stands, and an unresolved one is Silent. When
// given, at points to six doubles: x, y, z, ref, max, factor.
SoundId start_voice(Mixer& m, int asset, double priority, bool loop, double gain, double offset, double pitch,
                    int emitter, const double* at) {
  SoundAsset* a = asset_at(m, asset);
  if (!a) return -1;
  // Done first so that finished voices do not hold slots the new one could use.
  reap_voices(m);
  int playing = 0;
  Voice* victim = nullptr;
  for (Voice& v : m.voices) {
    if (v.state != VoiceState::Playing) continue;
    ++playing;
    // The victim is the voice of lowest priority and, among equals, the oldest. Paused voices
    // count and can be taken too.
    if (!victim || v.priority < victim->priority ||
        (v.priority == victim->priority && v.serial < victim->serial))
      victim = &v;
  }
  if (playing >= m.voice_cap) {
    // An equal priority is enough to steal. With the cap full and the lowest at 5, a request of 5
    // replaces the oldest such voice and a request of 4 is refused.
    if (!victim || priority < victim->priority) return -1;
    stop_voice(m, *victim, StopReason::Stolen);
  }
  Voice* slot = nullptr;
  for (Voice& v : m.voices)
    if (v.state == VoiceState::Free) {
      slot = &v;
      break;
    }
  if (!slot) return -1;
  // Must cover the slot before the next walk of used_voices, or the voice would be missed by
  // handle lookup, ticking and reaping.
  m.voices_reached = std::max(m.voices_reached, static_cast<size_t>(slot - m.voices.data()) + 1);
  Voice& v = *slot;
  v.state = VoiceState::Playing;
  v.asset = asset;
  v.serial = m.next_serial++;
  // The remainder keeps the handle at or above the base and within a positive 32-bit int; the
  // serial itself keeps growing and decides age.
  v.handle = kAudioHandleBase + static_cast<SoundId>(v.serial % (0x7FFFFFFF - kAudioHandleBase));
  v.priority = priority;
  v.loop = loop;
  v.paused = false;
  v.gain = Fade{};
  // A zero duration makes the gain hold from the first frame on.
  v.gain.set(m.now, gain, 0);
  v.pitch = pitch;
  v.emitter = emitter;
  v.positioned = at != nullptr;
  if (at) {
    v.x = at[0], v.y = at[1], v.z = at[2], v.ref = at[3], v.max = at[4], v.factor = at[5];
  }
  v.reason = StopReason::None;
  // Tells mix_block to ignore last_l and last_r, which still belong to the slot's previous sound.
  v.fresh = true;
  v.vorbis_end = INT64_MAX;
  v.source = a->source;
  v.rate = a->rate;
  v.channels = a->channels;
  v.win_start = v.win_end = 0;
  v.win = nullptr;
  if (v.source == SourceKind::Pcm) {
    if (a->pcm) {
      v.pcm = a->pcm;
      v.win = v.pcm->data.data();
      // The extra frame lets the last real frame be interpolated; the data must therefore hold one
      // frame beyond pcm->frames.
      v.win_end = v.pcm->frames + 1;
    } else {
      // Without samples the voice still runs for the asset's length, heard as silence.
      v.source = SourceKind::Silent;
    }
  } else if (v.source == SourceKind::Synth) {
    v.synth = a->synth;
  } else if (v.source == SourceKind::Vorbis) {
    v.vorbis = VorbisStream::open(a->ogg);
    if (!v.vorbis) v.source = SourceKind::Silent;
  }
  // An offset of 0 or less means none was asked for, so the asset's own start offset applies.
  double start = offset > 0 ? offset : a->start_offset;
  v.pos = std::clamp(start * v.rate, 0.0, a->length * v.rate);
  trace_push(m, make_trace(m, v, true));
  return v.handle;
}

// Without a device this moves both the positions and the clock; with one, mix_block does that and
// just the tick count and the reaping are left here.
void tick_clock(Mixer& m) {
  ++m.ticks;
  if (!m.device) {
    // One walk of the table notes whether any voice has ended, so that the reaping walk is left out on
    // the many ticks where none has.
    bool any_ended = false;
    for (Voice& v : used_voices(m)) {
      if (v.state == VoiceState::Playing && !v.paused) {
        SoundAsset* a = asset_at(m, v.asset);
        if (!a) {
          v.state = VoiceState::Ended;
        } else {
          // At pitch 1 and a rate of 48000, one tick moves 800 source frames.
          v.pos += total_pitch(m, v, *a) * v.rate * kTickSeconds;
          settle_position(v, *a);
        }
      }
      any_ended = any_ended || v.state == VoiceState::Ended;
    }
    m.now += kTickSeconds;
    if (!any_ended) return;
  }
  reap_voices(m);
}

// The order matters: clear the bus buffers, add the voices, run each other bus through its effects
// into main, then the main chain into out. The clock moves last because the fades are read
// relative to t0.
void mix_block(Mixer& m, float* out, int n) {
#ifdef NG_HAVE_SSE
  // Reverb tails decay into denormals, which are very slow on x86.
  unsigned saved_csr = _mm_getcsr();
  // Sets flush-to-zero and denormals-are-zero. The register belongs to the calling thread, so the
  // caller's value is put back at the end.
  _mm_setcsr(saved_csr | 0x8040);
#endif
  const double t0 = m.now, t1 = m.now + static_cast<double>(n) / kMixRate;
  for (Bus& b : m.buses) {
    if (!b.live) continue;
    std::fill(b.buf.begin(), b.buf.begin() + 2 * n, 0.0f);
    b.fed = false;
  }
  for (Voice& v : m.voices) {
    if (v.state != VoiceState::Playing || v.paused) continue;
    SoundAsset* a = asset_at(m, v.asset);
    if (!a) {
      v.state = VoiceState::Ended;
      continue;
    }
    Bus& bus = m.buses[voice_bus(m, v)];
    float pl, pr;
    double fall;
    spatial(m, v, pl, pr, fall);
    const double step = total_pitch(m, v, *a) * v.rate / kMixRate;
    // A fade that ends inside the block splits it there, so the gain lands on its target exactly.
    int cut = n;
    const Fade* fades[] = {&v.gain, &a->gain, group_fade(m, a->group)};
    for (const Fade* f : fades) {
      if (!f) continue;
      double end = f->t0 + f->dur;
      // Only an end strictly inside the block matters. One at 100.3 frames gives a cut of 101 and
      // segments 0 to 101 and 101 to 256. With several, the earliest wins.
      if (f->dur > 0 && end > t0 && end < t1)
        cut = std::min(cut, static_cast<int>(std::ceil((end - t0) * kMixRate - 1e-9)));
    }
    for (int from = 0; from < n && v.state == VoiceState::Playing;) {
      int to = from < cut ? std::max(cut, from + 1) : n;
      double ta = t0 + static_cast<double>(from) / kMixRate, tb = t0 + static_cast<double>(to) / kMixRate;
      double ga = voice_gain_at(m, v, *a, ta) * fall, gb = voice_gain_at(m, v, *a, tb) * fall;
      float l1 = static_cast<float>(gb * pl), r1 = static_cast<float>(gb * pr);
      // The first segment ramps from where the last block ended, so a sudden change of gain, pan
      // or distance is spread over the segment rather than clicking.
      float l0 = v.fresh || from > 0 ? static_cast<float>(ga * pl) : v.last_l;
      float r0 = v.fresh || from > 0 ? static_cast<float>(ga * pr) : v.last_r;
      v.last_l = l1;
      v.last_r = r1;
      v.fresh = false;
      int len = to - from;
      // Nothing would be heard, so the position advances without decoding or resampling; the voice
      // stays in time and may still end or loop.
      if (v.source == SourceKind::Silent || (l0 == 0 && r0 == 0 && l1 == 0 && r1 == 0)) {
        v.pos += step * len;
        settle_position(v, *a);
      } else {
        render_voice(v, *a, bus.buf.data() + 2 * from, len, l0, r0, l1, r1, step);
        bus.fed = true;
      }
      from = to;
    }
  }
  float* main = m.buses[audio_bus_main].buf.data();
  for (size_t i = 1; i < m.buses.size(); ++i) {
    Bus& b = m.buses[i];
    // A bus that no voice fed is still run while ringing: its cleared buffer pushes silence
    // through the effects and lets the tail out.
    if (!b.live || (!b.fed && !b.ringing)) continue;
    run_chain(b, b.buf.data(), n);
    if (chain_has_tail(b) && !b.bypass) {
      if (b.fed) {
        b.ringing = true;
      } else if (peak(b.buf.data(), n) < 1e-6f) {
        // The tail has died away: clear it so the bus can rest until something plays on it.
        b.ringing = false;
        for (EffectSlot& s : b.slots)
          if (s.dsp) s.dsp->reset();
      }
    } else {
      b.ringing = false;
    }
    // Bus gain comes after the effects, so turning a bus down quietens its tail too.
    const float g = static_cast<float>(b.gain);
    for (int k = 0; k < 2 * n; ++k) main[k] += b.buf[k] * g;
  }
  Bus& mb = m.buses[audio_bus_main];
  run_chain(mb, main, n);
  const float g = static_cast<float>(m.master * mb.gain);
  // Overwrites out rather than adding to it, and cuts off hard whatever exceeds full scale.
  for (int k = 0; k < 2 * n; ++k) out[k] = std::clamp(main[k] * g, -1.0f, 1.0f);
  m.now = t1;
#ifdef NG_HAVE_SSE
  _mm_setcsr(saved_csr);
#endif
}

}  // namespace rt::audio
