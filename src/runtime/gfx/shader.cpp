// The shader table: sources by name, declared uniforms and samplers with their values, the default
// shader, and the texture handles shaders and vertex buffers sample.
#include "runtime/gfx/shader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "runtime/assets.h"
#include "runtime/gfx/core.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/log.h"

namespace rt {

using namespace gfx;

namespace {

// Keeps registered shaders in a table whose positions serve as shader numbers, and scans their
// source text to learn which uniforms and samplers they declare. Uniform handles combine a shader
// number with a slot number, so a value can be stored without selecting the shader first. Building
// is put off until a shader is first needed on a drawing back end, and one that fails is replaced
// by entry 0 when set. Changes that would affect vertices already queued flush them first. Texture
// ids work in a similar way: they name a sprite frame or a surface, and become a real handle when
// resolved.
constexpr int kUniformStride = 4096;

const char* kDefaultVertex = R"(
in vec3 in_Position;
in vec2 in_TextureCoord;
in vec4 in_Colour;
uniform mat4 u_MatrixWVP;
uniform mat4 u_MatrixWorld;
out vec2 v_TexCoord;
out vec4 v_Colour;
out vec3 v_WorldPos;
void main() {
  gl_Position = u_MatrixWVP * vec4(in_Position, 1.0);
  v_TexCoord = in_TextureCoord;
  v_Colour = in_Colour;
  v_WorldPos = (u_MatrixWorld * vec4(in_Position, 1.0)).xyz;
}
)";

const char* kDefaultFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  out_Colour = texture(u_BaseTexture, v_TexCoord) * v_Colour;
}
)";

// The two vectors run in parallel, and by_name points into both. Entries are replaced in place but
// not removed, so a shader number stays valid once given out.
struct Table {
  std::vector<ShaderDef> defs;
  std::vector<int> compiled;  // -1 not tried on this back end, 0 failed, 1 built
  std::unordered_map<std::string, int> by_name;
};

ShaderDef make_def(const std::string& name, std::string_view vertex_src, std::string_view fragment_src);

// The default shader is entry 0 before anything else registers.
Table& table() {
  // Filled in directly rather than through shader_register, which calls table() itself and would
  // re-enter this static while it is being initialised.
  static Table t = [] {
    Table fresh;
    fresh.defs.push_back(make_def("shDefault", "", kDefaultFragment));
    fresh.compiled.push_back(-1);
    fresh.by_name["shDefault"] = 0;
    return fresh;
  }();
  return t;
}

// These names get no slot, so shader_get_uniform answers -1 for them and a game cannot overwrite
// them through a handle.
bool builtin_uniform(const std::string& n) {
  return n == "u_MatrixWVP" || n == "u_MatrixWorld" || n == "u_MatrixView" || n == "u_MatrixProjection" ||
         n == "u_BaseTexture";
}

// GLSL wants the version directive ahead of the code, so one is prepended unless the source
// already opens with it after optional white space.
std::string with_version(std::string_view src) {
  size_t k = 0;
  while (k < src.size() && std::isspace(static_cast<unsigned char>(src[k]))) ++k;
  if (src.substr(k, 8) == "#version") return std::string(src);
  return "#version 330 core\n" + std::string(src);
}

