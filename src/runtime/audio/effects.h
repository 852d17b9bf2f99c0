// The DSP behind bus effect slots: a Freeverb-style reverb, gain, bitcrusher and a two-pole low-pass.
// Each slot keeps its own state (delay lines, filter memory), made when an effect is put in the slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/audio/audio.h"

namespace rt::audio {

class EffectDsp {
 public:
  explicit EffectDsp(AudioEffectType type);
  AudioEffectType type() const { return type_; }
  // Clears every delay line and filter memory (silence in, silence out from now on).
  void reset();
  // Processes n frames of interleaved stereo in place.
  void process(const AudioEffectParams& p, float* buf, int n);
  // Whether the effect keeps sounding for a while after its input stops.
  bool has_tail() const { return type_ == AudioEffectType::Reverb || type_ == AudioEffectType::LowPass; }

  // A delay line of the reverb.
  struct Line {
    std::vector<float> buf;
    int pos = 0;
    float store = 0;
  };

 private:
  void reverb(const AudioEffectParams& p, float* buf, int n);
  void bitcrush(const AudioEffectParams& p, float* buf, int n);
  void lowpass(const AudioEffectParams& p, float* buf, int n);

  AudioEffectType type_;
  // Reverb: eight parallel combs on the mono sum, then four allpasses per side, run at half the mix
  // rate (a room's tail has little above 12 kHz, and it halves the cost).
  static constexpr int kCombs = 8, kAllpasses = 4;
  std::array<Line, kCombs> comb_;
  std::array<std::array<Line, kAllpasses>, 2> ap_;
  std::array<float, 2> last_{};  // the previous half-rate output per side, for the upsampling
  // Low-pass: biquad coefficients for the parameters they were made from, and two memories per side.
  double lp_cutoff_ = -1, lp_q_ = -1;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  std::array<float, 2> z1_{}, z2_{};
  // Bitcrusher: the held sample per side and the frames left to hold it.
  std::array<float, 2> held_{};
  double hold_left_ = 0;
};

}  // namespace rt::audio
