// The presence client against a fake service: the handshake on the wire, the activity sent once ready,
// pings, losing the service and finding it again, broken frames, and a service that never reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "fake_presence_service.h"
#include "runtime/presence.h"

using nlohmann::json;
using presencetest::FakeService;
using presencetest::Frame;
using presencetest::frame_bytes;

namespace {

// Decimal digits only, as init() demands. The handshake test spells the same digits out, so change
// both together.
constexpr const char* kAppId = "1234567890123456789";

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A client on a clock the test moves, beside a fake service.
class PresenceClient : public ::testing::Test {
 protected:
  // The client asks this function for the time, so seconds pass only when a test changes now.
  PresenceClient() : client([this] { return now; }) {}

  // Initialises, takes the connection, reads the handshake and answers READY.
  void connect_ready() {
    // The order matters: init() opens the connection, greet() needs it accepted, and the client
    // notices READY only in update(). A failed ASSERT here leaves just this helper; the calling
    // test goes on.
    ASSERT_TRUE(client.init(kAppId));
    ASSERT_TRUE(service.accept());
    ASSERT_TRUE(service.greet());
    client.update();
    ASSERT_TRUE(client.ready());
  }
  // Moves the clock on and updates once.
  void after(double seconds) {
    // The clock moves first, so that this update already sees the new time.
    now += seconds;
    client.update();
  }
  // The SET_ACTIVITY commands the service has received by now.
  std::vector<json> activities() {
    std::vector<json> out;
    // Reading takes the frames away, so a second call returns only what came since. Frames of
    // other kinds are read and dropped too.
    for (const Frame& f : service.read_all())
      if (f.op == 1 && f.body().value("cmd", "") == "SET_ACTIVITY") out.push_back(f.body());
    return out;
  }