// Finds the uniform declarations of a source (comments are not special: a commented-out uniform is
// still a name the shader may be asked for, which only costs an unused slot).
void scan_uniforms(const std::string& src, ShaderDef& def) {
  size_t pos = 0;
  auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  while ((pos = src.find("uniform", pos)) != std::string::npos) {
    // Accepts the keyword as a whole word only: names such as my_uniform or uniforms are passed
    // over.
    bool starts = pos == 0 || !is_word(src[pos - 1]);
    pos += 7;
    if (!starts || pos >= src.size() || is_word(src[pos])) continue;
    size_t end = src.find(';', pos);
    if (end == std::string::npos) break;
    std::string decl = src.substr(pos, end - pos);
    pos = end + 1;
    // Words of the declaration: [precision] type name[N], name2...
    std::vector<std::string> words;
    std::string cur;
    // Splits the declaration into words, with brackets kept inside a word and commas as words of
    // their own. " lowp vec4 u_Tint, u_Glow" gives lowp, vec4, u_Tint, a comma and u_Glow, which
    // ends as two slots of four components.
    for (char c : decl) {
      if (is_word(c) || c == '[' || c == ']') {
        cur += c;
      } else {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
        if (c == ',') words.push_back(",");
      }
    }
    if (!cur.empty()) words.push_back(cur);
    size_t t = 0;
    while (t < words.size() && (words[t] == "lowp" || words[t] == "mediump" || words[t] == "highp")) ++t;
    if (t >= words.size()) continue;
    std::string type = words[t];
    // Number of components of one element, and whether the type is passed as integers.
    static const std::map<std::string, std::pair<int, bool>> sizes = {
        {"float", {1, false}}, {"vec2", {2, false}}, {"vec3", {3, false}}, {"vec4", {4, false}},
        {"int", {1, true}},    {"ivec2", {2, true}}, {"ivec3", {3, true}}, {"ivec4", {4, true}},
        {"bool", {1, true}},   {"mat2", {4, false}}, {"mat3", {9, false}}, {"mat4", {16, false}}};
    for (size_t k = t + 1; k < words.size(); ++k) {
      if (words[k] == ",") continue;
      std::string name = words[k];
      // Cuts the array size off: u_Kernel[9] is stored as u_Kernel with the component count of a
      // single element. A size written apart from its name leaves an empty name and is skipped.
      size_t br = name.find('[');
      if (br != std::string::npos) name = name.substr(0, br);
      if (name.empty() || builtin_uniform(name)) continue;
      if (type == "sampler2D") {
        // The order of first appearance matters, since shader_get_sampler_index derives the stage
        // from it.
        if (std::find(def.samplers.begin(), def.samplers.end(), name) == def.samplers.end())
          def.samplers.push_back(name);
        continue;
      }
      auto it = sizes.find(type);
      if (it == sizes.end()) continue;
      // A uniform declared in both the vertex and the fragment source is one uniform to GL, so it
      // gets one slot; the first declaration wins.
      bool known = false;
      for (const UniformSlot& u : def.uniforms) known = known || u.name == name;
      if (known) continue;
      UniformSlot slot;
      slot.name = name;
      slot.components = it->second.first;
      slot.is_int = it->second.second;
      def.uniforms.push_back(slot);
    }
  }
}

// The pointer goes into a vector that grows on registration, so it must not be kept across
// shader_register.
ShaderDef* def_of(int shader) {
  Table& t = table();
  if (shader < 0 || shader >= static_cast<int>(t.defs.size())) return nullptr;
  return &t.defs[static_cast<size_t>(shader)];
}

// Shaders whose source failed to build draw with the default one.
int usable(int shader) {
  if (shader <= 0) return 0;
  Table& t = table();
  if (shader >= static_cast<int>(t.defs.size())) return 0;
  int state = t.compiled[static_cast<size_t>(shader)];
  // Not tried yet: without drawing the shader is accepted as it is, otherwise this is the moment
  // it gets built.
  if (state < 0) return !core().drawing || shader_is_compiled(shader) ? shader : 0;
  return state == 1 ? shader : 0;
}

// Splits a handle made by shader_get_uniform: 8195 is shader 2, slot 3, since 2 * 4096 + 3 = 8195.
// The explicit sign test is needed because -1 / 4096 truncates to 0, which is a real shader.
UniformSlot* slot_of(int uniform, int& shader) {
  shader = uniform / kUniformStride;
  ShaderDef* d = def_of(shader);
  int k = uniform % kUniformStride;
  if (uniform < 0 || !d || k >= static_cast<int>(d->uniforms.size())) return nullptr;
  return &d->uniforms[static_cast<size_t>(k)];
}

