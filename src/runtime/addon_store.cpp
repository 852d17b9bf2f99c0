// The addon folders' reader: name checks, limits, and the decoding of texts, JSON, pictures and sounds.
#include "runtime/addon_store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/audio/vorbis.h"
#include "runtime/files.h"
#include "runtime/gfx/utf8.h"
#include "runtime/log.h"

namespace rt::addons {

namespace {

// Turns a folder name and a file name into checked content: a text, a JSON value, picture frames
// or a sound stream. Control runs from path_of, which checks the names and resolves the path,
// through read_bytes, which loads the bytes within a limit, to a reader that inspects them before
// decoding. Failures come back as a status or an empty result; a refusal also writes a debug line
// here, while a file that is simply absent stays silent. No state is kept between calls.
void refuse(const std::string& what, const std::string& why) {
  show_debug_message("addons: " + what + " refused: " + why);
}

// Needs four bytes from at onward. Going through unsigned char keeps bytes from 0x80 up from
// turning negative and filling the higher bits; 00 00 01 00 gives 256.
uint32_t big_endian(const std::string& bytes, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The size a PNG's header gives, or why the bytes are no PNG.
bool png_size(const std::string& bytes, uint32_t& w, uint32_t& h, std::string& why) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The 24 bytes cover the signature (8), the first chunk's length and type (4 each) and the width
  // and height (4 each), so the reads at 16 and 20 stay in bounds. The size test must come first.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    why = "not a PNG file";
    return false;
  }
  w = big_endian(bytes, 16);
  h = big_endian(bytes, 20);
  return true;
}

// Reads a regular file of the folder within max bytes: Missing when nothing is there, Refused (with a
// debug line) for anything else that cannot be read whole.
Status read_bytes(const std::string& folder, const std::string& file, size_t max, std::string& path,
                  std::string& bytes, Root root) {
  auto full = path_of(folder, file, root);
  if (!full) return Status::Refused;
  path = *full;
  // Asked before reading so that an absent file, which is normal for optional content, gets no
  // debug line.
  if (files::path_kind(path) == files::PathKind::Missing) return Status::Missing;
  std::string err;
  auto data = files::read_file(path, max, &err);
  if (!data) {
    refuse(path, err);
    return Status::Refused;
  }
  bytes = std::move(*data);
  return Status::Ok;
}

}  // namespace

// Brackets inside strings don't count, and an escaped quote doesn't end a string. The text
// [{"a":"]["}] has depth 2.
int json_nesting_depth(const std::string& text, int limit) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // Stops at limit + 1, which is enough for the caller to see that the limit is passed.
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A closer without an opener is ignored, so depth never falls below zero; reporting such
      // text is left to the parser.
      --depth;
    }
  }
  return deepest;
}

const char* root_folder(Root root) {
  return root == Root::Skins ? kSkinsFolder : kFolder;
}

bool plain_name(std::string_view name) {
  // The length 3 is given explicitly because the set itself contains a NUL, at which a plain C
  // string would end.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool plain_path(std::string_view file) {
  if (file.size() < 2 || file[0] != '/') return false;
  // The bound includes file.size() so that a trailing slash yields one last empty component, which
  // plain_name rejects: "/a/" fails, "/a" passes.
  for (size_t at = 1; at <= file.size();) {
    size_t end = std::min(file.find('/', at), file.size());
    if (!plain_name(file.substr(at, end - at))) return false;
    at = end + 1;
  }
  return true;
}

std::optional<std::string> path_of(const std::string& folder, const std::string& file, Root root) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    refuse("\"" + folder + "\" \"" + file + "\"", why);
    return std::nullopt;
  };
  if (!plain_name(folder)) return fail("a folder name must be one plain name");
  if (!plain_path(file)) return fail("a file name must be \"/\" and plain names");
  const char* top = root_folder(root);
  auto base = files::save_path(top);
  if (!base) return fail("no save area");
  // The names are already plain, so joining them needs no separator: "x" and "/songs/a.ogg" give
  // "x/songs/a.ogg". This step then judges the resolved path, not just the spelling.
  auto full = files::resolve_inside(*base, folder + file);
  if (!full) return fail(std::string("it leads out of the ") + top + " folder");
  return full;
}

bool text_exists(const std::string& folder, const std::string& file, Root root) {
  auto full = path_of(folder, file, root);
  if (!full || files::path_kind(*full) != files::PathKind::File) return false;
  std::error_code ec;
  // file_size has to run before ec is read, and && guarantees that order.
  return std::filesystem::file_size(*full, ec) <= kMaxTextBytes && !ec;
}

std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : gfx::utf8_decode(text)) out += gfx::utf8_encode(c);
  return out;
}

Text read_text(const std::string& folder, const std::string& file, Root root) {
  Text t;
  std::string bytes;
  t.status = read_bytes(folder, file, kMaxTextBytes, t.path, bytes, root);
  if (t.status != Status::Ok) return t;
  size_t zero = bytes.find('\0');
  // The cut comes before the UTF-8 pass, so bytes after the first zero never reach the text.
  if (zero != std::string::npos) bytes.resize(zero);
  t.text = valid_utf8(bytes);
  return t;
}

