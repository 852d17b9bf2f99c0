// The chat-presence client: the IPC socket, its frames, the handshake, the activity command, pings and the
// quiet reconnection. Everything the service sends is outside input and is checked before it is believed.
#include "runtime/presence.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "runtime/gfx/utf8.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace rt::presence {

namespace {

using ordered_json = nlohmann::ordered_json;

// Keeps one non-blocking Unix socket to the chat service and moves it through four states: off,
// waiting to retry, handshaking and ready. init() connects and queues the handshake; after that,
// update() must be called regularly, as it does the reading, the timeouts, the reconnecting and
// the sending. Incoming bytes gather in in_ until whole frames can be cut off and handled, and
// outgoing frames gather in out_ until the socket takes them. The activity setters only store
// values, and update() sends the latest ones once the service is ready. Failures on an open
// connection go through drop(), which closes the socket and schedules the next try.
constexpr double kFirstBackoff = 0.5, kLastBackoff = 60;
// A service that takes this long to finish a frame or to say READY is stuck: drop it and try again.
constexpr double kStallSeconds = 10;
// Most bytes read in one update, so that a flooding service cannot hold a frame up.
constexpr size_t kReadBudget = 4 * kMaxFrameBytes;
// Most bytes kept for a service that does not read (its pongs pile up here): past this it is dropped.
constexpr size_t kMaxUnsent = 1024 * 1024;
// Sockets are numbered from 0, so the names tried end in 0 to 9.
constexpr int kSocketsPerFolder = 10;
constexpr size_t kHeaderBytes = 8;

// Shifts out the lowest byte first, whatever the machine's own byte order: 0x0102 becomes the
// bytes 02 01 00 00.
void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The caller must make sure that four bytes exist from at. The cast to unsigned char keeps a byte
// of 0x80 or more from being sign-extended over the higher bits.
uint32_t get_u32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}

// The folder of the service's sockets: the first of these variables that is set, else /tmp.
std::string socket_folder() {
  // A variable that is set but empty counts as unset, and the next one is tried.
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return "/tmp";
}