void store(int uniform, const float* v, int n, bool as_int) {
  int shader = 0;
  UniformSlot* u = slot_of(uniform, shader);
  if (!u) return;
  Core& c = core();
  // Vertices already queued for this shader must be drawn with the old value, so they go out
  // before it changes. Values of a shader that is not in use can change without a flush.
  if (c.st.shader == shader && !c.verts.empty()) {
    flush();
    c.stats.state_changes++;
  }
  u->values.assign(v, v + n);
  // Once a slot is marked integer it stays so, even if a float setter is used on it later.
  u->is_int = u->is_int || as_int;
  def_of(shader)->values_version++;
}

}  // namespace

namespace gfx {

void shaders_register_builtin() {
  Table& t = table();
  // Build results belong to one back end, so they are forgotten here; the registered sources and
  // uniform values stay.
  std::fill(t.compiled.begin(), t.compiled.end(), -1);
  assets::set_resolver(AssetKind::Shader, [](const std::string& n) { return shader_find(n); });
}

// An unknown number gives the default shader, so callers need no null check. The reference is
// valid until the next new registration.
const ShaderDef& shader_def(int index) {
  Table& t = table();
  if (index < 0 || index >= static_cast<int>(t.defs.size())) index = 0;
  return t.defs[static_cast<size_t>(index)];
}

void shaders_release() {
  std::fill(table().compiled.begin(), table().compiled.end(), -1);
}

}  // namespace gfx

namespace {
// The vertex source is scanned first, so its uniforms take the lower slot numbers. An empty vertex
// source means the default one.
ShaderDef make_def(const std::string& name, std::string_view vertex_src, std::string_view fragment_src) {
  ShaderDef def;
  def.name = name;
  def.vs = with_version(vertex_src.empty() ? std::string_view(kDefaultVertex) : vertex_src);
  def.fs = with_version(fragment_src);
  scan_uniforms(def.vs, def);
  scan_uniforms(def.fs, def);
  return def;
}
}  // namespace

int shader_register(const std::string& name, std::string_view vertex_src, std::string_view fragment_src) {
  Table& t = table();
  if (name == "shDefault") {
    show_debug_message("shader_register: shDefault is the runtime's own");
    return 0;
  }
  ShaderDef def = make_def(name, vertex_src, fragment_src);
  // Registering a known name again keeps its number, so shader numbers held elsewhere remain good.
  // Its uniforms are scanned afresh: stored values are lost, and handles may point at other slots
  // if the declarations changed. The flags set by the two setters below are not carried over
  // either.
  auto it = t.by_name.find(name);
  if (it != t.by_name.end()) {
    // Queued vertices were meant for the old source, so they are drawn before it is replaced.
    flush();
    ShaderDef& old = t.defs[static_cast<size_t>(it->second)];
    def.source_version = old.source_version + 1;
    def.index = it->second;
    old = std::move(def);
    t.compiled[static_cast<size_t>(it->second)] = -1;
    return it->second;
  }
  int index = static_cast<int>(t.defs.size());
  def.index = index;
  t.defs.push_back(std::move(def));
  t.compiled.push_back(-1);
  t.by_name[name] = index;
  // Only a new name gets here: it changes what the resolver can answer, while a replacement keeps
  // the number it had.
  assets::reset_refs();
  return index;
}

// The default shader and unknown numbers are ignored.
void shader_set_discards_clear(int shader) {
  Table& t = table();
  if (shader <= 0 || shader >= static_cast<int>(t.defs.size())) return;
  t.defs[static_cast<size_t>(shader)].discards_clear = true;
}

void shader_set_texel_times_colour(int shader) {
  Table& t = table();
  if (shader <= 0 || shader >= static_cast<int>(t.defs.size())) return;
  t.defs[static_cast<size_t>(shader)].texel_times_colour = true;
}

int shader_find(const std::string& name) {
  auto it = table().by_name.find(name);
  return it == table().by_name.end() ? -1 : it->second;
}

int shader_count() {
  return static_cast<int>(table().defs.size());
}

const std::string& shader_get_name(int shader) {
  static const std::string none = "<undefined>";
  ShaderDef* d = def_of(shader);
  return d ? d->name : none;
}

