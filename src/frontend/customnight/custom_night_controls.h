// The right column's controls of the custom-night menu as the controller and the room create them: the
// set buttons, the challenge rows, the cheat toggles and the night-length and music selectors. Here they
// hold their settings and show their labels; what a click on them does is not built yet.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

// A button of the right column; ButtonVal is its role (0 the list toggle, 1 to 4 the bulk changes, 7 the
// start), which gives its label and size.
class oCustomNightSetButton : public rt::Instance {
  NG_OBJECT(oCustomNightSetButton, rt::Instance)
 public:
  int ButtonVal = 0;
  NG_FIELDS(ButtonVal)

  void on_draw() override;
  // The label of the button's role ("" for a role without one).
  std::string label() const;
};

// A row of the challenge list: the challenge's title and description, its ID and its unscrolled top.
class oCustomNightChallengeButton : public rt::Instance {
  NG_OBJECT(oCustomNightChallengeButton, rt::Instance)
 public:
  std::string Text = "ERR";
  std::string Desc;
  int ChallengeID = 0;
  double BaseY = 0;
  bool Locked = false;
  bool Loaded = false;
  NG_FIELDS(Text, Desc, ChallengeID, BaseY, Locked, Loaded)

  // The rows show only with the challenge list, which is not built yet.
  void on_draw() override {}
};

// A cheat toggle: its label and the slot of global::Cheats it stands for.
class oCustomNightCheatButton : public rt::Instance {
  NG_OBJECT(oCustomNightCheatButton, rt::Instance)
 public:
  std::string Text;
  int CheatID = 0;
  NG_FIELDS(Text, CheatID)

  void on_draw() override;
};

// What the night-length and music selectors share: their [label, value] entries, the chosen one and
// its label.
class oCustomNightSelector : public rt::Instance {
  NG_OBJECT(oCustomNightSelector, rt::Instance)
 public:
  rt::ValueArray SettingsArray;
  int TimeSetting = 0;
  std::string Text;
  NG_FIELDS(SettingsArray, TimeSetting, Text)

  // The settings panel holds no picture of theirs yet.
  void on_draw() override {}
};

// The night-length selector: entries of [label, speed-up].
class oCustomNightDurationSelector : public oCustomNightSelector {
  NG_OBJECT(oCustomNightDurationSelector, oCustomNightSelector)
};

// The music selector: entries of [label, track].
class oCustomNightMusicSelector : public oCustomNightSelector {
  NG_OBJECT(oCustomNightMusicSelector, oCustomNightSelector)
};

// Registers the controls and reads their labels (once per process).
void register_custom_night_controls();

}  // namespace game
