// The chat-presence tracker: one persistent object, placed in the first room beside the game manager,
// that pumps the presence client every frame and tells the service what the player is doing.
#pragma once

#include <optional>
#include <string>

#include "runtime/instance.h"

namespace game {

// The variable that replaces the build's application identifier when it is set (empty: no presence).
inline constexpr const char* kPresenceAppIdVariable = "NIGHT_GUARD_PRESENCE_APP_ID";

// The application identifier in force: the variable's when it is set, else the build's (cmake
// -DPRESENCE_APP_ID=<digits>; empty as shipped).
std::string presence_app_id();

// The two presence lines.
struct PresenceLines {
  std::string top, bottom;
  bool operator==(const PresenceLines&) const = default;
};
// The lines for a room as the run stands now; none for a room without presence texts.
std::optional<PresenceLines> presence_lines(const std::string& room);

class oDiscordTracker : public rt::Instance {
  NG_OBJECT(oDiscordTracker, rt::Instance)

  std::string LineTop;     // the first line, the service's details
  std::string LineBottom;  // the second line, the service's state
  int CurrentRoom = -1;    // the room whose lines were pushed last
  int UpdateDelay = 0;     // frames until the next room check
  NG_FIELDS(LineTop, LineBottom, CurrentRoom, UpdateDelay)

  oDiscordTracker() { persistent = true; }

  // Starts the service; without it (or when another tracker runs) the tracker removes itself.
  void on_create() override;
  // Pumps the service, then checks the room when the delay has run out.
  void on_step() override;
  // The service is ready: the start time, the image texts and the current lines.
  void on_async(const rt::AsyncEvent& e) override;

  // Takes the current room's lines and pushes them when they changed; else looks again in 30 frames.
  void update_discord();
  // Sends the current lines with the images.
  void push() const;
};

// Reads the room table and the images.
void load_presence_tables();
// Registers the tracker.
void register_discord_tracker();

}  // namespace game
