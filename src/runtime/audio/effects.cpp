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

constexpr int kHalfRate = kMixRate / 2;
int scaled(int samples) {
  return static_cast<int>(samples * (kHalfRate / 44100.0) + 0.5);
}

// Four combs at a time: their feedback chains overlap in the pipeline, and the loop still fits in the
// registers.
void comb_quad(EffectDsp::Line* c, const float* in, float* acc, int n, float damp1, float damp2, float room) {
  // acc is added to, not overwritten, so the caller clears it first. The four buffers must not be
  // empty: seg would be 0 and the loop would never advance.
  int i = 0;
  while (i < n) {
    int seg = n - i;
    // The run ends at the nearest wrap among the four lines, so the inner loop needs no wrap test.
    // With 300, 120, 500 and 90 samples left and 256 wanted, seg is 90.
    for (int q = 0; q < 4; ++q) seg = std::min(seg, static_cast<int>(c[q].buf.size()) - c[q].pos);
    float* __restrict p0 = c[0].buf.data() + c[0].pos;
    float* __restrict p1 = c[1].buf.data() + c[1].pos;
    float* __restrict p2 = c[2].buf.data() + c[2].pos;
    float* __restrict p3 = c[3].buf.data() + c[3].pos;
    float s0 = c[0].store, s1 = c[1].store, s2 = c[2].store, s3 = c[3].store;
    for (int k = 0; k < seg; ++k) {
      float y0 = p0[k], y1 = p1[k], y2 = p2[k], y3 = p3[k];
      // The old sample is read before its cell is overwritten, which makes the delay exactly one
      // buffer length. The two damping weights sum to 1, so highs fade faster while the loop gain
      // at low frequencies is unchanged.
      s0 = y0 * damp2 + s0 * damp1;
      s1 = y1 * damp2 + s1 * damp1;
      s2 = y2 * damp2 + s2 * damp1;
      s3 = y3 * damp2 + s3 * damp1;
      float x = in[i + k];
      p0[k] = x + s0 * room;
      p1[k] = x + s1 * room;
      p2[k] = x + s2 * room;
      p3[k] = x + s3 * room;
      acc[i + k] += (y0 + y1) + (y2 + y3);
    }
    c[0].store = s0, c[1].store = s1, c[2].store = s2, c[3].store = s3;
    for (int q = 0; q < 4; ++q) {
      c[q].pos += seg;
      if (c[q].pos == static_cast<int>(c[q].buf.size())) c[q].pos = 0;
    }
    i += seg;
  }
}

void allpass(EffectDsp::Line& l, float* io, int n) {
  int i = 0;
  while (i < n) {
    int seg = std::min(n - i, static_cast<int>(l.buf.size()) - l.pos);
    float* __restrict p = l.buf.data() + l.pos;
    for (int k = 0; k < seg; ++k) {
      float bo = p[k], x = io[i + k];
      p[k] = x + bo * kAllpassFeedback;
      io[i + k] = bo - x;
    }
    l.pos += seg;
    if (l.pos == static_cast<int>(l.buf.size())) l.pos = 0;
    i += seg;
  }
}

}  // namespace

EffectDsp::EffectDsp(AudioEffectType type) : type_(type) {
  // Only a reverb allocates lines. Both sides share the combs, so the left and right tails differ
  // only through the allpasses, whose right-hand lengths have the spread added before scaling.
  if (type_ == AudioEffectType::Reverb) {
    for (int c = 0; c < kCombs; ++c) comb_[c].buf.assign(scaled(kCombTuning[c]), 0.0f);
    for (int side = 0; side < 2; ++side)
      for (int a = 0; a < kAllpasses; ++a)
        ap_[side][a].buf.assign(scaled(kAllpassTuning[a] + side * kStereoSpread), 0.0f);
  }
}

// Line positions may stay where they are, since a line full of zeros sounds the same from
// anywhere. The low-pass coefficients stay too, because they depend on the parameters and not on
// the sound played.
void EffectDsp::reset() {
  for (auto& c : comb_) {
    std::fill(c.buf.begin(), c.buf.end(), 0.0f);
    c.store = 0;
  }
  for (auto& side : ap_)
    for (auto& a : side) std::fill(a.buf.begin(), a.buf.end(), 0.0f);
  last_.fill(0);
  z1_.fill(0);
  z2_.fill(0);
  held_.fill(0);
  hold_left_ = 0;
}

void EffectDsp::process(const AudioEffectParams& p, float* buf, int n) {
  // A bypassed effect also leaves its state frozen, so a tail resumes where it stopped once bypass
  // is lifted.
  if (p.bypass) return;
  switch (type_) {
    case AudioEffectType::Reverb:
      reverb(p, buf, n);
      break;
    case AudioEffectType::Gain: {
      float g = static_cast<float>(p.gain);
      for (int i = 0; i < 2 * n; ++i) buf[i] *= g;
      break;
    }
    case AudioEffectType::Bitcrusher:
      bitcrush(p, buf, n);
      break;
    case AudioEffectType::LowPass:
      lowpass(p, buf, n);
      break;
    case AudioEffectType::None:
      break;
  }
}

