// The game manager: the one object that lives from the first room until the game ends. It counts the two
// clocks in every room, keeps the GUI mouse, carries the developer keys and screenshots, and writes the
// records file at game end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/value.h"

// The two letter keys held with F12 to open the developer console: a setting of the build, kept here
// alone. Build with -DNG_DEV_CHORD_KEYS="'X','Y'" for another pair.
#ifndef NG_DEV_CHORD_KEYS
#define NG_DEV_CHORD_KEYS 'C', 'D'
#endif

namespace game {

inline constexpr std::array<int, 2> kDevChordKeys = {NG_DEV_CHORD_KEYS};

// One pending trophy toast, oldest first in global::TrophyQueue.
struct TrophyQueueEntry {
  double _x = 640;  // left edge; off screen to the right when queued
  double _y = 0;    // top edge, fixed when queued
  int TrophyID = 0;
  std::string Name;
  int Timer = 0;  // frames since the toast was first drawn
};

// The developer screenshot's file name for a number: "ScreensScreen_" + n + ".png".
std::string developer_screenshot_name(int n);
// While inst exists it takes the developer screenshots itself (through the manager's
// take_developer_screenshot, once its frame is finished) and the manager's Tab leaves them to it, so
// that one press makes one picture.
void claim_developer_screenshots(const rt::Instance* inst);

class oSuperGameManager : public rt::Instance {
  NG_OBJECT(oSuperGameManager, rt::Instance)

  // The number of the next developer screenshot of this manager.
  int ScreenshotsTaken = 0;
  NG_FIELDS(ScreenshotsTaken)

  oSuperGameManager() { persistent = true; }

  // Memory needs no collection pass in C++ (it is freed as it goes), so the manager has no end step and
  // there is no automatic collection to switch off.
  void on_create() override;
  void on_begin_step() override;
  void on_key_press(int key) override;
  // Over every other instance's GUI drawing: the trophy toasts, then the game timer when the Game Timer
  // setting asks for it.
  void on_gui() override;
  void on_game_end() override;

  // Saves the screen as the developer screenshot with the first number from ScreenshotsTaken on whose
  // file does not exist yet, so that no earlier screenshot is overwritten. Returns the file's path,
  // empty when nothing could be saved (no picture without a GPU).
  std::string take_developer_screenshot();
};

// The game timer of the Game Timer setting (run time or total playtime, with hundredths) in the bottom
// left corner of the GUI, outlined in black; nothing when the setting is off.
void draw_game_timer();

// Registers the manager and its globals.
void register_game_manager();

}  // namespace game

namespace global {

extern std::vector<game::TrophyQueueEntry> TrophyQueue;
// The mouse in GUI space (640x360), this frame and the frame before.
extern double MouseX, MouseY, PrevMouseX, PrevMouseY;
// A saved run stands before the final boss: night 6 of route 4, and it can be continued.
extern bool GrumwaldMode;
extern bool DevMode;

}  // namespace global

namespace rt {

template <>
struct ValueTraits<game::TrophyQueueEntry> {
  static Value to(const game::TrophyQueueEntry& e) {
    ValueStruct s;
    s["_x"] = Value(e._x);
    s["_y"] = Value(e._y);
    s["TrophyID"] = Value(e.TrophyID);
    s["Name"] = Value(e.Name);
    s["Timer"] = Value(e.Timer);
    return Value(std::move(s));
  }
  static bool from(const Value& v, game::TrophyQueueEntry& out, std::string& err) {
    if (!v.is_struct()) {
      err = "expected a struct";
      return false;
    }
    game::TrophyQueueEntry e = out;
    const auto& m = v.members();
    auto number = [&](const char* k, double& dst) {
      auto it = m.find(k);
      if (it == m.end()) return true;
      if (!it->second.is_number()) return false;
      dst = it->second.number();
      return true;
    };
    double id = e.TrophyID, timer = e.Timer;
    bool ok = number("_x", e._x) && number("_y", e._y) && number("TrophyID", id) && number("Timer", timer);
    if (auto it = m.find("Name"); ok && it != m.end()) {
      ok = it->second.is_string();
      if (ok) e.Name = it->second.str();
    }
    if (!ok) {
      err = "a toast has _x, _y, TrophyID and Timer as numbers and Name as text";
      return false;
    }
    e.TrophyID = static_cast<int>(id);
    e.Timer = static_cast<int>(timer);
    out = std::move(e);
    return true;
  }
};

}  // namespace rt
