// Placeholder synthesis: each kind is a pure function of time built from a sine table and hashed noise.
#include "runtime/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

const std::array<float, kTableSize + 1>& sine_table() {
  static const std::array<float, kTableSize + 1> t = [] {
    std::array<float, kTableSize + 1> a{};
    for (int i = 0; i <= kTableSize; ++i) a[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    return a;
  }();
  return t;
}

// sin(2 pi cycles), from the table.
inline double sine_cycles(double cycles) {
  double f = cycles - std::floor(cycles);
  double x = f * kTableSize;
  int i = static_cast<int>(x);
  double frac = x - i;
  const auto& t = sine_table();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

inline uint32_t hash32(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}
inline double unit(uint32_t h) {
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}  // 0..1
inline double signed_unit(uint32_t h) {
  return unit(h) * 2 - 1;
}  // -1..1

// Decay shaped like exp(-k u) over a note, from a cheap rational form.
inline double decay(double u, double k) {
  return 1.0 / (1.0 + k * u * (1.0 + 0.5 * k * u));
}

// Short fades at both ends so no placeholder starts or stops with a click.
double edge_fade(double t, double length) {
  constexpr double kEdge = 0.004;
  double a = std::min(1.0, t / kEdge);
  double b = std::min(1.0, std::max(0.0, (length - t) / kEdge));
  return std::min(a, b);
}

double envelope(const SynthParams& p, double t) {
  double edge = edge_fade(t, p.length);
  if (p.flat || p.length > 2.0) {
    // Drones and long effects: steady, with a slow swell so loops are audible as such.
    double swell = p.flat ? 1.0 : 0.85 + 0.15 * sine_cycles(t * 0.5);
    return edge * swell;
  }
  return edge * decay(t / p.length, 4);
}

double tone(const SynthParams& p, double t) {
  double f0 = p.freq > 0 ? p.freq : 220.0 * std::pow(2.0, (p.seed % 25) / 12.0);
  if (p.freq > 0) return 0.5 * sine_cycles(f0 * t);
  switch ((p.seed >> 8) % 4) {
    case 0:
      return 0.5 * sine_cycles(f0 * t);
    case 1:
      return 0.35 * sine_cycles(f0 * t) + 0.12 * sine_cycles(2 * f0 * t) + 0.08 * sine_cycles(3 * f0 * t);
    case 2:
      return 0.5 * sine_cycles(f0 * (t - 0.25 * t * t / p.length));  // falling chirp
    default:
      return 0.5 * sine_cycles(f0 * (t + 0.5 * t * t / p.length));  // rising chirp
  }
}

// Value noise: hashed points at the brightness rate, joined by straight lines (white at the top rate).
double noise(const SynthParams& p, int64_t frame) {
  double rate = p.freq > 0 ? p.freq : 3000.0 + 9000.0 * unit(hash32(p.seed, 77));
  double step = std::max(1.0, kSynthRate / rate);
  double x = frame / step;
  int64_t i = static_cast<int64_t>(std::floor(x));
  double frac = x - i;
  double a = signed_unit(hash32(p.seed, static_cast<uint32_t>(i)));
  double b = signed_unit(hash32(p.seed, static_cast<uint32_t>(i + 1)));
  return 0.4 * (a + (b - a) * frac);
}

// Speech-like babble: syllables in slots of 0.16 s, each a voiced tone with two vowel formants.
double babble(const SynthParams& p, double t) {
  constexpr double kSlot = 0.16;
  int64_t slot = static_cast<int64_t>(std::floor(t / kSlot));
  uint32_t h = hash32(p.seed, static_cast<uint32_t>(slot) * 2654435761u + 11);
  if (h % 6 == 0) return 0;  // a pause between words
  double fill = 0.55 + 0.4 * unit(h >> 3);
  double u = (t - slot * kSlot) / (kSlot * fill);
  if (u >= 1) return 0;
  static constexpr double kFormants[5][2] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};
  const double* fm = kFormants[(h >> 11) % 5];
  double base = 110.0 + 150.0 * unit(p.seed >> 4);
  double f0 = base * (1.0 + 0.18 * (unit(h >> 7) - 0.5)) * (1.0 + 0.05 * sine_cycles(5.5 * t));
  double s = 0;
  for (int k = 1; k <= 14; ++k) {
    double fk = k * f0;
    if (fk > 3400) break;
    double d1 = (fk - fm[0]) / 160.0, d2 = (fk - fm[1]) / 220.0;
    double w1 = 1.0 / (1.0 + d1 * d1 * d1 * d1), w2 = 0.6 / (1.0 + d2 * d2 * d2 * d2);
    s += (w1 + w2 + 0.05) * sine_cycles(fk * t);
  }
  double env = std::sin(3.14159265358979 * u);
  return 0.15 * s * env;
}

// A short minor-key tune: bass, pad and a melody that repeats every four bars. The note table is made
// once per piece rendered.
struct Tune {
  double beat, eighth;
  const int* prog;
  double hz[4][7];  // octave -1..2 by scale degree
  uint32_t seed;

  explicit Tune(uint32_t s) : seed(s) {
    static constexpr int kScale[7] = {0, 2, 3, 5, 7, 8, 10};
    static constexpr int kProgressions[4][4] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 2, 3, 4}};
    beat = 60.0 / (84.0 + (seed % 48));
    eighth = beat / 2;
    prog = kProgressions[(seed >> 10) % 4];
    double root = 110.0 * std::pow(2.0, ((seed >> 6) % 12) / 12.0);
    for (int o = 0; o < 4; ++o)
      for (int d = 0; d < 7; ++d) hz[o][d] = root * std::pow(2.0, (kScale[d] + 12 * (o - 1)) / 12.0);
  }
  double degree_hz(int degree, int octave) const {
    octave += degree / 7;
    return hz[std::clamp(octave + 1, 0, 3)][degree % 7];
  }
  // Frames [first, first + n) at kSynthRate, in pieces of one eighth note: the notes are settled once
  // per piece and only the oscillators run per frame.
  void render(const SynthParams& p, int64_t first, int n, int16_t* out) const {
    const double dt = 1.0 / kSynthRate;
    int i = 0;
    while (i < n) {
      double t = static_cast<double>(first + i) * dt;
      int64_t e = static_cast<int64_t>(std::floor(t / eighth));
      int64_t beat_i = e / 2;
      int count =
          std::max(1, std::min(n - i, static_cast<int>(std::ceil(((e + 1) * eighth - t) * kSynthRate))));
      int chord = prog[(beat_i / 4) % 4];
      double bf = degree_hz(chord, -1);
      double pad_f[3] = {degree_hz(chord, 0), degree_hz(chord + 2, 0), degree_hz(chord + 4, 0)};
      uint32_t h = hash32(seed, static_cast<uint32_t>(e % 32) + 1000);
      bool note = h % 4 != 0;
      double mf = degree_hz(chord + static_cast<int>((h >> 4) % 5), 1);
      double beat_start = beat_i * beat, e_start = e * eighth;
      for (int k = 0; k < count; ++k, t += dt) {
        double s = 0;
        if (t < p.length) {
          double in_beat = t - beat_start;
          double bass = (0.5 * sine_cycles(bf * in_beat) + 0.15 * sine_cycles(2 * bf * in_beat)) *
                        decay(in_beat / beat, 3);
          double pad =
              0.05 * (sine_cycles(pad_f[0] * t) + sine_cycles(pad_f[1] * t) + sine_cycles(pad_f[2] * t));
          double mel = 0;
          if (note) {
            double in_e = t - e_start;
            mel = 0.3 * sine_cycles(mf * in_e) * decay(in_e / eighth, 2.5) * std::min(1.0, in_e / 0.003);
          }
          s = 0.55 * (bass + pad + mel) * edge_fade(t, p.length);
        }
        out[i + k] = static_cast<int16_t>(std::clamp(s, -1.0, 1.0) * 32767.0);
      }
      i += count;
    }
  }
};

}  // namespace

