// The one reader of the player's addon folders (save area + "addons/", one folder each): every name is
// held inside its folder and every file to a limit, so a damaged or hostile file costs a debug line and
// counts as missing while the rest of the folder loads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/audio/audio.h"
#include "runtime/gfx/image.h"

namespace rt::addons {

// Past these a file is refused (a text counts up to its first zero byte).
constexpr size_t kMaxTextBytes = size_t{1} << 20;
constexpr int kMaxJsonDepth = 64;
constexpr int kMaxPictureSide = 4096;
// Pictures and sounds: far past any strip or song an addon needs, short of exhausting memory.
constexpr size_t kMaxMediaBytes = size_t{48} << 20;

// The folder of the addons inside the save area, and the one of the animatronic skins beside it.
inline constexpr const char* kFolder = "addons";
inline constexpr const char* kSkinsFolder = "skins";
// Which of the two a folder name is read in; every call below reads the addons unless told otherwise.
enum class Root { Addons, Skins };
// The root's folder name in the save area.
const char* root_folder(Root root);

// Whether a name from data is one plain path component: not empty, not "." or "..", no "/", "\" or NUL.
bool plain_name(std::string_view name);
// Whether a file name is "/" followed by plain names joined by "/" ("/songs/a.ogg").
bool plain_path(std::string_view file);
// The full path of file inside a folder: file is "/" + plain components ("/songs/a.ogg"). Nothing (and a
// debug line) when the folder or a component is not plain or the path would leave the folder.
std::optional<std::string> path_of(const std::string& folder, const std::string& file,
                                   Root root = Root::Addons);
// Whether file is a regular file of the folder within the text limit; it is not opened.
bool text_exists(const std::string& folder, const std::string& file, Root root = Root::Addons);

enum class Status { Ok, Missing, Refused, Broken };

// A text file: its text up to the first zero byte, ill-formed UTF-8 replaced by U+FFFD. A refused file
// has written its debug line; path is the full path ("" when the name itself was refused).
struct Text {
  Status status = Status::Missing;
  std::string text, path;
};
Text read_text(const std::string& folder, const std::string& file, Root root = Root::Addons);

// A JSON file: Broken when it does not parse (why says where), Refused past the size or nesting limit.
struct Json {
  Status status = Status::Missing;
  nlohmann::json value;
  std::string path, why;
};
Json read_json(const std::string& folder, const std::string& file, Root root = Root::Addons);
// Parses text as the addon files are parsed: ill-formed UTF-8 replaced, at most kMaxJsonDepth levels.
Json parse_json(const std::string& text, const std::string& path);
// The deepest nesting of lists and objects in a JSON text, counted outside strings; stops counting
// once past limit.
int json_nesting_depth(const std::string& text, int limit);
// Replaces every byte that is not part of well-formed UTF-8 by U+FFFD.
std::string valid_utf8(std::string_view text);

// A PNG strip cut into `frames` frames of equal width, each stretched to w x h when those are given.
// Nothing, with a debug line, when the file is missing (no line then), not a PNG, over kMaxPictureSide
// a side, narrower than frames, or undecodable.
std::optional<std::vector<gfx::Image>> read_strip(const std::string& folder, const std::string& file,
                                                  int frames, int w = 0, int h = 0, Root root = Root::Addons);

// An OGG file as a stream of no sound group (the caller frees it with audio_destroy_stream). -1 when
// the file is missing, refused or does not decode. Loop points (seconds) apply only when
// 0 <= start < end <= the sound's length; looped tells whether they did.
struct Stream {
  SoundId sound = -1;
  bool looped = false;
};
Stream open_stream(const std::string& folder, const std::string& file,
                   std::optional<std::pair<double, double>> loop = std::nullopt, Root root = Root::Addons);

}  // namespace rt::addons