bool all_digits(const std::string& s) {
  return !s.empty() && s.size() <= 32 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string encode_frame(Op op, std::string_view payload) {
  std::string out;
  out.reserve(kHeaderBytes + payload.size());
  put_u32(out, static_cast<uint32_t>(op));
  put_u32(out, static_cast<uint32_t>(payload.size()));
  out.append(payload);
  return out;
}

// Stops at the first character that does not fit, even if a later, shorter one would: with max 2,
// "aé" gives "a", because é takes two bytes and would make three.
std::string cut_utf8(std::string_view s, size_t max) {
  std::string out;
  for (char32_t c : gfx::utf8_decode(s)) {
    std::string ch = gfx::utf8_encode(c);
    if (out.size() + ch.size() > max) break;
    out += ch;
  }
  return out;
}

std::string activity_command(const Activity& a, int64_t pid, const std::string& nonce) {
  // Starts as an explicit object so that an activity with no fields is sent as {} and not as null.
  ordered_json activity = ordered_json::object();
  auto text = [](ordered_json& obj, const char* key, const std::string& v, size_t max) {
    if (std::string cut = cut_utf8(v, max); !cut.empty()) obj[key] = cut;
  };
  text(activity, "details", a.details, kMaxTextBytes);
  text(activity, "state", a.state, kMaxTextBytes);
  ordered_json times = ordered_json::object();
  if (a.start > 0) times["start"] = a.start;
  if (a.end > 0) times["end"] = a.end;
  if (!times.empty()) activity["timestamps"] = times;
  ordered_json assets = ordered_json::object();
  text(assets, "large_image", a.large_image, kMaxImageKeyBytes);
  text(assets, "large_text", a.large_text, kMaxTextBytes);
  text(assets, "small_image", a.small_image, kMaxImageKeyBytes);
  text(assets, "small_text", a.small_text, kMaxTextBytes);
  if (!assets.empty()) activity["assets"] = assets;
  ordered_json cmd = {
      {"cmd", "SET_ACTIVITY"}, {"args", {{"pid", pid}, {"activity", activity}}}, {"nonce", nonce}};
  // With the replace handler, dump() writes U+FFFD for invalid UTF-8, where the default handler
  // would throw.
  return cmd.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// ---- Client ----

double Client::steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Client::Client(Clock clock) : clock_(std::move(clock)) {}

Client::~Client() {
  shutdown();
}

// A change of identifier goes through shutdown(), which also forgets the stored activity, so set
// the presence after init() and not before.
bool Client::init(const std::string& app_id) {
  if (app_id.empty()) return false;
  if (initialised() && app_id == app_id_) return true;
  shutdown();
  if (!all_digits(app_id)) {
    show_debug_message("presence: the application identifier must be decimal digits; presence is off");
    return false;
  }
  app_id_ = app_id;
  if (!connect_any()) {
    show_debug_message("presence: no chat service accepts in " + socket_folder() + "; presence is off");
    app_id_.clear();
    return false;
  }
  backoff_ = kFirstBackoff;
  // Sends the handshake now instead of at the first update. If this write fails, drop() schedules
  // a retry and init() still answers true, since the client stays initialised.
  write_pending();
  return true;
}

bool Client::connect_any() {
  std::string folder = socket_folder();
  for (int i = 0; i < kSocketsPerFolder; ++i) {
    std::string path = folder + "/discord-ipc-" + std::to_string(i);
    sockaddr_un addr{};
    // The path needs room for its closing zero byte, hence >=. The numbers are all one digit, so
    // if one path is too long the others are too.
    if (path.size() >= sizeof addr.sun_path) return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    path_ = path;
    in_.clear();
    out_.clear();
    state_ = State::Handshaking;
    // Both timeouts start afresh here, so the silence before a reconnection is not held against
    // the new connection.
    connected_at_ = last_byte_at_ = clock_();
    ordered_json hello = {{"v", 1}, {"client_id", app_id_}};
    queue(Op::Handshake, hello.dump());
    return true;
  }
  return false;
}

// Clears both buffers, because a partial frame from the old stream would misalign the new one.
// When the client is off, it stops before scheduling a retry.
void Client::drop(const char* why) {
  last_drop_ = why;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  in_.clear();
  out_.clear();
  if (state_ == State::Off) return;
  wait_to_retry();
  // A new connection knows nothing of the earlier activity, so one that was already sent is marked
  // for sending again.
  dirty_ = has_activity_;
}

// Uses the current delay and then doubles it for the next time: 0.5, 1, 2 and so on up to 32, then
// 60 seconds from there on. Only init() and a READY reset it, so a service that accepts but never
// gets ready is tried less and less often.
void Client::wait_to_retry() {
  state_ = State::Waiting;
  retry_at_ = clock_() + backoff_;
  backoff_ = std::min(backoff_ * 2, kLastBackoff);
}

double Client::retry_in() const {
  return state_ == State::Waiting ? std::max(0.0, retry_at_ - clock_()) : 0;
}

void Client::update() {
  if (state_ == State::Off) return;
  if (state_ == State::Waiting) {
    if (clock_() < retry_at_) return;
    if (!connect_any()) {
      wait_to_retry();
      return;
    }
  }
  read_frames();
  // read_frames() may have dropped the connection; the checks below are only for an open one.
  if (fd_ < 0) return;
  double now = clock_();
  if (state_ == State::Handshaking && now - connected_at_ > kStallSeconds) return drop("no READY");
  // A frame begun and never finished holds the stream up: give the service a while, then start again.
  if (!in_.empty() && now - last_byte_at_ > kStallSeconds) return drop("truncated frame");
  // Waiting for an empty out_ keeps activities from piling up behind a slow reader: several
  // set_presence calls in the meantime end up as one command with the latest values.
  if (state_ == State::Ready && dirty_ && out_.empty()) {
    std::string nonce = std::to_string(::getpid()) + "-" + std::to_string(++nonces_);
    queue(Op::Frame, activity_command(activity_, ::getpid(), nonce));
    dirty_ = false;
  }
  write_pending();
}

void Client::read_frames() {
  char buf[16384];
  size_t budget = kReadBudget;
  while (budget > 0) {
    ssize_t n = ::recv(fd_, buf, std::min(sizeof buf, budget), MSG_DONTWAIT);
    if (n > 0) {
      in_.append(buf, static_cast<size_t>(n));
      budget -= static_cast<size_t>(n);
      last_byte_at_ = clock_();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more to read for now, which is the normal way out of this loop.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // Whatever was half received is lost with the connection.
    return drop(n == 0 ? "end of stream" : "read error");
  }
  size_t at = 0;
  while (in_.size() - at >= kHeaderBytes) {
    uint32_t op = get_u32(in_, at), len = get_u32(in_, at + 4);
    // The length is checked as soon as the header is in, before waiting for the payload, so in_
    // never has to hold an oversized frame.
    if (len > kMaxFrameBytes) return drop("frame too long");
    if (op > static_cast<uint32_t>(Op::Pong)) return drop("unknown opcode");
    // The payload is still incomplete; its header stays in in_ and is read again at the next
    // update.
    if (in_.size() - at - kHeaderBytes < len) break;
    std::string payload = in_.substr(at + kHeaderBytes, len);
    at += kHeaderBytes + len;
    // On false the connection was dropped and in_ is empty, so going on would make in_.size() - at
    // wrap around to a huge number.
    if (!handle(static_cast<Op>(op), payload)) return;
  }
  in_.erase(0, at);
}

// Returns false once the connection is gone, which tells read_frames() to stop. Parsing is done
// without exceptions: bad JSON gives a discarded value, and this drops the connection like any
// other non-object payload, pings included.
bool Client::handle(Op op, const std::string& payload) {
  nlohmann::json msg = nlohmann::json::parse(payload, nullptr, false);
  if (msg.is_discarded() || !msg.is_object()) {
    drop("a frame that is not a JSON object");
    return false;
  }
  switch (op) {
    case Op::Frame: {
      auto field = [&](const char* k) {
        auto it = msg.find(k);
        return it != msg.end() && it->is_string() ? it->get<std::string>() : std::string();
      };
      // The state check makes a repeated READY on the same connection harmless: on_ready runs once
      // per handshake.
      if (field("cmd") == "DISPATCH" && field("evt") == "READY" && state_ == State::Handshaking) {
        state_ = State::Ready;
        backoff_ = kFirstBackoff;
        if (on_ready) on_ready();
      }
      return true;
    }
    case Op::Ping:
      queue(Op::Pong, payload);
      // queue() drops the connection when too many unread bytes have piled up, so the socket tells
      // whether to go on.
      return fd_ >= 0;
    case Op::Pong:
      return true;
    case Op::Close:
      drop("closed by the service");
      return false;
    case Op::Handshake:  // only a client sends one
      drop("a handshake from the service");
      return false;
  }
  return true;
}

void Client::queue(Op op, std::string_view payload) {
  if (out_.size() + kHeaderBytes + payload.size() > kMaxUnsent) {
    drop("the service does not read");
    return;
  }
  out_ += encode_frame(op, payload);
}

void Client::write_pending() {
  while (fd_ >= 0 && !out_.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error here; otherwise SIGPIPE could end
    // the process.
    ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // The socket is full; the rest stays in out_, and the next update continues from that byte.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    return drop("write error");
  }
}

void Client::set_presence(const std::string& state, const std::string& details,
                          const std::string& large_image, const std::string& small_image) {
  activity_.state = state;
  activity_.details = details;
  activity_.large_image = large_image;
  activity_.small_image = small_image;
  has_activity_ = dirty_ = true;
}

// Does not mark the activity for sending, so on a connection that is already up to date new times
// wait for the next set_presence().
void Client::set_timestamps(int64_t start, int64_t end) {
  activity_.start = start;
  activity_.end = end;
}

void Client::set_image_texts(const std::string& small_text, const std::string& large_text) {
  activity_.small_text = small_text;
  activity_.large_text = large_text;
}

// Closes directly instead of through drop(), which would schedule a retry. The last path, the last
// drop reason and the nonce counter are kept.
void Client::shutdown() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = State::Off;
  app_id_.clear();
  in_.clear();
  out_.clear();
  activity_ = Activity{};
  has_activity_ = dirty_ = false;
}

// ---- The game's client ----

Client& client() {
  // Allocated once and never deleted, so its destructor does not run at exit and other static
  // objects may still use it while they are destroyed.
  static Client& c = *[] {
    auto* made = new Client();
    made->on_ready = [] {
      AsyncEvent e;
      e.kind = kReadyEventKind;
      e.data["event_type"] = Value(std::string(kReadyEventType));
      World::get().post_async(std::move(e));
    };
    return made;
  }();
  return c;
}

}  // namespace rt::presence
