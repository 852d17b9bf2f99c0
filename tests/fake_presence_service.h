// A stand-in for the chat service: a Unix socket discord-ipc-N in a temporary folder made the process's
// XDG_RUNTIME_DIR, that accepts, reads and writes IPC frames under the test's control.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/harness.h"

namespace presencetest {

// One frame as the service reads it.
struct Frame {
  uint32_t op = 0;
  std::string payload;
  nlohmann::json body() const { return nlohmann::json::parse(payload, nullptr, false); }
};

// The wire form of a frame, as the service writes it.
inline std::string frame_bytes(uint32_t op, const std::string& payload) {
  std::string out;
  for (uint32_t v : {op, static_cast<uint32_t>(payload.size())})
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out + payload;
}

class FakeService {
 public:
  // A new folder as XDG_RUNTIME_DIR (the old value comes back at the end), listening as discord-ipc-n.
  explicit FakeService(int n = 0) : n_(n) {
    dir_ = rt::make_temp_dir("ng-presence-");
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    listen();
  }
  ~FakeService() {
    hang_up();
    stop_listening();
    if (old_) {
      setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    rt::remove_tree(dir_);
  }
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  const std::string& dir() const { return dir_; }
  std::string socket_path() const { return dir_ + "/discord-ipc-" + std::to_string(n_); }

  // Opens the socket (again, after stop_listening).
  void listen() {
    if (listener_ >= 0) return;
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = socket_path();
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    ::unlink(path.c_str());
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 4) != 0) {
      ::close(listener_);
      listener_ = -1;
    }
  }
  // The service goes away: its socket closes and its file is removed.
  void stop_listening() {
    if (listener_ < 0) return;
    ::close(listener_);
    listener_ = -1;
    ::unlink(socket_path().c_str());
  }
  bool listening() const { return listener_ >= 0; }

  // Takes the next connection waiting (replacing the current one); false when none comes in time.
  bool accept(int timeout_ms = 200) {
    if (listener_ < 0 || !wait(listener_, timeout_ms)) return false;
    int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) return false;
    hang_up();
    conn_ = fd;
    ++accepted_;
    return true;
  }
  // Connections accepted so far.
  int accepted() const { return accepted_; }
  bool connected() const { return conn_ >= 0; }

  // The next whole frame from the client; none when none arrives in time (or the client closed).
  std::optional<Frame> read_frame(int timeout_ms = 200) {
    while (pending_.size() < 8 || pending_.size() < 8 + length()) {
      if (conn_ < 0 || !wait(conn_, timeout_ms)) return std::nullopt;
      char buf[65536];
      ssize_t n = ::recv(conn_, buf, sizeof buf, 0);
      if (n <= 0) return std::nullopt;
      pending_.append(buf, static_cast<size_t>(n));
    }
    Frame f;
    f.op = u32(0);
    f.payload = pending_.substr(8, length());
    pending_.erase(0, 8 + length());
    return f;
  }
  // Every frame that has arrived by now.
  std::vector<Frame> read_all() {
    std::vector<Frame> out;
    while (std::optional<Frame> f = read_frame(0)) out.push_back(*f);
    return out;
  }
  // The handshake of a new connection, read and answered with READY.
  std::optional<Frame> greet() {
    std::optional<Frame> hello = read_frame();
    if (hello) send_ready();
    return hello;
  }

  void send_raw(const std::string& bytes) {
    if (conn_ >= 0) (void)::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // Sends what fits without waiting; the number of bytes sent.
  size_t send_some(const std::string& bytes) {
    ssize_t n = conn_ < 0 ? -1 : ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
  void send(uint32_t op, const std::string& payload) { send_raw(frame_bytes(op, payload)); }
  void send_ready() {
    send(
        1,
        R"({"cmd":"DISPATCH","data":{"v":1,"user":{"id":"1","username":"guard"}},"evt":"READY","nonce":null})");
  }
  // Stops reading while the connection stays open (the client's writes then fail).
  void stop_reading() {
    if (conn_ >= 0) ::shutdown(conn_, SHUT_RD);
  }
  // Closes the connection from the service's side.
  void hang_up() {
    if (conn_ >= 0) ::close(conn_);
    conn_ = -1;
    pending_.clear();
  }
  // True when the client has closed its end (end of stream on the service's side).
  bool client_closed(int timeout_ms = 200) {
    if (conn_ < 0 || !wait(conn_, timeout_ms)) return false;
    char c;
    return ::recv(conn_, &c, 1, MSG_PEEK) == 0;
  }

 private:
  static bool wait(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0;
  }
  uint32_t u32(size_t at) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(pending_[at + i]);
    return v;
  }
  size_t length() const { return pending_.size() < 8 ? 0 : u32(4); }

  int n_;
  std::string dir_;
  std::optional<std::string> old_;
  int listener_ = -1, conn_ = -1;
  int accepted_ = 0;
  std::string pending_;
};

}  // namespace presencetest
