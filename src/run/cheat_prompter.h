// The developer console of room CheatRoom: a typed command line that unlocks content, jumps to rooms,
// switches developer mode and sets up boss nights and after-night conversations for testing.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

// One line of the console's history and the colour it is written in.
struct ConsoleLine {
  std::string Text;
  int LineColor = 0;
};

// The console's colours: welcome lines and replies, echoed commands, errors, the line being typed.
namespace console_colour {
constexpr int kReply = 65280;      // #00FF00
constexpr int kEcho = 4210752;     // #404040
constexpr int kError = 255;        // #FF0000
constexpr int kTyping = 16777215;  // #FFFFFF
}  // namespace console_colour

// Backspace deletes one character when pressed, then one a frame once held this many frames.
constexpr int kBackspaceRepeatFrames = 30;
// Frames the idle cursor stays on, then off.
constexpr int kCursorBlinkFrames = 30;
// The distance between the tops of two lines, and how many lines fit before the view scrolls.
constexpr double kConsoleLineStep = 32;
constexpr int kConsoleLinesBeforeScroll = 9;

class oCheatPrompter : public rt::Instance {
  NG_OBJECT(oCheatPrompter, rt::Instance)

  std::vector<ConsoleLine> PreviousInputs;  // the history, oldest first
  std::string CurrentLine;                  // the text being typed
  int BackspaceHeld = 0;                    // frames Backspace has been held
  int TimeSinceLastInput = 0;               // frames since a key was last held
  double PrompterOffset = 0;                // how far the text has scrolled up, in pixels
  NG_FIELDS(PreviousInputs, CurrentLine, BackspaceHeld, TimeSinceLastInput, PrompterOffset)

  void on_create() override;
  // The whole console runs here, once a frame: history, Enter, Backspace, typing, cursor and scroll.
  void on_draw() override;

 private:
  // Runs an entered line (already echoed), appending its replies to the history.
  void run_command(const std::string& line);
  void reply(const std::string& text);
  void error(const std::string& text);
};

// The words of a command line: the line split at every single blank (two blanks make an empty word).
std::vector<std::string> split_command(const std::string& line);
// The line without its last character: a whole UTF-8 sequence, never a part of one.
std::string without_last_character(const std::string& line);
// Typed text as the console keeps it: well-formed UTF-8 without control characters.
std::string typed_characters(const std::string& raw);
// A night word of "cutscene" as the night it names, 0 unless it is a whole number from 1 to 6.
int cutscene_night(const std::string& word);
// The offset the view scrolls toward with n lines of history.
double console_scroll_target(int lines);

// Reads the console's words and replies (at registration) and registers its type.
void register_cheat_prompter();

}  // namespace game

namespace rt {

template <>
struct ValueTraits<game::ConsoleLine> {
  static Value to(const game::ConsoleLine& l) {
    ValueStruct s;
    s["Text"] = Value(l.Text);
    s["LineColor"] = Value(static_cast<double>(l.LineColor));
    return Value(std::move(s));
  }
  static bool from(const Value& v, game::ConsoleLine& out, std::string& err) {
    if (!v.is_struct()) {
      err = std::string("expected a struct, got ") + kind_name(v.kind());
      return false;
    }
    game::ConsoleLine tmp = out;
    auto text = v.members().find("Text");
    auto colour = v.members().find("LineColor");
    if (text != v.members().end() && !ValueTraits<std::string>::from(text->second, tmp.Text, err))
      return false;
    if (colour != v.members().end() && !ValueTraits<int>::from(colour->second, tmp.LineColor, err))
      return false;
    out = std::move(tmp);
    return true;
  }
};

}  // namespace rt