  // Members are destroyed in reverse order: the client goes first, while its clock and the service
  // still exist.
  FakeService service;
  double now = 100;
  rt::presence::Client client;
};

TEST_F(PresenceClient, TheHandshakeIsOneFrameOfExactBytes) {
  ASSERT_TRUE(client.init(kAppId));
  ASSERT_TRUE(service.accept());
  std::string payload = R"({"v":1,"client_id":"1234567890123456789"})";
  // The header is two 32-bit little-endian numbers, opcode 0 and then the length. The count 4 is
  // needed because a string built from a plain literal would end at the first zero byte. The
  // payload has 41 bytes, so its length fits in the one byte added next.
  std::string expected("\x00\x00\x00\x00", 4);
  expected += static_cast<char>(payload.size());
  expected += std::string("\x00\x00\x00", 3);
  expected += payload;
  std::optional<Frame> hello = service.read_frame();
  ASSERT_TRUE(hello);
  EXPECT_EQ(frame_bytes(hello->op, hello->payload), expected);
  EXPECT_EQ(client.socket_path(), service.socket_path());
  EXPECT_FALSE(client.ready()) << "connected only once the service says READY";
}

TEST_F(PresenceClient, InitialisingFailsWithoutAnIdentifierOrAServiceAndOpensNothing) {
  EXPECT_FALSE(client.init(""));
  EXPECT_FALSE(client.init("12ab")) << "the identifier is decimal digits";
  // The quote and brace would end the JSON string early if this were pasted into the handshake.
  EXPECT_FALSE(client.init(std::string("12\"}") + kAppId)) << "nothing of it reaches the handshake";
  EXPECT_FALSE(service.accept(50));
  service.stop_listening();
  EXPECT_FALSE(client.init(kAppId));
  EXPECT_FALSE(client.initialised());
  client.update();
  after(120);
  service.listen();
  // 120 seconds is beyond the longest back-off of 60, so a retry left scheduled by the failed
  // init() would have connected by now.
  after(120);
  EXPECT_FALSE(service.accept(50)) << "a client that failed to start never tries again";
}

TEST_F(PresenceClient, TheSocketIsTheFirstThatAcceptsInTheFirstFolderVariableThatIsSet) {
  // Two services now listen. The client must follow the variable to this one, past the missing
  // lower numbers, and not reach the fixture's.
  FakeService second(3);  // its folder becomes XDG_RUNTIME_DIR
  ASSERT_TRUE(client.init(kAppId));
  EXPECT_EQ(client.socket_path(), second.socket_path()) << "discord-ipc-0 to -2 are missing there";
  client.shutdown();

  std::string xdg = second.dir();
  const char* tmpdir = std::getenv("TMPDIR");
  // Copied because setenv below may invalidate the pointer that getenv returned.
  std::optional<std::string> old_tmpdir = tmpdir ? std::optional<std::string>(tmpdir) : std::nullopt;
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", xdg.c_str(), 1);
  // EXPECT rather than ASSERT: a failure must not skip the lines that restore the environment for
  // later tests.
  EXPECT_TRUE(client.init(kAppId)) << "TMPDIR stands in for a missing XDG_RUNTIME_DIR";
  EXPECT_EQ(client.socket_path(), second.socket_path());
  client.shutdown();
  if (old_tmpdir) {
    setenv("TMPDIR", old_tmpdir->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
}

TEST_F(PresenceClient, InitialisingAgainKeepsTheConnection) {
  connect_ready();
  EXPECT_TRUE(client.init(kAppId));
  client.update();
  EXPECT_TRUE(client.ready());
  EXPECT_FALSE(service.accept(50)) << "no second connection";
  // init() returns true for the existing connection, so callers may repeat it.
  EXPECT_EQ(service.accepted(), 1);
}

// The setters only change the stored presence; update() does the sending, and only after READY.
// Here the first argument of set_presence is the state and the second the details.
TEST_F(PresenceClient, NothingIsSentBeforeReadyThenOnlyTheLatestPresence) {
  ASSERT_TRUE(client.init(kAppId));
  ASSERT_TRUE(service.accept());
  ASSERT_TRUE(service.read_frame()) << "the handshake";
  client.set_presence("In Office", "Night 1", "velkaicon", "");
  client.update();
  // An end of 0 means none, so only the start appears in the activity below.
  client.set_timestamps(1700000000, 0);
  client.set_image_texts("Small image text", "Large image text");
  client.set_presence("", "In Menu", "velkaicon", "");
  after(1);
  EXPECT_THAT(service.read_all(), testing::IsEmpty());

  service.send_ready();
  client.update();
  std::vector<json> sent = activities();
  ASSERT_EQ(sent.size(), 1u);
  // Comparing parsed JSON ignores the order of keys; the next test checks the order on the raw
  // text.
  json activity = {{"details", "In Menu"},
                   {"timestamps", {{"start", 1700000000}}},
                   {"assets",
                    {{"large_image", "velkaicon"},
                     {"large_text", "Large image text"},
                     {"small_text", "Small image text"}}}};
  EXPECT_EQ(sent[0]["args"]["activity"], activity) << "empty fields are left out";
  EXPECT_EQ(sent[0]["args"]["pid"], ::getpid());
  // Setting the same presence again sends it again, under a new nonce; unchanged content is not
  // filtered out.
  client.set_presence("", "In Menu", "velkaicon", "");
  client.update();
  std::vector<json> again = activities();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0]["nonce"], sent[0]["nonce"]);
  EXPECT_THAT(again[0]["nonce"].get<std::string>(), testing::Not(testing::IsEmpty()));
  client.update();
  EXPECT_THAT(activities(), testing::IsEmpty()) << "sent once";
}

TEST_F(PresenceClient, TheCommandKeepsTheFieldOrderAndCutsTextsOnCharacterBoundaries) {
  rt::presence::Activity a;
  a.details = "Night 1";
  a.state = "In Office";
  // The process id and nonce are passed in, so the whole command can be compared as fixed text.
  std::string cmd = rt::presence::activity_command(a, 42, "42-1");
  EXPECT_EQ(cmd,
            R"({"cmd":"SET_ACTIVITY","args":{"pid":42,"activity":{"details":"Night 1","state":"In Office"}},)"
            R"("nonce":"42-1"})");

  const std::string euro = "\xE2\x82\xAC";  // three bytes
  struct Case {
    std::string in;
    // The limit counts bytes, not characters. "a" and 42 euro signs take 1 + 42 * 3 = 127 bytes; a
    // 43rd would make 130, over 128, so the cut falls at 127. A replaced stray byte grows from one
    // byte to three.
    size_t max;
    std::string out;
  } cases[] = {
      {std::string(200, 'a'), 128, std::string(128, 'a')},
      {"a" + times(euro, 50), 128, "a" + times(euro, 42)},
      {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},
      {"ab" + euro, 4, "ab"},
      {"\xFFok", 8, "\xEF\xBF\xBDok"},  // a stray byte becomes U+FFFD
      {"short", 32, "short"},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::presence::cut_utf8(c.in, c.max), c.out) << c.in;

  // Image keys are cut at 32 bytes and their texts at 128.
  a.large_image = std::string(40, 'k');
  a.large_text = std::string(300, 't');
  json body = json::parse(rt::presence::activity_command(a, 1, "n"));
  EXPECT_EQ(body["args"]["activity"]["assets"]["large_image"], std::string(32, 'k'));
  EXPECT_EQ(body["args"]["activity"]["assets"]["large_text"], std::string(128, 't'));
}

TEST_F(PresenceClient, APingIsAnsweredWithAPongOfTheSamePayload) {
  connect_ready();
  // Compared as text, so a pong that parsed the payload and wrote it out differently would fail.
  std::string ping = R"({"nonce":"p-7","x":[1,2]})";
  service.send(3, ping);
  client.update();
  std::optional<Frame> pong = service.read_frame();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->op, 4u);
  EXPECT_EQ(pong->payload, ping);
  EXPECT_TRUE(client.ready());
}

