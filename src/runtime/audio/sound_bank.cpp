// The sound assets: the manifests compiled into the binary, real OGG files that replace placeholders,
// the placeholder cache, and streams made from files at run time.
//
// A manifest (assets/sounds/*.json) is {"sounds": [entry, ...]}; an entry has "name", "length" (seconds),
// "group" (the name of a group the game adds; group 0 when absent),
// "loop_start" and "loop_end" (seconds, 0 = the whole sound), "streamed" (made or decoded as it plays),
// and for the placeholder "kind" (tone, noise, tune, babble, silent; by default from the group), "freq"
// (the tone's pitch or the noise's brightness, Hz) and "flat" (steady instead of a decaying hit).
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "runtime/assets.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/streams.h"
#include "runtime/embedded.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace rt::audio {

namespace {

// Files up to this long are kept decoded in memory; longer ones are decoded as they play.
constexpr double kCacheSeconds = 12.0;
constexpr size_t kMaxFileBytes = 48u << 20;

int find_group(const Mixer& m, const std::string& name) {
  for (size_t g = 0; g < m.groups.size(); ++g)
    if (m.groups[g].name == name) return static_cast<int>(g);
  return -1;
}

// Puts a manifest sound in its group once the group is added; the group gives the placeholder unless
// the entry names one.
void join_group(Mixer& m, SoundAsset& a) {
  a.group = a.group_name.empty() ? (m.groups.empty() ? -1 : 0) : find_group(m, a.group_name);
  if (!a.kind_given) a.synth.kind = a.group >= 0 ? m.groups[a.group].placeholder : SynthKind::Tone;
}

void parse_entry(Mixer& m, const nlohmann::json& j, const std::string& file) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    m.manifest_errors.push_back(file + ": a sound entry without a name");
    return;
  }
  SoundAsset a;
  a.name = j["name"].get<std::string>();
  if (find_asset(m, a.name) >= 0) {
    m.manifest_errors.push_back(file + ": sound \"" + a.name + "\" is already defined");
    return;
  }
  auto number = [&](const char* key, double def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : def;
  };
  a.length = std::max(0.0, number("length", 1.0));
  a.manifest = file;
  a.group_name = j.value("group", std::string());
  a.manifest_loop_start = a.loop_start = std::max(0.0, number("loop_start", 0.0));
  a.manifest_loop_end = a.loop_end = std::max(0.0, number("loop_end", 0.0));
  a.streamed = j.value("streamed", false);
  if (auto it = j.find("kind"); it != j.end()) {
    a.kind_given = it->is_string() && parse_synth_kind(it->get<std::string>(), a.synth.kind);
    if (!a.kind_given)
      m.manifest_errors.push_back(file + ": sound \"" + a.name + "\" has an unknown kind " + it->dump());
  }
  join_group(m, a);
  a.synth.seed = name_seed(a.name);
  a.synth.freq = number("freq", 0.0);
  a.synth.length = a.length;
  a.synth.flat = j.value("flat", false);
  m.assets.push_back(std::move(a));
}

void set_source_silent(SoundAsset& a) {
  a.source = SourceKind::Silent;
  a.rate = kSynthRate;
  a.channels = 1;
  a.pcm.reset();
  a.ogg.reset();
}

// Reads an OGG file into the asset: decoded when short, streamed when long. False (with a debug
// message) when the file cannot be used; the asset is then silent.
bool load_ogg(SoundAsset& a, const std::string& path, bool stream_only) {
  auto fail = [&](const std::string& why) {
    show_debug_message("audio: " + path + ": " + why + "; the sound stays silent");
    set_source_silent(a);
    return false;
  };
  auto bytes = files::read_file(path, kMaxFileBytes);
  if (!bytes) return fail("cannot be read or is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
  VorbisInfo info;
  std::string err;
  if (!vorbis_probe(*bytes, info, err)) return fail(err);
  a.rate = info.rate;
  a.channels = info.channels;
  a.length = static_cast<double>(info.frames) / info.rate;
  if (stream_only || a.streamed || a.length > kCacheSeconds) {
    a.source = SourceKind::Vorbis;
    a.ogg = std::make_shared<const std::string>(std::move(*bytes));
    return true;
  }
  auto pcm = std::make_shared<Pcm>();
  if (!vorbis_decode_all(*bytes, *pcm, err)) return fail(err);
  a.length = static_cast<double>(pcm->frames) / pcm->rate;
  a.source = SourceKind::Pcm;
  a.pcm = std::move(pcm);
  return true;
}

}  // namespace

