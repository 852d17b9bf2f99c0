// OGG Vorbis files: probing, whole-file decoding and streaming decoders (stb_vorbis underneath).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt::audio {

// Decoded 16-bit samples, interleaved, with one silent frame after the end so that interpolation can
// read one frame past the last.
struct Pcm {
  std::vector<int16_t> data;
  int channels = 1;
  int rate = 24000;
  int64_t frames = 0;
  size_t bytes() const { return data.size() * sizeof(int16_t); }
};

struct VorbisInfo {
  int channels = 0;  // 1 or 2 (more are mixed down to 2)
  int rate = 0;
  int64_t frames = 0;
};

// Checks that the bytes are a decodable OGG Vorbis file; err says why not.
bool vorbis_probe(const std::string& bytes, VorbisInfo& info, std::string& err);
bool vorbis_decode_all(const std::string& bytes, Pcm& out, std::string& err);

// A decoder reading from bytes that outlive it. Reads never allocate.
class VorbisStream {
 public:
  static std::unique_ptr<VorbisStream> open(std::shared_ptr<const std::string> bytes);
  ~VorbisStream();
  // Reads up to n frames starting at frame (seeking when it is not where the last read ended).
  int read(int64_t frame, int16_t* out, int n, int channels);

 private:
  VorbisStream() = default;
  std::shared_ptr<const std::string> bytes_;
  void* v_ = nullptr;
  int64_t next_ = 0;
};

}  // namespace rt::audio