void EffectDsp::reverb(const AudioEffectParams& p, float* buf, int n) {
  // Feedback runs from 0.7 to 0.98 and so stays below 1, which keeps the combs decaying; size 0.5
  // gives 0.84.
  const float room = 0.7f + 0.28f * static_cast<float>(std::clamp(p.size, 0.0, 1.0));
  const float damp1 = 0.4f * static_cast<float>(std::clamp(p.damp, 0.0, 1.0));
  const float damp2 = 1.0f - damp1;
  const float mix = static_cast<float>(std::clamp(p.mix, 0.0, 1.0));
  const float wet = mix * kScaleWet, dry = 1.0f - mix;
  constexpr int kMaxHalf = 512;
  // Mono sum at half rate (n is at most a mixer block; longer buffers go in pieces). An odd frame at the
  // end of a piece counts as a whole half-rate frame.
  for (int start = 0; start < n; start += 2 * kMaxHalf) {
    const int len = std::min(n - start, 2 * kMaxHalf);
    const int pairs = len / 2, half = (len + 1) / 2;
    float in[kMaxHalf], acc[kMaxHalf], out_l[kMaxHalf + 1], out_r[kMaxHalf + 1];
    float* b = buf + 2 * start;
    const float in_gain = 0.5f * kFixedGain;
    for (int k = 0; k < pairs; ++k)
      in[k] = ((b[4 * k] + b[4 * k + 1]) + (b[4 * k + 2] + b[4 * k + 3])) * in_gain;
    // Only two samples go into this frame instead of four, so it takes twice the gain to match the
    // level of the others. With 5 frames, pairs is 2 and half is 3.
    if (half > pairs) in[pairs] = (b[4 * pairs] + b[4 * pairs + 1]) * kFixedGain;
    std::fill(acc, acc + half, 0.0f);
    for (int c = 0; c < kCombs; c += 4) comb_quad(&comb_[c], in, acc, half, damp1, damp2, room);
    // out_x[0] is the previous piece's last value, so out_x[k + 1] and out_x[k] bracket each new frame.
    out_l[0] = last_[0];
    out_r[0] = last_[1];
    std::copy(acc, acc + half, out_l + 1);
    std::copy(acc, acc + half, out_r + 1);
    for (auto& a : ap_[0]) allpass(a, out_l + 1, half);
    for (auto& a : ap_[1]) allpass(a, out_r + 1, half);
    // Back to the mix rate: the odd frame takes the new value, the even one lies half way.
    const float mid_wet = 0.5f * wet;
    for (int k = 0; k < pairs; ++k) {
      b[4 * k] = b[4 * k] * dry + (out_l[k] + out_l[k + 1]) * mid_wet;
      b[4 * k + 1] = b[4 * k + 1] * dry + (out_r[k] + out_r[k + 1]) * mid_wet;
      b[4 * k + 2] = b[4 * k + 2] * dry + out_l[k + 1] * wet;
      b[4 * k + 3] = b[4 * k + 3] * dry + out_r[k + 1] * wet;
    }
    if (half > pairs) {
      b[4 * pairs] = b[4 * pairs] * dry + (out_l[pairs] + out_l[pairs + 1]) * mid_wet;
      b[4 * pairs + 1] = b[4 * pairs + 1] * dry + (out_r[pairs] + out_r[pairs + 1]) * mid_wet;
    }
    last_[0] = out_l[half];
    last_[1] = out_r[half];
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
        // At 8 bits levels is 128, so 0.3 becomes 38 / 128 = 0.296875; at 1 bit only -1, 0 and 1
        // are left.
        held_[side] = std::round(x * levels) / levels;
      }
      // Adding the hold instead of assigning it carries the fraction over. With a factor of 2.5
      // the samples are held for 3, 2, 3, 2 frames, which averages 2.5.
      hold_left_ += hold;
    }
    hold_left_ -= 1;
    for (int side = 0; side < 2; ++side)
      buf[2 * i + side] = buf[2 * i + side] * (1 - mix) + held_[side] * mix;
  }
}

void EffectDsp::lowpass(const AudioEffectParams& p, float* buf, int n) {
  // The raw parameters are remembered, not the clamped ones, or an out-of-range cutoff would redo
  // this work on each call. The filter memories are kept, so a moving cutoff doesn't restart the
  // filter.
  if (p.cutoff != lp_cutoff_ || p.q != lp_q_) {
    lp_cutoff_ = p.cutoff;
    lp_q_ = p.q;
    // Stopping short of half the mix rate keeps w0 below pi, so alpha stays positive and the
    // filter stable.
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
      // Transposed direct form II: z1 must take the old z2 before z2 is replaced.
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
