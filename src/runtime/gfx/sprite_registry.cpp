// Sprite manifests and the sprite index table.
#include "runtime/gfx/sprite_registry.h"

#include <cstdlib>
#include <deque>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "runtime/embedded.h"

namespace rt {

namespace {

// The state shared by the functions here. `list` and `live` grow together, so `live[i]` points at
// `list[i]` until sprite i is removed. `by_name` holds manifest sprites only.
struct Registry {
  std::deque<SpriteInfo> list;    // a deque keeps entries in place as sprites are added
  std::vector<SpriteInfo*> live;  // by index; null once removed (looked up by every drawing call)
  std::unordered_map<std::string, int> by_name;
  std::vector<std::string> errors;
  bool loaded = false;
};

Registry& reg() {
  static Registry r;
  return r;
}

// Turns one manifest entry into a sprite with the next free index. An entry without a name, or
// with a name already taken, is noted in `errors` and gets no index; a bad colour is noted too,
// but the sprite is kept.
void parse_sprite(const nlohmann::json& j, const std::string& file) {
  Registry& r = reg();
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    r.errors.push_back(file + ": a sprite entry without a name");
    return;
  }
  SpriteInfo s;
  s.name = j["name"].get<std::string>();
  // Sizes and frame counts below 1 become 1, so later divisions and frame wrapping never meet a
  // zero.
  s.width = std::max(1, j.value("width", 1));
  s.height = std::max(1, j.value("height", 1));
  s.frames = std::max(1, j.value("frames", 1));
  s.xorigin = j.value("xorigin", 0.0);
  s.yorigin = j.value("yorigin", 0.0);
  s.texture_group = j.value("group", std::string("Default"));
  s.owner = j.value("owner", -1);
  s.only_while_owner_acts = j.value("only_while_owner_acts", false);
  s.whole_frames = j.value("whole_frames", false);
  s.kind = j.value("kind", std::string());
  s.glyphs = j.value("glyphs", std::string());
  if (auto it = j.find("colour"); it != j.end()) {
    std::string text = it->is_string() ? it->get<std::string>() : std::string();
    char* end = nullptr;
    // The length test turns away short forms such as "#FFF". `end` must reach the terminator,
    // since strtol stops quietly at the first character that is not a hex digit, as in "#12345G".
    long rgb = text.size() == 7 && text[0] == '#' ? std::strtol(text.c_str() + 1, &end, 16) : -1;
    if (it->is_number_integer()) {
      // A number is taken as already in the game's byte order: 13695200 (0xD0F8E0) gives the same
      // colour as "#E0F8D0".
      s.colour = it->get<int>() & 0xFFFFFF;
    } else if (rgb >= 0 && end && *end == '\0') {
      // #RRGGBB, turned into the game's r | g << 8 | b << 16.
      s.colour = static_cast<int>(((rgb >> 16) & 255) | (rgb & 0xFF00) | ((rgb & 255) << 16));
    } else {
      r.errors.push_back(file + ": sprite \"" + s.name + "\": colour must be #RRGGBB or a number");
    }
  }
  // An entry that is not an integer still takes its place as -1, so the later owners stay lined up
  // with their frames.
  if (auto it = j.find("owners"); it != j.end() && it->is_array())
    for (const auto& o : *it) s.frame_owners.push_back(o.is_number_integer() ? o.get<int>() : -1);
  if (auto it = j.find("captions"); it != j.end() && it->is_array())
    for (const auto& c : *it) s.captions.push_back(c.is_string() ? c.get<std::string>() : c.dump());
  // Edges are inclusive, so a sprite 32 wide gets right = 31. A "bbox" of other than four elements
  // leaves this default.
  s.bbox_left = 0;
  s.bbox_top = 0;
  s.bbox_right = s.width - 1;
  s.bbox_bottom = s.height - 1;
  if (auto it = j.find("bbox"); it != j.end() && it->is_array() && it->size() == 4) {
    s.bbox_left = (*it)[0].get<int>();
    s.bbox_top = (*it)[1].get<int>();
    s.bbox_right = (*it)[2].get<int>();
    s.bbox_bottom = (*it)[3].get<int>();
  }
  // The first definition of a name wins.
  if (r.by_name.count(s.name)) {
    r.errors.push_back(file + ": sprite \"" + s.name + "\" is already defined");
    return;
  }
  // The index is the list's size before the push, and the name is read before `s` is moved from.
  r.by_name[s.name] = static_cast<int>(r.list.size());
  r.list.push_back(std::move(s));
  r.live.push_back(&r.list.back());
}

}  // namespace

