// What the night-length and music selectors of the custom night's settings panel share: a row of
// [label, value] entries walked by a minus and a plus press (no wrap, no repeat), the chosen entry's label
// between them, hidden and inert while the challenge list is open.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

class oCustomNightSelector : public rt::Instance {
  NG_OBJECT(oCustomNightSelector, rt::Instance)
 public:
  rt::ValueArray SettingsArray;  // the entries, [label, value] each
  int TimeSetting = 0;           // the chosen entry
  std::string Text;              // its label
  NG_FIELDS(SettingsArray, TimeSetting, Text)

  void on_step() override;
  void on_draw() override;

  // Makes entry i the chosen one: its label, and the global it stands for.
  void choose(int i);
  // The number of entries.
  int entries() const { return static_cast<int>(SettingsArray.size()); }

 protected:
  // Where the selector stands in the settings panel.
  virtual double home_y() const { return 0; }
  // The image frame of the normal state; the first-entry and last-entry frames follow it.
  virtual int first_frame() const { return 0; }
  // Writes the chosen entry's value to the global it stands for.
  virtual void apply(const rt::Value& /*value*/) {}
};

}  // namespace game