TEST_F(PresenceClient, AfterACloseAndAVanishedServiceItReconnectsWithinTheBackOff) {
  connect_ready();
  client.set_presence("In Office", "Night 2", "velkaicon", "");
  client.update();
  ASSERT_EQ(activities().size(), 1u);

  // Opcode 2 is the service's close; the client must drop the socket and plan its first retry half
  // a second later.
  service.send(2, R"({"code":1000,"message":"bye"})");
  client.update();
  EXPECT_FALSE(client.socket_open());
  EXPECT_DOUBLE_EQ(client.retry_in(), 0.5);
  service.stop_listening();
  // Quarters of a second are exact in binary, so two of them land exactly on the 0.5 deadline. The
  // failed retry there doubles the wait to 1.0.
  after(0.25);
  after(0.25);  // the first retry finds no service
  EXPECT_FALSE(client.socket_open());
  EXPECT_DOUBLE_EQ(client.retry_in(), 1.0);
  service.listen();
  // Half of the new wait: the service listens again, but the client must not try early.
  after(0.5);
  EXPECT_FALSE(service.accept(20)) << "still waiting";
  after(0.5);
  ASSERT_TRUE(service.accept());
  ASSERT_TRUE(service.greet());
  client.update();
  std::vector<json> sent = activities();
  ASSERT_EQ(sent.size(), 1u) << "the latest presence again, once ready";
  EXPECT_EQ(sent[0]["args"]["activity"]["details"], "Night 2");

  // The READY in between has reset the wait, so this loss starts at 0.5 again and not at 2.
  service.hang_up();  // an end of stream is a loss too, and the back-off starts over
  client.update();
  EXPECT_FALSE(client.socket_open());
  EXPECT_DOUBLE_EQ(client.retry_in(), 0.5);
}

TEST_F(PresenceClient, TheBackOffDoublesUpToAMinute) {
  connect_ready();
  // Listening stops before the hang-up, so that no retry can succeed and reset the wait.
  service.stop_listening();
  service.hang_up();
  client.update();
  std::vector<double> waits;
  for (int i = 0; i < 10; ++i) {
    waits.push_back(client.retry_in());
    // Moves exactly to the deadline, where one retry fails and doubles the wait. After 32 the next
    // would be 64, which the cap makes 60.
    after(client.retry_in());
  }
  EXPECT_THAT(waits, testing::ElementsAre(0.5, 1, 2, 4, 8, 16, 32, 60, 60, 60));
}

TEST_F(PresenceClient, BrokenFramesDropTheConnectionWhichComesBackLater) {
  struct Case {
    const char* what;
    // The raw bytes. A too long frame must be refused from its header: the row with the largest
    // length sends eight bytes and no payload. The two unfinished frames are cut to 12 bytes, the
    // header and four bytes of payload.
    std::string bytes;
    bool hang_up;       // the service closes after sending
    double wait;        // seconds before the next update
    const char* cause;  // the client's account of the drop
  } cases[] = {
      {"a frame over 64 KiB", frame_bytes(1, std::string(64 * 1024 + 1, ' ')), false, 0, "frame too long"},
      {"the largest length", std::string("\x01\0\0\0\xFF\xFF\xFF\xFF", 8), false, 0, "frame too long"},
      {"an unknown opcode", frame_bytes(9, "{}"), false, 0, "unknown opcode"},
      {"a handshake from the service", frame_bytes(0, "{}"), false, 0, "a handshake from the service"},
      {"text that is not JSON", frame_bytes(1, "{\"cmd\":"), false, 0, "a frame that is not a JSON object"},
      {"JSON that is not an object", frame_bytes(1, "[1,2]"), false, 0, "a frame that is not a JSON object"},
      {"bad UTF-8 in JSON", frame_bytes(1, "{\"cmd\":\"\xC3\"}"), false, 0,
       "a frame that is not a JSON object"},
      {"a frame cut short", frame_bytes(1, R"({"cmd":"DISPATCH"})").substr(0, 12), true, 0, "end of stream"},
      {"a frame never finished", frame_bytes(1, R"({"cmd":"DISPATCH"})").substr(0, 12), false, 11,
       "truncated frame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, init() would keep the connection left from the previous row and accept() would
    // find no new one.
    client.shutdown();
    connect_ready();
    service.send_raw(c.bytes);
    // Closing before the update lets the client meet the partial frame and the end of stream
    // together.
    if (c.hang_up) service.hang_up();
    client.update();
    // The update before this took in the partial frame without dropping it; only the time passed
    // makes it a truncated one.
    if (c.wait > 0) after(c.wait);
    EXPECT_FALSE(client.socket_open());
    EXPECT_EQ(client.last_drop(), c.cause);
    // Moves to the planned retry, which every kind of drop must leave behind.
    after(client.retry_in());
    ASSERT_TRUE(service.accept());
    ASSERT_TRUE(service.greet());
    client.update();
    EXPECT_TRUE(client.ready()) << "a good service is found again";
  }
}

TEST_F(PresenceClient, AFrameOfExactly64KiBIsAccepted) {
  connect_ready();
  std::string big = R"({"cmd":"X","pad":")";
  // The opening is 18 bytes and the closing quote and brace 2, so 65516 letters fill the frame to
  // exactly 65536. The limit is inclusive, and an unknown command is no reason to drop.
  big += std::string(64 * 1024 - big.size() - 2, 'p') + "\"}";
  ASSERT_EQ(big.size(), 64u * 1024);
  service.send(1, big);
  client.update();
  EXPECT_TRUE(client.ready());
}