uint32_t name_seed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return hash32(h, 0x5EED);
}

bool parse_synth_kind(const std::string& text, SynthKind& out) {
  if (text == "tone")
    out = SynthKind::Tone;
  else if (text == "noise")
    out = SynthKind::Noise;
  else if (text == "tune")
    out = SynthKind::Tune;
  else if (text == "babble")
    out = SynthKind::Babble;
  else if (text == "silent")
    out = SynthKind::Silent;
  else
    return false;
  return true;
}

void synth_render(const SynthParams& p, int64_t first, int n, int16_t* out) {
  if (p.kind == SynthKind::Tune) {
    int before = static_cast<int>(std::clamp<int64_t>(-first, 0, n));  // frames before the start are silent
    std::fill(out, out + before, int16_t{0});
    Tune(p.seed).render(p, first + before, n - before, out + before);
    return;
  }
  for (int i = 0; i < n; ++i) {
    int64_t frame = first + i;
    double t = static_cast<double>(frame) / kSynthRate;
    double s = 0;
    if (frame >= 0 && t < p.length) {
      switch (p.kind) {
        case SynthKind::Silent:
          break;
        case SynthKind::Tone:
          s = tone(p, t) * envelope(p, t);
          break;
        case SynthKind::Noise:
          s = noise(p, frame) * envelope(p, t);
          break;
        case SynthKind::Babble:
          s = babble(p, t) * edge_fade(t, p.length);
          break;
        case SynthKind::Tune:
          break;
      }
    }
    out[i] = static_cast<int16_t>(std::clamp(s, -1.0, 1.0) * 32767.0);
  }
}

}  // namespace rt::audio
