// A row of the custom night's challenge list. On its first frame it tests whether its line-up may be
// played (every animatronic of it unlocked, and for two rows an unlock of their own); while the list is
// open it follows the scroll, is drawn with its stickers and, when chosen, applies its preset. The chosen
// row's description stands in the description window.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oCustomNightChallengeButton : public rt::Instance {
  NG_OBJECT(oCustomNightChallengeButton, rt::Instance)
 public:
  std::string Text = "ERR";  // the title
  std::string Desc;
  int ChallengeID = 0;  // index into the challenge table and into global::ClearedChallenges
  double BaseY = 0;     // the row's top while the list is not scrolled
  bool Locked = false;  // the row cannot be chosen
  bool Loaded = false;  // the lock test has run
  NG_FIELDS(Text, Desc, ChallengeID, BaseY, Locked, Loaded)

  void on_step() override;
  void on_draw() override;

  // Makes this row's challenge the chosen one with the preset of that title: every level 0, then the
  // preset's levels, its cheats on (the others left as they are) and its night length. A title without
  // a preset leaves every level at 0 and the length as it was.
  void set_levels(const std::string& title);
  // Sets the night's length in minutes (1 to 6), moving the night-length selector to it.
  void set_duration(int minutes);

  // What the description window says while this row is the chosen one.
  std::string description_text() const;
  // The row's top lies where it is drawn and can be chosen.
  bool shown() const;

 private:
  void lock_test();
  void choose();
};

// The number of rows the list holds: the twenty regular ones, and the two hidden ones once cleared.
int custom_night_challenge_rows();

}  // namespace game
