// Chat presence: our own client of the chat service's local IPC socket. It never blocks a frame: the
// socket is non-blocking, polled once per frame, and a lost service is retried quietly in the background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rt::presence {

// The kind and "event_type" of the asynchronous event posted when the service is ready.
inline constexpr const char* kReadyEventKind = "social";
inline constexpr const char* kReadyEventType = "DiscordReady";

// The longest frame the service may send; a longer one is a broken service, and drops the connection.
inline constexpr uint32_t kMaxFrameBytes = 64 * 1024;
// Longest texts and image keys the service keeps, in bytes.
inline constexpr size_t kMaxTextBytes = 128;
inline constexpr size_t kMaxImageKeyBytes = 32;

// The frame opcodes of the IPC protocol.
enum class Op : uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };

// The wire form of one frame: opcode and payload length as 32-bit little-endian numbers, then the payload.
std::string encode_frame(Op op, std::string_view payload);
// s cut to at most max bytes, never inside a character; malformed UTF-8 becomes U+FFFD first.
std::string cut_utf8(std::string_view s, size_t max);

// What the service is asked to show.
struct Activity {
  std::string state, details;  // the second and the first line
  int64_t start = 0, end = 0;  // Unix seconds; 0: none
  std::string large_image, large_text, small_image, small_text;
};
// The SET_ACTIVITY command for an activity: empty fields left out, texts and keys cut to the service's
// limits.
std::string activity_command(const Activity& a, int64_t pid, const std::string& nonce);

// One connection to the service, with its own clock (seconds, steadily rising) so that tests can drive
// the back-off.
class Client {
 public:
  using Clock = std::function<double()>;
  // The steady clock of the machine, in seconds.
  static double steady_seconds();

  explicit Client(Clock clock = steady_seconds);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Called once each time the service says it is ready.
  std::function<void()> on_ready;

  // Connects with the application identifier (decimal digits) to the first socket that accepts and
  // sends the handshake; false when the identifier is empty or bad or no socket accepts. Called again
  // with the same identifier while initialised, it keeps the connection it has and answers true.
  bool init(const std::string& app_id);
  // Lets the service deliver its messages, answers its pings, sends the latest activity once ready and
  // reconnects after the back-off; does nothing before a successful init.
  void update();
  // The two lines and the image keys of the next activity; sent at the next update once ready.
  void set_presence(const std::string& state, const std::string& details, const std::string& large_image,
                    const std::string& small_image);
  // The activity's start and end times, Unix seconds (0: none); sent with the next set_presence.
  void set_timestamps(int64_t start, int64_t end);
  // The texts shown over the two images; sent with the next set_presence.
  void set_image_texts(const std::string& small_text, const std::string& large_text);
  // Closes the connection and forgets the identifier and the activity.
  void shutdown();

  // True after a successful init (also while disconnected and waiting to retry).
  bool initialised() const { return !app_id_.empty(); }
  // True while a socket is open.
  bool socket_open() const { return fd_ >= 0; }
  // True once the service said READY on the open socket.
  bool ready() const { return state_ == State::Ready; }
  // The path of the socket connected last ("" before any).
  const std::string& socket_path() const { return path_; }
  // Seconds until the next try to reconnect, while disconnected.
  double retry_in() const;
  // Bytes waiting to be written because the service does not read them.
  size_t unsent_bytes() const { return out_.size(); }
  // Why the connection was dropped last ("" before any drop).
  const std::string& last_drop() const { return last_drop_; }

 private:
  enum class State { Off, Waiting, Handshaking, Ready };

  bool connect_any();
  void drop(const char* why);
  void wait_to_retry();
  void read_frames();
  bool handle(Op op, const std::string& payload);
  void write_pending();
  void queue(Op op, std::string_view payload);

  Clock clock_;
  State state_ = State::Off;
  int fd_ = -1;
  std::string app_id_, path_, last_drop_;
  std::string in_, out_;
  double backoff_ = 0, retry_at_ = 0, connected_at_ = 0, last_byte_at_ = 0;
  Activity activity_;
  bool has_activity_ = false, dirty_ = false;
  uint64_t nonces_ = 0;
};

// The game's one client. Its ready calls post the asynchronous event "social" with "event_type"
// "DiscordReady"; it is shut down with the session.
Client& client();

}  // namespace rt::presence
