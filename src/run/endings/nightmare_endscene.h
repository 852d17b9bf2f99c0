// The good route's ending, in room NightmareEnding after the platformer boss: a small scripted party on
// the handheld screen. Figures walk in, a cake flies, two typed conversations show in a box at the top
// (the scene clock stands still while a line shows; the figures still walk and fall), four of the kids
// turn into ghosts, balloons rise, the guard looks round and walks off, the screen darkens, and at scene
// second 32 the boss phase is reset and the credits roll.
//
// Each pre-draw runs the scene and paints the 160x144 handheld picture (global::MinigameSurface) in the
// four base colours; the draw shows the border and the picture at double size through the recolour
// shader, each base colour shifted toward the darkest by FadeVal, then the black cover of Darkness.
// The run reaches this room without a night's 6 AM bookkeeping: the credits and the results close it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

class oNightmareEndscene : public rt::Instance {
  NG_OBJECT(oNightmareEndscene, rt::Instance)

 public:
  static constexpr int kScreenWidth = 160, kScreenHeight = 144;
  // The scene second at which the room changes to the credits.
  static constexpr double kEndSecond = 32;
  // The scene seconds at which the two conversations start.
  static constexpr double kFirstTalk = 6.5, kSecondTalk = 12.5;

  double Timer = 0;  // scene seconds; stands still while a line shows
  double Frame = 0;  // animation seconds, every frame
  double FloorHeight = 112;
  double GuardX = 29, GuardTarget = 29;
  bool GuardWalking = false;
  double GuardSide = 1;
  double GuardHeight = 112, GuardJumpSpeed = 0;
  std::vector<double> BulliesX{-64, -48, -32, -16};
  std::vector<double> BulliesTarget{-64, -48, -32, -16};
  std::vector<double> BulliesSide{-1, -1, -1, -1};
  std::vector<bool> BulliesWalking{false, false, false, false};
  std::vector<double> PeopleHeight{112, 112, 112, 112};
  std::vector<double> PeopleJumpSpeed{0, 0, 0, 0};
  std::vector<double> PeopleFloor{112, 112, 112, 112};
  double CCHeight = 112, CCJumpSpeed = 0, CCFloor = 112;  // the small figure, who stands at x 128
  double CakeX = 0, CakeHeight = 48, CakeSpeed = 0;
  double BalloonHeight = 0, BalloonSpeed = 0;
  std::vector<std::string> Dialogue;  // the current conversation's lines; empty when none is on
  int TextNum = 0;                    // the line shown
  double TextType = 3;                // how many of its characters show
  double Darkness = 0;                // the final black cover
  double FadeVal = 0;                 // palette shift toward the darkest colour, 0 to 3
  std::vector<int> Pal;               // the four base colours, lightest first
  int GuardSprite = -1;               // the guard pictures, four a guard; owned
  NG_FIELDS(Timer, Frame, FloorHeight, GuardX, GuardTarget, GuardWalking, GuardSide, GuardHeight,
            GuardJumpSpeed, CCHeight, CCJumpSpeed, CCFloor, CakeX, CakeHeight, CakeSpeed, BalloonHeight,
            BalloonSpeed, TextNum, TextType, Darkness, FadeVal, GuardSprite)
  NG_READ_FIELDS(BulliesX, BulliesTarget, BulliesSide, PeopleHeight, PeopleJumpSpeed, PeopleFloor, Dialogue,
                 Pal)

  // Base colour i (0 to 3) as faded: Pal at i + FadeVal rounded, kept within the four.
  int col(int i) const;
  // True while a conversation line is on the screen.
  bool talking() const { return !Dialogue.empty(); }
  // True when the four kids are drawn as ghosts this frame (after 14, and on the odd beats from 13).
  bool ghosts() const;
  // Where the cake is: carried by the first kid, in flight, or landed.
  enum class Cake { Carried, Flying, Landed };
  Cake cake() const { return cake_; }

  void on_create() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_clean_up() override;

 private:
  Cake cake_ = Cake::Carried;
  bool turn_second_kid_ = false;  // the second kid faces right once it arrives
  double previous_frame_ = -1;    // Frame of the last pre-draw, for the "first frame after" beats
  long flicker_frames_ = 0;       // frames of the ghosts' flicker so far (a blip every fourth)
  rt::SoundId music_ = -1;        // the ending's song

  // The scene's events at the current second.
  void run_timeline();
  void walk();
  void fall();
  // The handheld picture: the backdrop (ground colour, balloons, cake), then, once all have walked, the
  // kids, the guard, the small kid and the floor.
  void draw_backdrop() const;
  void draw_figures() const;
  // The typed box: confirm, typing and its blips; the clock runs while no line shows.
  void converse();
  void start_talk(const std::vector<std::string>& lines);
  void jump_kids(double speed);
};

// The two conversations: 8 lines, then 9 whose first is the current guard's. Each line starts with a
// two-letter speaker tag, a colon and a space.
std::vector<std::string> nightmare_ending_first_talk();
std::vector<std::string> nightmare_ending_second_talk();

void register_nightmare_endscene();

}  // namespace game
