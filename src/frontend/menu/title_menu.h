// The title and pause menu: one object with a page model (a page is a name, its entries, a description
// and a cursor). Choosing an entry opens another page with a slide, runs an action, or closes black bars
// over the screen and then enters another room. In the title room it is the title menu; anywhere else a
// pause controller opens it on the "Pause" page.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oTitleMenu : public rt::Instance {
  NG_OBJECT(oTitleMenu, rt::Instance)
 public:
  // The page shown, its entry labels (a label is also its action's key) and the cursor into them.
  std::string CurMenu;
  std::vector<std::string> CurrentOptions;
  int SelectedOption = 0;
  // All entry input locked (while a new game starts).
  bool Lock = false;
  // The black bars are closing; the room changes to RoomDestination 60 frames after the choice.
  bool Transitioning = false;
  std::string RoomDestination;
  NG_FIELDS(CurMenu, CurrentOptions, SelectedOption, Lock, Transitioning, RoomDestination)

  std::string CurrentDesc;
  // The page being slid out after a page change.
  std::vector<std::string> PreviousOptions;
  std::string PreviousDesc;
  // Per-entry indent of the list (one per entry of the page shown), the list's scroll, and the slides of
  // the current page (decays to 0) and the previous one (grows).
  std::vector<double> XOffset;
  double YOffset = -152;
  double SetXOffset = 150;
  double PreviousSetXOffset = 120;
  // Closure of the bars (0 to 1) and the frames since the transition began.
  double TransitionDegree = 0;
  int TransitionFrame = 0;
  // -1 outside the option sub-pages, else 0 remap, 1 graphics, 2 audio, 3 gameplay; the slot remapped.
  int OptionsMenu = -1;
  int RemapKey = 0;
  // The per-entry texts of a review page.
  std::vector<std::string> DescriptionList;
  // The guards' selection pictures (two frames per guard; title room only, -1 elsewhere) and the slide
  // of each guard's picture, one slot per guard present when the menu opened.
  int FaceSprites = -1;
  std::vector<double> GuardOffset;
  // Slide of the line under the entries.
  double ContDescOffset = -32;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  // Paints the menu onto the UI surface, over what the title camera or the pause controller put there.
  void on_post_draw() override;
  void on_clean_up() override;

  // Opens a page with the cursor at an entry. "Title" outside the title room opens "Pause"; "Resume"
  // opens nothing: it resumes the game and destroys the menu.
  void goto_menu(const std::string& name, int cursor = 0);
  // Runs the action of an entry label, as confirming it does.
  void run_action(const std::string& action);
  // Starts a fresh run at that difficulty with the chosen guard: both files written, the menu locked
  // on its empty page and the title camera sent into the taxi cutscene (frontend/newgame/).
  void new_game(int difficulty);
  // The guard and difficulty entries: a built-in guard starts its own difficulty, an addon guard opens
  // "Difficulty"; false for any other action.
  bool take_new_game_entry(const std::string& action);
  // The line under the entries for the selected entry ("" when there is none).
  std::string bottom_line() const;

  // One selection picture the menu draws: the guard, the frame of FaceSprites and the layer (0 the grey
  // picture, 1 the part drawn without its black).
  struct GuardPicture {
    int guard = 0, frame = 0, layer = 0;
  };
  // What the guard pictures draw now: bounded by the menu's own slots, frames wrapped to the sprite's.
  std::vector<GuardPicture> guard_pictures() const;

 private:
  void navigate();
  void take_back();
  void take_confirm();
  void restart_slide();
  void start_transition(const std::string& room);
  void animate();
  void draw_guards();
  void draw_entries();
  void draw_bars();
};

// Registers the menu, makes it the pause controllers' menu and reads its tables.
void register_title_menu();

}  // namespace game
