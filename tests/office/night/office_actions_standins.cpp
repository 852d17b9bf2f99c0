// Stand-ins of the office-action tests and their test Office room.
#include "office/night/office_actions_standins.h"

#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/reflect.h"
#include "runtime/room.h"

namespace officetest {

void register_standins() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::register_type<oStrikerStandIn>();

  rt::RoomDef office;
  office.name = "Office";
  office.layers = {rt::RoomLayer{-1, "Room", 0, true}, rt::RoomLayer{-1, "Camera", -50, true}};
  for (const char* type : {"oCamera", "oCameraUI", "oZeduzAdi", "oTobbin", "oJollockTobbin", "oPippit"}) {
    rt::PlacedInstance p;
    p.type = type;
    p.layer = "Room";
    p.x = 100;  // the roster's start state must not depend on where the room placed it
    p.y = 200;
    office.instances.push_back(p);
  }
  rt::rooms::define(office);
}

void strike_with_jollock_tobbin(int side) {
  global::AILevels[game::anim::JollockTobbin] = 1;
  oJollockTobbin* a = rt::instance_first<oJollockTobbin>();
  ASSERT_NE(a, nullptr);
  a->Mode = game::jollock_mode::kAttacking;
  a->Side = side;
  a->ActualSide = side;
  a->VoiceClip = -1;
  // A side of 0 counts as the right, door 1.
  global::Doors[side < 0 ? 0 : 1] = 0;
}

void Office::SetUp() {
  register_standins();
  dir = rt::make_temp_dir("ng-office-");
}

void Office::TearDown() {
  // The harness goes before its save folder is deleted, and the challenge is a global that would
  // reach the next test.
  h.reset();
  chosen_challenge().reset();
  rt::remove_tree(dir);
}

void Office::enter(const std::string& room) {
  // Without this, make_unique would build the new harness while the old one still existed. The
  // folder is kept, so saves carry over between two enters in one test.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room(room);
  // Moves the mark past any saves made while booting.
  saves_since_mark();
}

namespace {
nlohmann::json read_save(const std::string& path) {
  std::optional<std::string> b = rt::files::read_file(path);
  if (!b) return nullptr;
  // Only the text before the first NUL is parsed, or all of it if there is none. Bad JSON gives a
  // discarded value instead of an exception.
  return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
}
}  // namespace

nlohmann::json Office::run_file() const {
  return read_save(dir + "/" + game::run_file_name());
}
nlohmann::json Office::records_file() const {
  return read_save(dir + "/" + game::records_file_name());
}

int Office::saves_since_mark() {
  const auto& lines = rt::debug_lines();
  int n = 0;
  for (size_t i = debug_mark_; i < lines.size(); ++i) n += lines[i].rfind("GAME SAVED! ", 0) == 0;
  debug_mark_ = lines.size();
  return n;
}

}  // namespace officetest