Mixer& mixer() {
  static Mixer m;
  return m;
}

void load_manifests(Mixer& m) {
  if (m.manifest_loaded) return;
  m.manifest_loaded = true;
  for (const EmbeddedFile* f : embedded_files_under("assets/sounds/")) {
    nlohmann::json j = nlohmann::json::parse(f->text, nullptr, false);
    if (j.is_discarded()) {
      m.manifest_errors.push_back(std::string(f->path) + ": not valid JSON");
      continue;
    }
    const nlohmann::json& list = j.is_object() && j.contains("sounds") ? j["sounds"] : j;
    if (!list.is_array()) {
      m.manifest_errors.push_back(std::string(f->path) + ": expected a list of sounds");
      continue;
    }
    for (const auto& e : list) parse_entry(m, e, f->path);
  }
}

void reset_assets(Mixer& m) {
  // Streams go; manifest sounds get their manifest state back (real files are looked for again).
  for (size_t i = 0; i < m.assets.size(); ++i) {
    SoundAsset& a = m.assets[i];
    if (a.is_stream) {
      a.live = false;
      set_source_silent(a);
      continue;
    }
    a.loop_start = a.manifest_loop_start;
    a.loop_end = a.manifest_loop_end;
    a.gain = Fade{};
    a.pitch = 1;
    a.start_offset = 0;
    a.resolved = false;
    a.length = a.synth.length;
    set_source_silent(a);
  }
  m.cache_bytes = 0;
}

const Fade* group_fade(const Mixer& m, int group) {
  return group >= 0 && group < static_cast<int>(m.groups.size()) ? &m.groups[group].gain : nullptr;
}

SoundAsset* asset_at(Mixer& m, int index) {
  if (index < 0 || index >= static_cast<int>(m.assets.size())) return nullptr;
  SoundAsset& a = m.assets[index];
  return a.live ? &a : nullptr;
}

int find_asset(Mixer& m, const std::string& name) {
  for (size_t i = 0; i < m.assets.size(); ++i)
    if (m.assets[i].live && !m.assets[i].is_stream && m.assets[i].name == name) return static_cast<int>(i);
  return -1;
}

void resolve_asset(Mixer& m, int index) {
  // Files are read and sounds made without the lock (only the game's thread changes assets); the result
  // goes in under it, since the device's thread reads every asset that has a voice.
  SoundAsset work;
  {
    std::lock_guard lk(m.mu);
    SoundAsset* a = asset_at(m, index);
    if (!a) return;
    a->last_used = ++m.use_counter;
    if (a->resolved && (a->source != SourceKind::Pcm || a->pcm)) return;
    work = *a;
  }
  if (!work.resolved) {
    work.resolved = true;
    std::string path = files::asset_dir() + "/audio/" + work.name + ".ogg";
    if (files::file_exists(path)) {
      load_ogg(work, path, false);
    } else if (work.synth.kind == SynthKind::Silent) {
      set_source_silent(work);
    } else {
      // A placeholder is made as it plays, on the device's thread, a window at a time: nothing to make
      // on the game's thread when it first plays (a long babble line took a frame's worth), nothing held
      // in memory, and nothing at all without a device.
      work.source = SourceKind::Synth;
      work.rate = kSynthRate;
      work.channels = 1;
    }
  }
  if (work.source == SourceKind::Pcm && !work.pcm) {
    // A decoded file, read again after the cache let it go.
    load_ogg(work, files::asset_dir() + "/audio/" + work.name + ".ogg", false);
  }
  std::lock_guard lk(m.mu);
  SoundAsset* a = asset_at(m, index);
  if (!a) return;
  a->resolved = true;
  a->source = work.source;
  a->rate = work.rate;
  a->channels = work.channels;
  a->length = work.length;
  a->ogg = work.ogg;
  if (work.pcm && !a->pcm) {
    a->pcm = work.pcm;
    m.cache_bytes += a->pcm->bytes();
    if (m.cache_bytes > m.cache_limit) evict_cache(m);
  }
}

