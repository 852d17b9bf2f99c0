// Effect DSP at the mix rate.
#include "runtime/audio/effects.h"

#include <algorithm>
#include <cmath>

namespace rt::audio {

namespace {

// Freeverb's tunings, scaled from 44.1 kHz to the mix rate.
constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kFixedGain = 0.015f, kScaleWet = 3.0f;
constexpr float kAllpassFeedback = 0.5f;

int scaled(int samples) { return static_cast<int>(samples * (kMixRate / 44100.0) + 0.5); }

}  // namespace

EffectDsp::EffectDsp(AudioEffectType type) : type_(type) {
  if (type_ == AudioEffectType::Reverb) {
    for (int c = 0; c < kCombs; ++c) comb_[c].assign(scaled(kCombTuning[c]), 0.0f);
    for (int side = 0; side < 2; ++side)
      for (int a = 0; a < kAllpasses; ++a) ap_[side][a].assign(scaled(kAllpassTuning[a] + side * kStereoSpread), 0.0f);
  }
}

void EffectDsp::reset() {
  for (auto& c : comb_) std::fill(c.begin(), c.end(), 0.0f);
  for (auto& side : ap_)
    for (auto& a : side) std::fill(a.begin(), a.end(), 0.0f);
  comb_store_.fill(0);
  z1_.fill(0);
  z2_.fill(0);
  held_.fill(0);
  hold_left_ = 0;
}

void EffectDsp::process(const AudioEffectParams& p, float* buf, int n) {
  if (p.bypass) return;
  switch (type_) {
    case AudioEffectType::Reverb: reverb(p, buf, n); break;
    case AudioEffectType::Gain: {
      float g = static_cast<float>(p.gain);
      for (int i = 0; i < 2 * n; ++i) buf[i] *= g;
      break;
    }
    case AudioEffectType::Bitcrusher: bitcrush(p, buf, n); break;
    case AudioEffectType::LowPass: lowpass(p, buf, n); break;
    case AudioEffectType::None: break;
  }
}

void EffectDsp::reverb(const AudioEffectParams& p, float* buf, int n) {
  const float room = 0.7f + 0.28f * static_cast<float>(std::clamp(p.size, 0.0, 1.0));
  const float damp1 = 0.4f * static_cast<float>(std::clamp(p.damp, 0.0, 1.0));
  const float damp2 = 1.0f - damp1;
  const float mix = static_cast<float>(std::clamp(p.mix, 0.0, 1.0));
  const float wet = mix * kScaleWet, dry = 1.0f - mix;

  float* cb[kCombs];
  int clen[kCombs], cpos[kCombs];
  float store[kCombs];
  for (int c = 0; c < kCombs; ++c) {
    cb[c] = comb_[c].data();
    clen[c] = static_cast<int>(comb_[c].size());
    cpos[c] = comb_pos_[c];
    store[c] = comb_store_[c];
  }
  for (int i = 0; i < n; ++i) {
    float l = buf[2 * i], r = buf[2 * i + 1];
    float in = (l + r) * kFixedGain;
    float acc = 0;
    // The combs are independent, so their feedback chains overlap in the pipeline.
    for (int c = 0; c < kCombs; ++c) {
      float y = cb[c][cpos[c]];
      store[c] = y * damp2 + store[c] * damp1;
      cb[c][cpos[c]] = in + store[c] * room;
      if (++cpos[c] == clen[c]) cpos[c] = 0;
      acc += y;
    }
    float out[2] = {acc, acc};
    for (int side = 0; side < 2; ++side) {
      for (int a = 0; a < kAllpasses; ++a) {
        std::vector<float>& ab = ap_[side][a];
        int& pos = ap_pos_[side][a];
        float bo = ab[pos];
        ab[pos] = out[side] + bo * kAllpassFeedback;
        out[side] = bo - out[side];
        if (++pos == static_cast<int>(ab.size())) pos = 0;
      }
    }
    buf[2 * i] = l * dry + out[0] * wet;
    buf[2 * i + 1] = r * dry + out[1] * wet;
  }
  for (int c = 0; c < kCombs; ++c) {
    comb_pos_[c] = cpos[c];
    comb_store_[c] = store[c];
  }
}

void EffectDsp::bitcrush(const AudioEffectParams& p, float* buf, int n) {
  const double hold = std::max(1.0, p.factor);
  const double bits = std::clamp(p.resolution, 1.0, 24.0);
  const float levels = static_cast<float>(std::pow(2.0, bits - 1));
  const float gain = static_cast<float>(p.gain);
  const float mix = static_cast<float>(std::clamp(p.mix, 0.0, 1.0));
  for (int i = 0; i < n; ++i) {
    if (hold_left_ <= 0) {
      for (int side = 0; side < 2; ++side) {
        float x = std::clamp(buf[2 * i + side] * gain, -1.0f, 1.0f);
        held_[side] = std::round(x * levels) / levels;
      }
      hold_left_ += hold;
    }
    hold_left_ -= 1;
    for (int side = 0; side < 2; ++side) buf[2 * i + side] = buf[2 * i + side] * (1 - mix) + held_[side] * mix;
  }
}

void EffectDsp::lowpass(const AudioEffectParams& p, float* buf, int n) {
  if (p.cutoff != lp_cutoff_ || p.q != lp_q_) {
    lp_cutoff_ = p.cutoff;
    lp_q_ = p.q;
    double fc = std::clamp(p.cutoff, 10.0, 0.45 * kMixRate);
    double q = std::max(0.05, p.q);
    double w0 = 2 * 3.14159265358979323846 * fc / kMixRate;
    double cw = std::cos(w0), alpha = std::sin(w0) / (2 * q);
    double a0 = 1 + alpha;
    b0_ = static_cast<float>((1 - cw) / 2 / a0);
    b1_ = static_cast<float>((1 - cw) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2 * cw / a0);
    a2_ = static_cast<float>((1 - alpha) / a0);
  }
  for (int side = 0; side < 2; ++side) {
    float z1 = z1_[side], z2 = z2_[side];
    for (int i = 0; i < n; ++i) {
      float x = buf[2 * i + side];
      float y = b0_ * x + z1;
      z1 = b1_ * x - a1_ * y + z2;
      z2 = b2_ * x - a2_ * y;
      buf[2 * i + side] = y;
    }
    z1_[side] = z1;
    z2_[side] = z2;
  }
}

}  // namespace rt::audio