// Builds on the first question and remembers the answer, so a failing shader is reported once
// rather than at every use.
bool shader_is_compiled(int shader) {
  Table& t = table();
  if (shader < 0 || shader >= static_cast<int>(t.defs.size())) return false;
  int& state = t.compiled[static_cast<size_t>(shader)];
  if (state < 0) {
    Core& c = core();
    // The state is left at -1, so a back end that does draw will still try the build.
    if (!c.drawing) return true;
    const ShaderDef& d = t.defs[static_cast<size_t>(shader)];
    std::string err;
    state = c.be->shader_ok(d, err) ? 1 : 0;
    if (!state) show_debug_message("shader " + d.name + " does not build: " + err);
  }
  return state == 1;
}

void shader_set(int shader) {
  Core& c = core();
  // Headless draw handlers set the shader they already have over and over: a shader in use is usable
  // until a frame draws, and every shader below 1 means the default one.
  if (!c.drawing && (shader == c.st.shader || (shader <= 0 && c.st.shader == 0))) return;
  int use = usable(shader);
  // Leaving here keeps the extra stage textures when the same shader is set again.
  if (c.st.shader == use) return;
  // Stages past the base texture belong to the shader that bound them.
  uint32_t bound = 0;
  // Merging the handles is a cheap test for whether any extra stage is bound; the stages are
  // walked a second time only if one is.
  for (int k = 1; k < kStages; ++k) bound |= c.st.tex[static_cast<size_t>(k)];
  if (bound)
    for (int k = 1; k < kStages; ++k) set_stage_texture(k, 0);
  set_shader_index(use);
}

void shader_reset() {
  shader_set(-1);
}

// The default shader is reported as -1, which shader_set accepts, so a caller can save the current
// shader and restore it.
int shader_current() {
  int s = core().st.shader;
  return s == 0 ? -1 : s;
}

// The -1 for a missing name can be handed to the setters, which ignore it.
int shader_get_uniform(int shader, std::string_view name) {
  ShaderDef* d = def_of(shader);
  if (!d) return -1;
  for (size_t k = 0; k < d->uniforms.size(); ++k)
    if (d->uniforms[k].name == name) return shader * kUniformStride + static_cast<int>(k);
  return -1;
}

void shader_set_uniform_f(int uniform, double a) {
  float v[1] = {static_cast<float>(a)};
  store(uniform, v, 1, false);
}
void shader_set_uniform_f(int uniform, double a, double b) {
  float v[2] = {static_cast<float>(a), static_cast<float>(b)};
  store(uniform, v, 2, false);
}
void shader_set_uniform_f(int uniform, double a, double b, double c) {
  float v[3] = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)};
  store(uniform, v, 3, false);
}
void shader_set_uniform_f(int uniform, double a, double b, double c, double d) {
  float v[4] = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)};
  store(uniform, v, 4, false);
}
// The whole array replaces the slot's values, so their number follows the input, not the declared
// size.
void shader_set_uniform_f_array(int uniform, const std::vector<double>& values) {
  std::vector<float> v(values.begin(), values.end());
  store(uniform, v.data(), static_cast<int>(v.size()), false);
}
void shader_set_uniform_i(int uniform, int a) {
  // Integers travel as floats, which hold whole numbers exactly up to 16777216.
  float v[1] = {static_cast<float>(a)};
  store(uniform, v, 1, true);
}

int shader_get_sampler_index(int shader, std::string_view name) {
  ShaderDef* d = def_of(shader);
  if (!d) return -1;
  if (name == "u_BaseTexture") return 0;
  // Stage 0 belongs to the base texture, so the first declared sampler gets stage 1. Samplers that
  // would pass the last stage get -1.
  for (size_t k = 0; k < d->samplers.size() && static_cast<int>(k) + 1 < kStages; ++k)
    if (d->samplers[k] == name) return static_cast<int>(k) + 1;
  return -1;
}

