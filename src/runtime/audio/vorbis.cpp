// OGG Vorbis through stb_vorbis, whose implementation is compiled here and nowhere else.
#include "runtime/audio/vorbis.h"

#include <algorithm>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace rt::audio {

namespace {

// The decoder takes its length as an int, so larger input is refused here with error left as the
// caller set it. stb_vorbis reads straight from this memory without copying it, so bytes must
// outlive the returned handle.
stb_vorbis* open_bytes(const std::string& bytes, int* error) {
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()), error, nullptr);
}

}  // namespace

bool vorbis_probe(const std::string& bytes, VorbisInfo& info, std::string& err) {
  int error = 0;
  stb_vorbis* v = open_bytes(bytes, &error);
  if (!v) {
    err = "not an OGG Vorbis file (decoder error " + std::to_string(error) + ")";
    return false;
  }
  stb_vorbis_info vi = stb_vorbis_get_info(v);
  // A file with more than two channels is reported as stereo; the read calls below ask stb_vorbis
  // for that count and it converts.
  info.channels = std::min(2, vi.channels);
  info.rate = static_cast<int>(vi.sample_rate);
  info.frames = stb_vorbis_stream_length_in_samples(v);
  stb_vorbis_close(v);
  // The lower rate bound also keeps load_ogg from dividing by zero when it turns frames into
  // seconds.
  if (info.channels < 1 || info.rate < 1000 || info.rate > 384000) {
    err = "unsupported channel count or sample rate";
    return false;
  }
  return true;
}

bool vorbis_decode_all(const std::string& bytes, Pcm& out, std::string& err) {
  VorbisInfo info;
  if (!vorbis_probe(bytes, info, err)) return false;
  int error = 0;
  stb_vorbis* v = open_bytes(bytes, &error);
  if (!v) {
    err = "cannot open the decoder";
    return false;
  }
  out.channels = info.channels;
  out.rate = info.rate;
  out.data.clear();
  // The probed length only sizes the reservation, with one frame spare for the padding added at
  // the end.
  out.data.reserve(static_cast<size_t>(std::max<int64_t>(info.frames, 0) + 1) * info.channels);
  std::vector<short> chunk(4096 * info.channels);
  for (;;) {
    // Takes its size in shorts but returns frames per channel: a stereo chunk of 8192 shorts
    // yields at most 4096.
    int got = stb_vorbis_get_samples_short_interleaved(v, info.channels, chunk.data(),
                                                       static_cast<int>(chunk.size()));
    if (got <= 0) break;
    out.data.insert(out.data.end(), chunk.begin(), chunk.begin() + got * info.channels);
  }
  stb_vorbis_close(v);
  // Counted before the silent frame is appended, so 1000 stereo frames give frames = 1000 and 2002
  // samples, and reading one frame past the last stays in bounds.
  out.frames = static_cast<int64_t>(out.data.size() / info.channels);
  out.data.resize(out.data.size() + info.channels, 0);
  return true;
}

std::unique_ptr<VorbisStream> VorbisStream::open(std::shared_ptr<const std::string> bytes) {
  int error = 0;
  stb_vorbis* v = bytes ? open_bytes(*bytes, &error) : nullptr;
  if (!v) return nullptr;
  std::unique_ptr<VorbisStream> s(new VorbisStream);
  // Shares ownership of the bytes the decoder points into; moving the pointer leaves the string
  // where it is.
  s->bytes_ = std::move(bytes);
  s->v_ = v;
  return s;
}

VorbisStream::~VorbisStream() {
  if (v_) stb_vorbis_close(static_cast<stb_vorbis*>(v_));
}

int VorbisStream::read(int64_t frame, int16_t* out, int n, int channels) {
  auto* v = static_cast<stb_vorbis*>(v_);
  // Consecutive reads carry on without a seek. A failed seek leaves next_ at -1, so the next read
  // from a real frame seeks again.
  if (frame != next_) {
    if (frame < 0 || frame > INT32_MAX || !stb_vorbis_seek_frame(v, static_cast<unsigned>(frame))) {
      next_ = -1;
      return 0;
    }
    next_ = frame;
  }
  int got = stb_vorbis_get_samples_short_interleaved(v, channels, out, n * channels);
  if (got < 0) got = 0;
  // Advances by what was decoded, not by n: 1000 frames got at 4096 make next_ 5096.
  next_ += got;
  return got;
}

}  // namespace rt::audio
