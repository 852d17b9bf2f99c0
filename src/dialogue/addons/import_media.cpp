// The addon media importers: guard frame groups, streamed sounds, dialogue and gallery texts, and the
// death picture.
#include "dialogue/addons/import_media.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "dialogue/addons/guard_properties.h"
#include "foundation/guard_folders.h"
#include "foundation/run_predicates.h"
#include "foundation/settings.h"
#include "foundation/tables.h"
#include "runtime/addon_store.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/log.h"
#include "runtime/math.h"

namespace game {

namespace {

// Loads pictures, sounds and texts from the guards' addon folders and puts a built-in substitute
// in place of what cannot be read. Picture imports append one group of frames per folder to a copy
// of a built-in sprite, in the order of get_folders, so a folder's place in that list fixes its
// frames. Texts are parsed as JSON and filled in member by member, and damaged files go to
// report_broken_file. The death picture needs the shader that register_guard_media registers, so
// that must run first.
const rt::SpriteRef sKlonkle{"sKlonkle"};
const rt::SoundRef voc_tsDefault{"voc_tsDefault"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::ShaderRef shDeathscreen{"shDeathscreen"};

constexpr const char* kSpritesPath = "src/dialogue/addons/data/guard_sprites.json";
constexpr const char* kExtrasFile = "/extras_info.txt";
constexpr int kOutlineColour = 40;  // RGB (40, 0, 0)
constexpr double kTint[3] = {0.9098, 0.0784, 0.0784};

// Keeps the texel's shape and alpha and takes its colour through the tint.
const char* const kDeathscreenFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
uniform vec3 u_tint;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  out_Colour = vec4(texel.rgb * u_tint, texel.a) * v_Colour;
}
)";

// frames is the number of pictures per guard; copies is how many times the base's own frames are
// repeated before the guards' groups begin.
struct GuardSprites {
  std::string file, base, fallback;
  int copies = 1, frames = 1;
};

const tables::Registry<GuardSprites>& sprite_table() {
  static const tables::Registry<GuardSprites> t =
      tables::load_keyed<GuardSprites>(kSpritesPath, [](tables::Row& row) {
        GuardSprites s;
        s.file = row.text("file");
        // The slash is added because import_sprites opens the file in that same form.
        if (!rt::addons::plain_path("/" + s.file)) row.problem("file", "not a path of plain names");
        s.base = row.text("base");
        s.copies = row.has("copies") ? row.integer("copies", 1, 8, 1) : 1;
        s.frames = row.has("frames") ? row.integer("frames", 1, 16, 1) : 1;
        s.fallback = row.has("fallback") ? row.text("fallback") : "sKlonkle";
        return s;
      });
  return t;
}

// Frames 0 to n - 1 of a sprite (wrapping), each at w x h.
void append_frames(std::vector<rt::gfx::Image>& out, int sprite, int n, int w, int h) {
  for (int f = 0; f < n; ++f) {
    const rt::gfx::Image* px = rt::sprite_frame_pixels(sprite, f);
    // A frame without pixels still yields an image of w x h, so the group keeps its n frames and
    // later groups do not shift.
    rt::gfx::Image img = px ? *px : rt::gfx::Image(w, h);
    out.push_back(img.w == w && img.h == h ? std::move(img) : img.resized(w, h));
  }
}

// The member of a JSON object when it has the form is asks for, else the substitute's value.
std::string text_member(const nlohmann::json& j, const char* name, const std::string& fallback) {
  // Both branches give an iterator of j, which makes the comparison below valid; anything but an
  // object takes the fallback.
  auto it = j.is_object() ? j.find(name) : j.end();
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool is_true(const std::string& s) {
  std::string lower = s;
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

ImportedDialogue dialogue_from(const nlohmann::json& j) {
  const ImportedDialogue& sub = substitute_dialogue();
  ImportedDialogue d = sub;
  if (!j.is_object()) return d;
  auto pages = j.find("DIALOGUE");
  // One page that is not a string rejects the whole list, which also keeps the conversion below
  // from throwing. An empty list passes and gives no pages.
  if (pages != j.end() && pages->is_array() &&
      std::all_of(pages->begin(), pages->end(), [](const nlohmann::json& p) { return p.is_string(); }))
    d.dialogue = pages->get<std::vector<std::string>>();
  // The file holds this flag as text: "True" counts, while a JSON boolean is no string and so
  // reads as "false".
  d.first_person = is_true(text_member(j, "FIRST_PERSON", "false"));
  d.photo_caption = text_member(j, "PHOTO_CAPTION", sub.photo_caption);
  return d;
}

nlohmann::json substitute_json() {
  const ImportedDialogue& sub = substitute_dialogue();
  return {{"DIALOGUE", sub.dialogue}, {"FIRST_PERSON", "false"}, {"PHOTO_CAPTION", sub.photo_caption}};
}

// The guard's dialogue file parsed, or nothing (missing, refused, or damaged with its message shown).
std::optional<nlohmann::json> dialogue_file(int guard, const std::string& file) {
  const std::string name = guard_name(guard);
  rt::addons::Json j = rt::addons::read_json(name, file);
  if (j.status == rt::addons::Status::Broken)
    report_broken_file(j.path, "ERR: " + name + "'s " + file +
                                   " file appears to be incorrectly formatted. Data could not be imported.");
  if (j.status != rt::addons::Status::Ok) return std::nullopt;
  return std::move(j.value);
}

}  // namespace

int import_sprites(const std::string& file, int base, int frames, int fallback) {
  std::vector<std::string> folders = get_folders();
  // Refreshed before the checks below, so the guard count is updated even when the import fails.
  global::GuardAmount = kBuiltInGuardCount + static_cast<int>(folders.size());
  if (!rt::sprite_exists(base)) {
    rt::show_debug_message("import_sprites: no base sprite for \"" + file + "\"");
    return -1;
  }
  frames = std::max(1, frames);
  if (!rt::sprite_exists(fallback)) fallback = sKlonkle;
  const int w = rt::sprite_get_width(base), h = rt::sprite_get_height(base);
  // Works on a duplicate, so the base keeps its own frames and the result is a separate sprite.
  int result = rt::sprite_duplicate(base);
  if (folders.empty()) return result;
  std::vector<rt::gfx::Image> groups;
  groups.reserve(folders.size() * static_cast<size_t>(frames));
  for (const std::string& folder : folders) {
    auto strip = rt::addons::read_strip(folder, "/" + file, frames, w, h);
    if (!strip) {
      // A folder without a usable strip still adds its full group. With a 4-frame base and 2
      // frames per guard, the second folder starts at 4 + 1 * 2 = 6; skipping the first would move
      // it to 4.
      append_frames(groups, fallback, frames, w, h);
      continue;
    }
    for (rt::gfx::Image& f : *strip) groups.push_back(std::move(f));
  }
  rt::sprite_append_images(result, std::move(groups));
  return result;
}

int import_guard_sprites(const std::string& key) {
  const GuardSprites* s = sprite_table().find(key);
  if (!s) {
    rt::show_debug_message("import_guard_sprites: no guard picture \"" + key + "\"");
    return -1;
  }
  int base = rt::sprite_find(s->base);
  // A missing base also goes this way, so import_sprites logs it and returns -1 before anything is
  // duplicated.
  if (s->copies <= 1 || !rt::sprite_exists(base))
    return import_sprites(s->file, base, s->frames, rt::sprite_find(s->fallback));
  int row = rt::sprite_duplicate(base);
  // Starts at 1 because the duplicate is already the first copy: 3 copies take two merges.
  for (int i = 1; i < s->copies; ++i) rt::sprite_merge(row, base);
  int result = import_sprites(s->file, row, s->frames, rt::sprite_find(s->fallback));
  // import_sprites has made its own duplicate of the row, so this temporary one can go.
  rt::sprite_delete(row);
  return result;
}

int initialize_mask_sprites() {
  return import_guard_sprites("Mask");
}

std::vector<int> import_portraits() {
  std::vector<int> out;
  for (const std::string& folder : get_folders()) {
    auto strip = rt::addons::read_strip(folder, "/portrait.png", 1);
    // Adds an entry for every folder, keeping the list in step with get_folders. The substitute is
    // a duplicate, so deleting an entry leaves sKlonkle alone.
    out.push_back(strip ? rt::sprite_create_from_images(folder + " portrait", std::move(*strip), 0, 0)
                        : rt::sprite_duplicate(sKlonkle));
  }
  return out;
}

ImportedSound import_guard_sound(int guard, const std::string& file,
                                 std::optional<std::pair<double, double>> loop) {
  rt::addons::Stream s = rt::addons::open_stream(guard_name(guard), file, loop);
  // The fallback is a built-in sound with stream false, which tells the caller that there is no
  // stream to free.
  if (s.sound < 0) return {voc_tsDefault, false, false};
  // A stream belongs to no sound group, so it takes the effects volume itself.
  rt::audio_sound_gain(s.sound, setting(2, 0) * setting(2, 1) / 100.0, 0);
  return {s.sound, true, s.looped};
}

rt::SoundId import_sound(int guard, const std::string& file, std::optional<std::pair<double, double>> loop) {
  // Drops the flags, so use import_guard_sound where the caller must know whether it holds a
  // stream.
  return import_guard_sound(guard, file, loop).sound;
}

std::string ImportedDialogue::speaker() const {
  return first_person ? guard_nickname() : "";
}

const ImportedDialogue& substitute_dialogue() {
  static const ImportedDialogue d{
      {"There was an error loading the dialogue. Bet you feel real stupid now, huh?"},
      false,
      "As for you..."};
  return d;
}

ImportedDialogue import_dialogue(int guard, const std::string& file) {
  auto j = dialogue_file(guard, file);
  return j ? dialogue_from(*j) : substitute_dialogue();
}

nlohmann::json import_dialogue_value(int guard, const std::string& file) {
  auto j = dialogue_file(guard, file);
  // Unlike import_dialogue, passes a parsed file on as it is, with no member checked or filled in.
  // The substitute object has the same keys as a dialogue file.
  return j ? std::move(*j) : substitute_json();
}

const ExtrasInfo& substitute_extras() {
  static const ExtrasInfo e{"ERROR", "N/A", "Looks like you're missing the extras_info file."};
  return e;
}

std::vector<ExtrasInfo> import_extras() {
  std::vector<ExtrasInfo> out;
  const ExtrasInfo& sub = substitute_extras();
  for (const std::string& folder : get_folders()) {
    rt::addons::Json j = rt::addons::read_json(folder, kExtrasFile);
    if (j.status == rt::addons::Status::Broken)
      report_broken_file(j.path,
                         "ERR: " + folder +
                             "'s extras_info.txt file appears to be incorrectly formatted. Data could "
                             "not be imported.");
    const nlohmann::json& v = j.value;
    // Runs whatever the status was: text_member takes the substitute when the value is no object,
    // so each folder keeps its place in the list.
    out.push_back({text_member(v, "FULL_NAME", sub.full_name), text_member(v, "DEV_NOTES", sub.dev_notes),
                   text_member(v, "DESCRIPTION", sub.description)});
  }
  return out;
}

void draw_imported_deathscreen(int sprite) {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 640, 360, false);
  rt::draw_set_colour(rt::c_white);
  // Leaves before a shader is set, so a missing picture gives a plain black screen and no shader
  // stays active.
  if (!rt::sprite_exists(sprite)) return;
  rt::shader_set(shFlash);
  for (int a = 0; a < 360; a += 45) {
    double rad = a * M_PI / 180;
    // Rounding turns the eight directions into the eight neighbouring pixels: at 45 degrees 0.707
    // becomes 1, giving (1, -1), and at 90 it is (0, -1). The outline is therefore one pixel wide,
    // corners included.
    double dx = std::round(std::cos(rad)), dy = std::round(-std::sin(rad));
    rt::draw_sprite_ext(sprite, 1, 320 + dx, 180 + dy, 1, 1, 0, kOutlineColour, 1);
  }
  rt::shader_set(shDeathscreen);
  // Comes after shader_set because uniforms go to the shader in use.
  rt::shader_set_uniform_f(rt::shader_get_uniform(shDeathscreen, "u_tint"), kTint[0], kTint[1], kTint[2]);
  // Frame 0 goes on last, over the outline made from frame 1.
  rt::draw_sprite_ext(sprite, 0, 320, 180, 1, 1, 0, rt::c_white, 1);
  rt::shader_reset();
}

void register_guard_media() {
  rt::shader_register("shDeathscreen", "", kDeathscreenFragment);
  // Builds the picture table now, so problems in its rows are reported at registration and not at
  // the first import.
  sprite_table();
}

}  // namespace game
