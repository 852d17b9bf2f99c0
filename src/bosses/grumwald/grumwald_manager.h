// The final boss's manager, oGrumwaldManager: it runs the whole chain of microgames. Made once in
// GrumwaldHome by the fight's opening scene (with oPersistentPauser), it outlives every room change of
// the fight. Each turn it plays an interlude in GrumwaldHome that ends with the turn's one-word command,
// changes to the turn's room, makes the turn's object there, times it, takes a life when it is lost and
// raises speed and level as the count grows. After the twentieth turn it hands over to the last stage in
// Office; the fourth lost life ends the fight with the jumpscare and the game-over room.
//
// Times of the chain are cycle frames, which advance by global::MicrogameSpeed a frame. The cycle runs in
// the draw-end handler only, so it stands still whenever the manager is deactivated (the pause). The
// manager also composes the screen of every room of the fight (GUI draw) and lays its overlay over it.
//
// It is removed by the game-over room, by the pause menu's "Restart Night" and "Quit to Menu", and by the
// night controller at 6 AM of the last stage.
#pragma once

#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace global {

// Heart items the last stage hands out, one per life left when it begins.
extern int BeartrapsToGenerate;

}  // namespace global

namespace game {

// What a pop-up of the interlude announces (SpecialFlag): nothing, a speed-up, a level-up, the last stage.
namespace special {
constexpr int kNone = 0, kSpeedUp = 1, kLevelUp = 2, kLastStage = 3;
}  // namespace special

// How a difficulty starts the chain.
struct ChainStart {
  double speed = 1;
  int level = 0;
  int offset = 0;  // counted with the turns finished when the schedule is read
  bool endless = false;
  int max_microgames = 20;
};

// The chain's start at a difficulty (0 to 4; another gives Easy's).
const ChainStart& chain_start(int difficulty);

class oGrumwaldManager : public rt::Instance {
  NG_OBJECT(oGrumwaldManager, rt::Instance)

 public:
  static constexpr int kTurns = 20;             // entries in the shuffled list
  static constexpr double kNoTurn = 999;        // MicrogameTimer while no turn runs
  static constexpr double kWait = 180;          // cycle frames of a plain interlude
  static constexpr double kWaitSpecial = 240;   // with a pop-up
  static constexpr double kWaitSpecialLost = 360;  // with a pop-up after a lost turn
  static constexpr int kScoreAlarmFrames = 150;    // from a lost last life to the jumpscare

  oGrumwaldManager() { persistent = true; }

  int MicrogameNumber = 0;  // turns finished so far
  int MaxMicrogames = 20;
  int MicrogameOffset = 0;
  bool Endless = false;
  int Lives = 4;
  int MaxLives = 4;
  double MicrogameTimer = kNoTurn;  // seconds left of the running turn
  double Frame = 0;                 // the cycle frame
  bool FailMode = false;            // the turn that just ended was lost
  int SpecialFlag = special::kNone;
  double SpecialPopupPos = -640;
  double AlertSoundTimer = 0;
  bool CreateObject = false;
  std::string ChosenCommand, ChosenRoom, ChosenObject;
  double Pulse = 0, PulseTimer = 30, HorseOffset = 0;
  double TransitionPosition = 1, TransitionSpeed = 0;
  double TextSize = 0, TextOffset = 0, TextOffsetSpeed = 0;
  NG_FIELDS(MicrogameNumber, MaxMicrogames, MicrogameOffset, Endless, Lives, MaxLives, MicrogameTimer, Frame,
            FailMode, SpecialFlag, SpecialPopupPos, AlertSoundTimer, CreateObject, ChosenCommand, ChosenRoom,
            ChosenObject, Pulse, PulseTimer, HorseOffset, TransitionPosition, TransitionSpeed, TextSize,
            TextOffset, TextOffsetSpeed)

  // The overlay surface (640x360), made again when lost.
  int GrumwaldSurface = -1;

  // The twenty entries in their current order (shuffled at creation and at every level-up), and the one
  // chosen.
  std::vector<MicrogameEntry> MicrogameList;
  const MicrogameEntry& chosen() const { return chosen_; }

  // The wait of the interlude in cycle frames (W): when the command has flown in and the room changes.
  double wait() const;
  // Resets the interlude's state (run at creation and at the end of every turn).
  void initialize();
  // Picks the next entry: the game-over one without lives, the last stage's after twenty, else entry
  // MicrogameNumber mod 20 of the current order.
  void choose_microgame();
  // Ends the running turn: reads global::MicrogameWin, steps the schedule and goes back to GrumwaldHome.
  void end_microgame();

  void on_create() override;
  void on_destroy() override;
  void on_clean_up() override;
  void on_alarm(int index) override;
  void on_key_press(int key) override;
  void on_draw() override {}
  void on_draw_begin() override;
  // The whole cycle, once a frame, after every other object of the room has drawn.
  void on_draw_end() override;
  // The composition of the room's screen with the overlay.
  void on_gui() override;

 private:
  void shuffle_list();
  void draw_interlude(double wait);
  void draw_fail_hearts();
  void draw_popup(double wait);
  void draw_command() const;
  void draw_timer_bar() const;
  void animate(double wait);

  MicrogameEntry chosen_;
  bool slash_played_ = false, slip_played_ = false;
};

// Registers the manager, its global, its shader and its tables.
void register_grumwald_manager();

}  // namespace game