TEST_F(PresenceClient, WritesToAServiceThatStoppedReadingDropItWithoutASignal) {
  connect_ready();
  // The default action ends the process, so the client has to suppress the signal for its own
  // writes and not rely on the program ignoring it.
  std::signal(SIGPIPE, SIG_DFL);  // a write that raised it would end this test
  service.stop_reading();
  client.set_presence("In Office", "Night 3", "velkaicon", "");
  client.update();
  EXPECT_FALSE(client.socket_open());
  EXPECT_EQ(client.last_drop(), "write error");
}

TEST_F(PresenceClient, AServiceThatFloodsPingsAndNeverReadsIsDroppedWithoutHoldingAFrameUp) {
  connect_ready();
  std::string pings;
  // Each ping takes 10 bytes, 8 of header and 2 of payload, so one batch is 40960 bytes.
  for (int i = 0; i < 4096; ++i) pings += frame_bytes(3, "{}");
  std::string stream;
  using clock = std::chrono::steady_clock;
  double slowest = 0;
  // The limit on updates ends the test with a failure if the client never gives up.
  for (int update = 0; update < 2000 && client.socket_open(); ++update) {
    if (stream.size() < pings.size()) stream += pings;
    // Only the bytes the socket took are removed. The rest goes out next time, so a partial write
    // does not break a frame in two.
    stream.erase(0, service.send_some(stream));
    auto t = clock::now();
    client.update();
    slowest = std::max(slowest, std::chrono::duration<double>(clock::now() - t).count());
  }
  EXPECT_FALSE(client.socket_open());
  // The pongs cannot be merged as presences can, so a growing backlog has to end in a drop.
  EXPECT_EQ(client.last_drop(), "the service does not read");
  EXPECT_LT(slowest, 0.05);
}

TEST_F(PresenceClient, AServiceThatNeverReadsDoesNotSlowTheFrames) {
  // The fixture's own client is not initialised here, so the connection accepted below is this
  // one's.
  rt::presence::Client real;  // on the real clock
  ASSERT_TRUE(real.init(kAppId));
  ASSERT_TRUE(service.accept());
  ASSERT_TRUE(service.greet());
  real.update();
  ASSERT_TRUE(real.ready());
  using clock = std::chrono::steady_clock;
  double slowest = 0;
  size_t most_unsent = 0;
  auto started = clock::now();
  for (int frame = 0; frame < 6000; ++frame) {
    // A new text of over 100 bytes each frame comes to more than 600,000 bytes in all, and the
    // service reads none of it.
    real.set_presence("Night " + std::to_string(frame), std::string(100, 'd'), "velkaicon", "");
    auto t = clock::now();
    real.update();
    slowest = std::max(slowest, std::chrono::duration<double>(clock::now() - t).count());
    // Taken after each update, so the peak counts what the socket would not accept.
    most_unsent = std::max(most_unsent, real.unsent_bytes());
  }
  double total = std::chrono::duration<double>(clock::now() - started).count();
  EXPECT_GT(most_unsent, 0u) << "the service's buffer did fill up";
  // Were each presence queued, the backlog would grow by over 100 bytes a frame and pass this
  // limit within about ten frames.
  EXPECT_LT(most_unsent, 1024u) << "only the latest presence waits";
  EXPECT_LT(slowest, 0.05) << "no update waits on the socket";
  EXPECT_LT(total, 2.0);
  // Unlike the flood of pings, a service that merely does not read keeps its connection.
  EXPECT_TRUE(real.socket_open());
}

}  // namespace