void texture_set_stage(int stage, Texture tex) {
  if (stage < 0 || stage >= kStages) return;
  uint32_t handle = 0;
  int w = 0, h = 0;
  // The result is not checked because a failed lookup leaves the handle at 0, which clears the
  // stage.
  resolve_texture(tex, handle, w, h);
  set_stage_texture(stage, handle);
}

// ---- textures ----

namespace {

int texture_entry(TextureEntry::Kind kind, int a, int b) {
  Core& c = core();
  // Packs the kind into the top two bits, a into bits 24 to 55 and b into the low 24, so equal
  // requests find the same id. For a = 5 and b = 2 the lower part is 5 * 16777216 + 2 = 83886082.
  // The step through uint32_t stops a negative a from spilling into the kind bits.
  uint64_t key = (static_cast<uint64_t>(kind) << 62) |
                 (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 24) |
                 static_cast<uint32_t>(b & 0xFFFFFF);
  auto it = c.texture_ids.find(key);
  if (it != c.texture_ids.end()) return it->second;
  c.textures.push_back(TextureEntry{kind, a, b});
  int id = static_cast<int>(c.textures.size()) - 1;
  c.texture_ids[key] = id;
  return id;
}

}  // namespace

namespace gfx {

// Only surfaces can answer true here; sprite frames and unknown ids count as not opaque.
bool texture_is_opaque(int tex) {
  Core& c = core();
  if (tex < 0 || tex >= static_cast<int>(c.textures.size())) return false;
  const TextureEntry& e = c.textures[static_cast<size_t>(tex)];
  const SurfaceRec* s = e.kind == TextureEntry::Surface ? surface_rec(e.a) : nullptr;
  return s && s->opaque;
}

bool resolve_texture(int tex, uint32_t& handle, int& w, int& h) {
  Core& c = core();
  // Cleared before any check, so a caller sees zeros when the lookup fails.
  handle = 0;
  w = h = 0;
  if (tex < 0 || tex >= static_cast<int>(c.textures.size())) return false;
  const TextureEntry& e = c.textures[static_cast<size_t>(tex)];
  if (e.kind == TextureEntry::SpriteFrame) {
    const SpriteInfo* info = sprite_info(e.a);
    if (!info) return false;
    w = info->width;
    h = info->height;
    handle = sprite_frame_texture(e.a, e.b);
    return true;
  }
  SurfaceRec* s = surface_rec(e.a);
  if (!s) return false;
  w = s->w;
  h = s->h;
  handle = surface_texture_for_draw(e.a);
  return true;
}

}  // namespace gfx

Texture sprite_get_texture(int sprite, double frame) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info) return kNoTexture;
  // The frame is wrapped before it becomes part of the key, so frame numbers that wrap to the same
  // picture share an id.
  return texture_entry(TextureEntry::SpriteFrame, sprite, wrap_frame(frame, info->frames));
}

Texture surface_get_texture(int surf) {
  if (!surface_exists(surf)) return kNoTexture;
  return texture_entry(TextureEntry::Surface, surf, 0);
}

// An entry outlives the surface it names, so a valid id is not enough and the source is checked
// each time.
bool texture_exists(Texture tex) {
  Core& c = core();
  if (tex < 0 || tex >= static_cast<int>(c.textures.size())) return false;
  const TextureEntry& e = c.textures[static_cast<size_t>(tex)];
  if (e.kind == TextureEntry::SpriteFrame) return sprite_info(e.a) != nullptr;
  return surface_exists(e.a);
}

int texture_get_width(Texture tex) {
  Core& c = core();
  // This check also covers the range of the id, which makes the indexing below valid.
  if (!texture_exists(tex)) return 0;
  const TextureEntry& e = c.textures[static_cast<size_t>(tex)];
  return e.kind == TextureEntry::SpriteFrame ? sprite_get_width(e.a) : surface_get_width(e.a);
}

int texture_get_height(Texture tex) {
  Core& c = core();
  if (!texture_exists(tex)) return 0;
  const TextureEntry& e = c.textures[static_cast<size_t>(tex)];
  return e.kind == TextureEntry::SpriteFrame ? sprite_get_height(e.a) : surface_get_height(e.a);
}

}  // namespace rt
