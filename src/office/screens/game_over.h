// Room GameOver after a deadly jumpscare: the killer's death screen, how long the guard lasted, a tip
// about the killer, its spoken death quip with subtitles, and then the choice to retry the night, quit
// to the menu or quit the game. Also the test object that lays out every death screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oGameOver : public rt::Instance {
  NG_OBJECT(oGameOver, rt::Instance)
  static constexpr int kOptionCount = 3;  // 0 "Retry Night", 1 "Quit to Menu", 2 "Quit Game"
  static constexpr int kChoosableAfter = 120;
  static constexpr int kQuipFrame = 15;
  static constexpr int kActFrame = 60;  // of the closing animation

  int Frame = 0;     // frames since the room began
  double Alpha = 0;  // fade-in of the texts and options
  std::string Tip;
  int SelectedOption = 0;
  double OptionOffset = 0;  // vertical scroll of the options, px
  int ExitFrame = 0;        // 0 while choosing; from 1, frames of the closing animation
  double ExitDegree = 0;    // how far the closing bars have come, 0 to 1
  std::vector<std::string> SubtitleList;
  std::vector<double> SubtitleTimingList;  // seconds
  int SubtitleEntry = 0;
  int Sound = -1;         // the quip
  int SoundPlaying = -1;  // while it plays
  NG_FIELDS(Frame, Alpha, Tip, SelectedOption, OptionOffset, ExitFrame, ExitDegree, SubtitleList,
            SubtitleTimingList, SubtitleEntry, Sound, SoundPlaying)
  std::string ShownSubtitle;  // the subtitle drawn in the last frame, "" for none
  int SkinPicture = -1;       // a skinned killer's death picture, owned; -1 for the built-in one
  int SkinStream = -1;        // a skinned killer's quip, owned while it is a stream

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

  // The line at the top: how long the guard lasted (capped at 5:59.99, never below 0:00.00), or on a
  // boss night the phase the guard died on.
  static std::string time_line();

 private:
  void draw_texts() const;
  void follow_subtitles();
  void choose_option();
  void confirm();
  void start_quip();
  void start_skin_quip();
  void close();
  void act();
};

// Lays out frames 0 to 46 of the sprite in Sprites in rows of 10; R restarts its room. Made by no code.
class oDeathscreenTest : public rt::Instance {
  NG_OBJECT(oDeathscreenTest, rt::Instance)
  int Sprites = -1;  // a sprite it owns and deletes
  NG_FIELDS(Sprites)

  void on_draw() override;
  void on_key_press(int key) override;
  void on_clean_up() override;
};

// Registers the game-over objects and their fields.
void register_game_over();

}  // namespace game
