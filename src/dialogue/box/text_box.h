// The dialogue box: the page model a scene fills (pages with their flags, per-letter styles, the choices)
// and the box that lays the pages out, types them with a talk sound per speaker, runs their actions,
// follows a taken choice into the next scene and closes itself after its last, empty page.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/addons/guard_music.h"
#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

class oTextBox;

// What a page runs when it starts; it receives the box it runs in.
using PageAction = std::function<void(oTextBox&)>;

// A dialogue-script command of a page: the runner, called with its argument when it has one.
struct PageCommand {
  std::function<void(oTextBox&, const std::optional<rt::Value>&)> runner;
  std::optional<rt::Value> argument;
};

// The per-letter styles of one page, one entry per letter of its text (999 letters at most).
struct LetterStyles {
  std::vector<int> colour;
  std::vector<std::string> effect;  // "", "Shake" or "Spin"
  std::vector<int> font;
  std::vector<double> y_offset;
};

// Where each letter of a page stands once the page is laid out.
struct PageLayout {
  std::vector<std::string> letter;
  std::vector<double> x, y;
  std::vector<int> break_pos;  // 1-based text position at which each line after the first starts
  double break_offset = 0;     // width of the text before the current line while laying out
};

// The talk sound a box starts with: the guard's own stream, or the built-in one.
struct TalkSound {
  int sound = -1;
  bool imported = false;  // a stream the box frees at its clean-up
};
// The current guard's talk sound.
TalkSound import_talk_sound();
// The colours the box's four base colours become: the location camera's palette, else the plain one
// (the base colours themselves in the final boss's 3D room, which recolours them).
std::array<int, 4> text_box_palette();

class oTextBox : public rt::Instance {
  NG_OBJECT(oTextBox, rt::Instance)

 public:
  // The most letters a page holds; the rest of a longer text is dropped when it is laid out.
  static constexpr int kLetterSlots = 999;

  // ---- the pages, parallel arrays indexed by page ----
  std::vector<std::string> Text;
  std::vector<std::string> CharacterSpeaking;
  std::vector<PageAction> Function;  // an empty one does nothing
  std::vector<std::optional<PageCommand>> CGPFunction;
  std::vector<double> Delay;
  std::vector<bool> Hide, Skip, Lock;
  std::vector<LetterStyles> Styles;
  std::vector<PageLayout> Layout;
  std::vector<int> TextLength;

  // ---- the choices, one list for the scene ----
  std::vector<std::string> TextOption;
  std::vector<std::string> TextOptionLink;
  int TextOptionNumber = 0;
  int TextOptionPosition = 0;

  // ---- build and play state ----
  int TextPageNumber = 0;
  int TextPage = 0;
  double TextDrawChar = 0;
  double TextSpeed = 1;
  double TextPause = 0;
  bool TextSetup = false;
  int LaidOut = 0;  // pages laid out so far, from page 0
  int Talksound = -1;
  double Frame = 0;
  int LastFreeSpace = 0;

  // ---- presentation ----
  int TextBoxSprite = -1;
  double CurrentTextboxX = 0, CurrentTextboxY = 360;
  double CurrentNameboxY = 640;
  double NameboxWidth = 1;
  double OptionOffset = 0;
  double OptionArrowOffset = 0;
  double FadeoutFrame = 0;
  bool ExternalPause = false;
  bool Transitioning = false;
  double TransitionAmount = 0;
  double TextboxDarken = 0;
  int CustomTalksound = -1;
  bool SoundImported = false;

  // ---- values scenes hand to the scenes their choices open ----
  int SalvageID = -1;
  bool CanTakeMask = true;
  // The place in the visit's salvages of the one whose sheet the pause menu shows.
  int SalvageNum = -1;
  // The theme a scene started and the [sound, gain] it came from (the guard's intro); a stream still in
  // Sound when the box ends is freed with it.
  int Sound = -1;
  GuardTheme IntroTheme;

  void on_create() override;
  void on_clean_up() override;
  // The frame's behaviour and drawing, in rooms where the box draws in the world pass.
  void on_draw() override;
  // The same where it paints the UI surface (a salvage location, the title screen, the final boss's 3D
  // room); the recolour it draws under goes off in either case.
  void on_post_draw() override;

  // ---- the page model ----

  // Empties the page model and starts again at page 0; scene values and presentation stay.
  void initialize();
  // Readies the slot of page TextPageNumber: letter styles at their defaults, flags only where unset.
  void set_defaults_for_text();
  // Adds a page with its text and speaker ("" is narration).
  void add_page(const std::string& text, const std::string& speaker);
  // The action of the page the next add_page creates.
  void add_function(PageAction action);
  // Appends a choice: its label and the scene key it opens.
  void add_option(const std::string& text, const std::string& key);
  // Styles letters first to last (0-based, inclusive) of the page added last; ends past the last
  // letter slot stop there, a start after the end styles nothing.
  void text_color(int first, int last, int colour);
  void text_effect(int first, int last, const std::string& effect);
  void text_font(int first, int last, int font);

  // Page flags written at an index: the page about to be added (TextPageNumber) or the one just added.
  void set_function(int page, PageAction action);
  void set_command(int page, PageCommand command);
  void set_delay(int page, double frames);
  void set_hide(int page, bool on);
  void set_skip(int page, bool on);
  void set_lock(int page, bool on);

  // ---- scene helpers ----

  // The salvage prompt for an animatronic: its pages, the sheet and the choices.
  void salvage_options(int id);
  // The shopkeeper's choices ("Give Gift" only while the gift is held).
  void upgrade_shop();
  // The nine pages of the last ending when the closer has seen exactly three others.
  void check_if_last_ending();

  // ---- the box ----

  // One frame: layout, typing, advancing, choices, drawing.
  void draw_everything();
  // The current page's remaining delay (what the salvage sheet hides by).
  double current_delay() const;
  // True on the last, empty page.
  bool on_last_page() const { return TextPage >= TextPageNumber - 1; }
  // True when the current page shows all its letters.
  bool fully_typed() const;

 protected:
  // The part of the remaining distance an easing of fraction f covers this frame (divided, so that the
  // fixed fractions 0.2 and 0.5 move by exactly a fifth and a half).
  virtual double eased(double distance, double f) const { return distance / (1 / f); }
  // What a page runs as it starts: its action, then its dialogue-script command.
  virtual void run_page_start();
  // True when the darkening cover is drawn over the box.
  virtual bool darkens() const { return true; }

 private:
  void lay_out_pages();
  void lay_out(int page);
  void type_letters();
  void advance(bool confirm);
  void start_page();
  void take_choice();
  void update_choices();
  void draw_box();
  void ease();
  void close();
  bool draws_on_ui() const;
  int speaker_sound(const std::string& speaker) const;
  void style(int first, int last, const std::function<void(LetterStyles&, size_t)>& set);

  int ink(int colour) const;

  std::array<int, 4> palette_{};  // what the base colours become in this frame's drawing
  double option_target_ = -16;
  bool closed_ = false;
};

// Registers the box, its fields and its content tables, and lets the fade darken it.
void register_text_box();

}  // namespace game