Json parse_json(const std::string& text, const std::string& path) {
  Json j;
  j.path = path;
  // Counted before parsing, so a text that is too deep never reaches the parser: 64 levels pass,
  // 65 are refused.
  if (json_nesting_depth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    refuse(path, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    j.status = Status::Refused;
    return j;
  }
  std::string clean = valid_utf8(text);
  try {
    j.value = nlohmann::json::parse(clean);
    j.status = Status::Ok;
  } catch (const nlohmann::json::exception& e) {
    // A parse error is returned in why without a debug line, unlike a refusal; reporting it is up
    // to the caller.
    j.status = Status::Broken;
    j.why = e.what();
  }
  return j;
}

Json read_json(const std::string& folder, const std::string& file, Root root) {
  Text t = read_text(folder, file, root);
  if (t.status != Status::Ok) {
    Json j;
    j.status = t.status;
    j.path = t.path;
    return j;
  }
  return parse_json(t.text, t.path);
}

std::optional<std::vector<gfx::Image>> read_strip(const std::string& folder, const std::string& file,
                                                  int frames, int w, int h, Root root) {
  // Zero or negative counts become one frame, which also keeps the division below valid.
  frames = std::max(1, frames);
  std::string path, bytes;
  if (read_bytes(folder, file, kMaxMediaBytes, path, bytes, root) != Status::Ok) return std::nullopt;
  uint32_t pw = 0, ph = 0;
  std::string why;
  // The size is taken from the header first, so an oversized picture is refused before its pixels
  // are decoded.
  if (!png_size(bytes, pw, ph, why)) {
    refuse(path, why);
    return std::nullopt;
  }
  if (pw == 0 || ph == 0 || pw > kMaxPictureSide || ph > kMaxPictureSide) {
    refuse(path, std::to_string(pw) + "x" + std::to_string(ph) + " is over " +
                     std::to_string(kMaxPictureSide) + " pixels a side");
    return std::nullopt;
  }
  // Guarantees a frame width of at least one source pixel.
  if (pw < static_cast<uint32_t>(frames)) {
    refuse(path, std::to_string(pw) + " pixels are too narrow for " + std::to_string(frames) + " frames");
    return std::nullopt;
  }
  auto img = gfx::decode_image(bytes.data(), bytes.size(), why, kMaxPictureSide);
  if (!img) {
    refuse(path, why);
    return std::nullopt;
  }
  std::vector<gfx::Image> out;
  // Integer division drops leftover columns at the right: 100 pixels in 3 frames give 33 each, and
  // the last column is unused.
  const int fw = img->w / frames;
  // If either size is missing, both fall back to the source size; one given side alone has no
  // effect.
  if (w <= 0 || h <= 0) w = fw, h = img->h;
  // Each frame is sampled straight from the strip at its final size: one copy, not a cut and a stretch.
  std::vector<int> column(static_cast<size_t>(w));
  // Nearest-pixel lookup, shared by all frames. With fw 4 and w 8 the columns are 0 0 1 1 2 2 3 3,
  // always below fw; the wide product avoids overflow.
  for (int x = 0; x < w; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * fw / w);
  for (int f = 0; f < frames; ++f) {
    gfx::Image frame(w, h);
    for (int y = 0; y < h; ++y) {
      // Rows are scaled the same way, and f * fw moves to the start of this frame within the
      // strip.
      const uint32_t* src = &img->px[static_cast<size_t>(static_cast<long long>(y) * img->h / h) * img->w +
                                     static_cast<size_t>(f * fw)];
      uint32_t* dst = &frame.px[static_cast<size_t>(y) * w];
      for (int x = 0; x < w; ++x) dst[x] = src[column[static_cast<size_t>(x)]];
    }
    out.push_back(std::move(frame));
  }
  return out;
}

Stream open_stream(const std::string& folder, const std::string& file,
                   std::optional<std::pair<double, double>> loop, Root root) {
  Stream s;
  std::string path, bytes;
  if (read_bytes(folder, file, kMaxMediaBytes, path, bytes, root) != Status::Ok) return s;
  audio::VorbisInfo info;
  std::string why;
  if (!audio::vorbis_probe(bytes, info, why)) {
    refuse(path, why);
    return s;
  }
  if (info.frames <= 0) {
    refuse(path, "the sound holds no samples");
    return s;
  }
  s.sound = audio_create_stream(path, -1);
  double length = audio_sound_length(s.sound);
  if (s.sound < 0 || length <= 0) {
    // A stream that opened but has no length must be freed here, since the caller receives a fresh
    // Stream with -1 and could not free it.
    if (s.sound >= 0) audio_destroy_stream(s.sound);
    refuse(path, "the sound does not decode");
    return Stream{};
  }
  if (loop) {
    auto [start, end] = *loop;
    // The end may equal the length, but an empty loop (start equal to end) is rejected. Bad points
    // cost only the loop; the stream is still returned.
    if (std::isfinite(start) && std::isfinite(end) && start >= 0 && start < end && end <= length) {
      audio_sound_loop_start(s.sound, start);
      audio_sound_loop_end(s.sound, end);
      s.looped = true;
    } else {
      show_debug_message("addons: " + path + ": loop points " + std::to_string(start) + " to " +
                         std::to_string(end) + " lie outside the sound; it plays without a loop");
    }
  }
  return s;
}

}  // namespace rt::addons
