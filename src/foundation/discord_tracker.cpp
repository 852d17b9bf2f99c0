// oDiscordTracker: the room check and its delays, the room table and the ready event of the presence
// service.
#include "foundation/discord_tracker.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "runtime/log.h"
#include "runtime/presence.h"
#include "runtime/room.h"
#include "runtime/world.h"

// The application identifier the chat service knows this game by, from the build (empty: no presence).
#ifndef NG_PRESENCE_APP_ID
#define NG_PRESENCE_APP_ID ""
#endif

namespace game {

namespace {

constexpr const char* kRoomsPath = "src/foundation/data/presence_rooms.json";
constexpr const char* kImagesPath = "src/foundation/data/presence_images.json";
// The room check looks again this many frames after finding nothing new, and no sooner than this many
// after a push.
constexpr int kRecheckFrames = 30;
constexpr int kPushFrames = 600;
// The challenge title of a custom night without a challenge.
constexpr const char* kNoChallengeTitle = "None";

struct RoomLines {
  std::vector<std::string> rooms;
  std::string top, unnumbered_top, bottom;
  std::optional<std::string> boss_bottom;
  bool challenge_on_custom = false;
};

const tables::Registry<RoomLines>& room_table() {
  static const auto& table =
      *new tables::Registry<RoomLines>(tables::load_keyed<RoomLines>(kRoomsPath, [](tables::Row& row) {
        RoomLines r;
        r.rooms = row.texts("rooms");
        for (const std::string& room : r.rooms)
          if (rt::rooms::index_of(room) < 0) row.problem("rooms", "there is no room named " + room);
        r.top = row.text("top");
        r.unnumbered_top = row.has("unnumbered_top") ? row.text("unnumbered_top") : r.top;
        r.bottom = row.text("bottom");
        if (row.has("boss_bottom")) r.boss_bottom = row.text("boss_bottom");
        if (row.has("challenge_on_custom")) r.challenge_on_custom = row.flag("challenge_on_custom");
        return r;
      }));
  return table;
}

struct PresenceImage {
  std::string image, text;
};

const tables::Registry<PresenceImage>& images() {
  static const auto& table = *new tables::Registry<PresenceImage>(
      tables::load_keyed<PresenceImage>(kImagesPath, [](tables::Row& row) {
        return PresenceImage{row.text("image"), row.text("text")};
      }));
  return table;
}

const PresenceImage& image(const char* key) {
  static const PresenceImage none;
  const PresenceImage* found = images().find(key);
  return found ? *found : none;
}

// "{0}" in a text replaced by the night: its number, or its name on a custom night.
std::string with_night(std::string text) {
  rt::Value v = rt::ValueTraits<NightValue>::to(global::Night);  // as the run file writes it
  std::string night = v.is_string() ? v.str() : std::to_string(global::Night.number);
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, night);
  return text;
}

PresenceLines starting_lines() {
  const RoomLines* menu = room_table().find("menu");
  return menu ? PresenceLines{menu->top, menu->bottom} : PresenceLines{};
}

}  // namespace

std::string presence_app_id() {
  if (const char* v = std::getenv(kPresenceAppIdVariable)) return v;
  return NG_PRESENCE_APP_ID;
}

std::optional<PresenceLines> presence_lines(const std::string& room) {
  for (const RoomLines& r : room_table().records()) {
    bool listed = false;
    for (const std::string& name : r.rooms) listed = listed || name == room;
    if (!listed) continue;
    bool numbered = numbered_night();
    PresenceLines lines{with_night(numbered ? r.top : r.unnumbered_top), r.bottom};
    if (r.challenge_on_custom && !numbered)
      lines.bottom = global::ChallengeTitle == kNoChallengeTitle ? "" : global::ChallengeTitle;
    if (r.boss_bottom && boss_fight_night()) lines.bottom = *r.boss_bottom;
    return lines;
  }
  return std::nullopt;
}

void oDiscordTracker::on_create() {
  // One tracker for the whole game: entering the first room again places another.
  if (rt::World::get().collect(static_type(), true).size() > 1 ||
      !rt::presence::client().init(presence_app_id())) {
    rt::instance_destroy(this);
    return;
  }
  PresenceLines start = starting_lines();
  LineTop = start.top;
  LineBottom = start.bottom;
  CurrentRoom = rt::rooms::index_of("WarningScreen");
  UpdateDelay = 0;
}

void oDiscordTracker::on_step() {
  rt::presence::client().update();
  if (UpdateDelay <= 0 && rt::room_current() != CurrentRoom) update_discord();
  if (UpdateDelay > 0) --UpdateDelay;
}

void oDiscordTracker::update_discord() {
  std::optional<PresenceLines> lines = presence_lines(rt::room_name());
  if (!lines || *lines == PresenceLines{LineTop, LineBottom}) {
    UpdateDelay = kRecheckFrames;
    return;
  }
  LineTop = lines->top;
  LineBottom = lines->bottom;
  push();
  UpdateDelay = kPushFrames;
  CurrentRoom = rt::room_current();
}

void oDiscordTracker::push() const {
  rt::presence::client().set_presence(LineBottom, LineTop, image("large").image, image("small").image);
}

void oDiscordTracker::on_async(const rt::AsyncEvent& e) {
  if (e.kind != rt::presence::kReadyEventKind) return;
  auto type = e.data.find("event_type");
  if (type == e.data.end() || !type->second.is_string() ||
      type->second.str() != rt::presence::kReadyEventType)
    return;
  rt::show_debug_message("date: " + get_current_date() + " " + get_current_time());
  rt::presence::client().set_timestamps(static_cast<int64_t>(std::time(nullptr)), 0);
  rt::presence::client().set_image_texts(image("small").text, image("large").text);
  push();
}

void load_presence_tables() {
  room_table();
  images();
}

void register_discord_tracker() {
  rt::register_type<oDiscordTracker>();
}

}  // namespace game