void evict_cache(Mixer& m) {
  std::vector<SoundAsset*> cached;
  for (auto& a : m.assets)
    if (a.live && a.pcm && !a.is_stream) cached.push_back(&a);
  std::sort(cached.begin(), cached.end(), [](auto* x, auto* y) { return x->last_used < y->last_used; });
  for (SoundAsset* a : cached) {
    if (m.cache_bytes <= m.cache_limit * 2 / 3) break;
    if (a->last_used == m.use_counter || a->pcm.use_count() > 1) continue;  // just made, or playing
    m.cache_bytes -= std::min(m.cache_bytes, a->pcm->bytes());
    a->pcm.reset();
  }
}

}  // namespace rt::audio

namespace rt {

using namespace rt::audio;

SoundId audio_get_index(const std::string& name) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  load_manifests(m);
  return find_asset(m, name);
}

const std::string& audio_get_name(SoundId id) {
  static const std::string none = "<undefined>";
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  load_manifests(m);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    id = v ? v->asset : -1;
  }
  SoundAsset* a = asset_at(m, id);
  return a ? a->name : none;
}

bool audio_exists(SoundId asset) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  load_manifests(m);
  return asset < kAudioHandleBase && asset_at(m, asset) != nullptr;
}

int audio_group_add(const std::string& name, AudioPlaceholder placeholder) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  if (int g = find_group(m, name); g >= 0) return g;
  AudioGroupState& g = m.groups.emplace_back();
  g.name = name;
  g.placeholder = placeholder;
  for (SoundAsset& a : m.assets)
    if (!a.is_stream) join_group(m, a);
  return static_cast<int>(m.groups.size()) - 1;
}

int audio_group_find(const std::string& name) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  return find_group(m, name);
}

int audio_group_count() {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  return static_cast<int>(m.groups.size());
}

SoundId audio_create_stream(const std::string& path, int group) {
  Mixer& m = mixer();
  SoundAsset a;
  a.name = path;
  a.is_stream = true;
  a.resolved = true;
  a.length = 0;
  a.synth.kind = SynthKind::Silent;
  load_ogg(a, path, true);
  std::lock_guard lk(m.mu);
  load_manifests(m);
  a.group = group >= 0 && group < static_cast<int>(m.groups.size()) ? group : -1;
  m.assets.push_back(std::move(a));
  return static_cast<SoundId>(m.assets.size() - 1);
}

bool audio_destroy_stream(SoundId stream) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  SoundAsset* a = asset_at(m, stream);
  if (!a || !a->is_stream) return false;
  for (Voice& v : m.voices)
    if (v.state != VoiceState::Free && v.asset == stream) stop_voice(m, v, StopReason::StreamDestroyed);
  a->live = false;
  a->ogg.reset();
  a->pcm.reset();
  return true;
}

bool audio_is_stream(SoundId sound) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  const SoundAsset* a = asset_at(m, sound);
  return a && a->is_stream;
}

namespace audio {

int stream_count() {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  int n = 0;
  for (const SoundAsset& a : m.assets) n += a.live && a.is_stream;
  return n;
}

void set_cache_limit(size_t bytes) {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  m.cache_limit = bytes;
  if (m.cache_bytes > m.cache_limit) evict_cache(m);
}

size_t cache_bytes() {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  return m.cache_bytes;
}

std::vector<std::string> manifest_errors() {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  load_manifests(m);
  return m.manifest_errors;
}

std::vector<std::string> unknown_groups() {
  Mixer& m = mixer();
  std::lock_guard lk(m.mu);
  load_manifests(m);
  std::vector<std::string> out;
  for (const SoundAsset& a : m.assets)
    if (!a.is_stream && a.group < 0)
      out.push_back(a.manifest + ": sound \"" + a.name + "\" has an unknown group \"" + a.group_name + "\"");
  return out;
}

}  // namespace audio

}  // namespace rt