namespace sprites {

void load_manifests() {
  Registry& r = reg();
  if (r.loaded) return;
  r.loaded = true;
  for (const EmbeddedFile* f : embedded_files_under("assets/sprites/")) {
    // With exceptions turned off, bad JSON comes back as a discarded value, and the remaining
    // files still load.
    nlohmann::json j = nlohmann::json::parse(f->text, nullptr, false);
    if (j.is_discarded()) {
      r.errors.push_back(std::string(f->path) + ": not valid JSON");
      continue;
    }
    // Both {"sprites": [...]} and a bare list are accepted.
    const nlohmann::json& list = j.is_object() && j.contains("sprites") ? j["sprites"] : j;
    if (!list.is_array()) {
      r.errors.push_back(std::string(f->path) + ": expected a list of sprites");
      continue;
    }
    for (const auto& e : list) parse_sprite(e, f->path);
  }
}

std::vector<std::string> manifest_errors() {
  load_manifests();
  return reg().errors;
}

// Manifests load first so that their sprites take the lowest indices, whenever the first run-time
// sprite is made. The name is not entered in `by_name`, so sprite_find does not see it.
int add(SpriteInfo info) {
  load_manifests();
  Registry& r = reg();
  info.dynamic = true;
  int id = static_cast<int>(r.list.size());
  r.list.push_back(std::move(info));
  r.live.push_back(&r.list.back());
  return id;
}

// Only the pointer is cleared; the entry stays in `list`, so indices are never reused. With
// sprites 0 to 2, removing 1 makes the next add return 3.
bool remove(int id) {
  Registry& r = reg();
  SpriteInfo* info = info_mut(id);
  if (!info || !info->dynamic) return false;
  r.live[static_cast<size_t>(id)] = nullptr;
  return true;
}

// Does not load the manifests: until something else has, every index gives null.
SpriteInfo* info_mut(int id) {
  Registry& r = reg();
  return id >= 0 && id < static_cast<int>(r.live.size()) ? r.live[static_cast<size_t>(id)] : nullptr;
}

// Counts removed sprites too, which makes it the bound for a loop over indices; such a loop must
// skip those whose sprite_info is null.
int count() {
  load_manifests();
  return static_cast<int>(reg().list.size());
}

}  // namespace sprites

int sprite_find(const std::string& name) {
  sprites::load_manifests();
  auto it = reg().by_name.find(name);
  return it == reg().by_name.end() ? -1 : it->second;
}

const SpriteInfo* sprite_info(int id) {
  return sprites::info_mut(id);
}

bool sprite_exists(int id) {
  return sprite_info(id) != nullptr;
}
int sprite_get_number(int id) {
  const SpriteInfo* s = sprite_info(id);
  return s ? s->frames : 0;
}
int sprite_get_width(int id) {
  const SpriteInfo* s = sprite_info(id);
  return s ? s->width : 0;
}
int sprite_get_height(int id) {
  const SpriteInfo* s = sprite_info(id);
  return s ? s->height : 0;
}
double sprite_get_xoffset(int id) {
  const SpriteInfo* s = sprite_info(id);
  return s ? s->xorigin : 0;
}
double sprite_get_yoffset(int id) {
  const SpriteInfo* s = sprite_info(id);
  return s ? s->yorigin : 0;
}
// The fallback is static because a reference is returned.
const std::string& sprite_get_name(int id) {
  static const std::string none = "<undefined>";
  const SpriteInfo* s = sprite_info(id);
  return s ? s->name : none;
}

}  // namespace rt
