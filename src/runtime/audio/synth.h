// Placeholder sounds for assets without a real file: tones and noise bursts for effects, a looping tune
// for music, a babble for voice clips. Every sample is a function of its frame number alone, so a long
// placeholder can be made piece by piece wherever a sound seeks to.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/audio/audio.h"

namespace rt::audio {

using SynthKind = AudioPlaceholder;

struct SynthParams {
  SynthKind kind = SynthKind::Tone;
  uint32_t seed = 0;  // from the sound's name: each sound sounds different
  double freq = 0;    // tone pitch or noise brightness in Hz; 0 picks one from the seed
  double length = 1;  // seconds
  bool flat = false;  // constant loudness instead of a decaying hit
};

constexpr int kSynthRate = 24000;

uint32_t name_seed(const std::string& name);
// Parses a manifest kind ("tone", "noise", "tune", "babble", "silent"); false when unknown.
bool parse_synth_kind(const std::string& text, SynthKind& out);
// Writes frames [first, first + n) of the placeholder as 16-bit mono at kSynthRate.
void synth_render(const SynthParams& p, int64_t first, int n, int16_t* out);

}  // namespace rt::audio
