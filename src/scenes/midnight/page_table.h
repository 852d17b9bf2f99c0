// An after-night conversation written down as a table of pages (a data file in data/), played with the
// page vocabulary of midnight_pages.h. Each row is one page, in order:
//   "for"         the guards' branches the page stands in ("jorvel", "tavik", "odalie", "kasimo",
//                 "addon"); every branch when left out
//   "who"         "guard" (the guard's own voice, narration for an addon guard), "boss", "rabbit"
//                 (Marrit, shown as "White Rabbit") or "narration"
//   "text"        the words; "text_<branch>" gives one branch other words (a text variant)
//   "skip", "delay", "shake"   moves on by itself once typed; frames with the box hidden first; every
//                 letter shaking
//   "phone"       "ring", "pickup" or "hang_up": the phone block's page ("delay" after it overrides the
//                 phone's pause); "call_music": the boss's tune starts on this page
//   "enter"       the actor comes in with this expression; "expression" a change of face
//                 ("expression_<branch>" another face for one branch, -1 none); "exit" the actor slides
//                 out as the music fades; "remove_actor" the actor is gone at once as the music fades
//   "fade_out"    a screen fade to black over these seconds (the box stays lit); "fade_back" reverses it
// What a conversation does to the run and how it closes stays with its builder, in C++.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"

namespace game::midnight {

// The conversation's actor: its strip ("" the talk sprite's own) and its music ("" none).
struct Actor {
  std::string strip, music;
};

class PageTable {
 public:
  // The table at path (embedded, relative to the source folder), read once; its problems are reported
  // with the shipped tables'.
  explicit PageTable(const char* path);
  // Appends the current guard's pages, with their flags and actions, to the conversation being built.
  void play(oTextBox& box, const Actor& actor = {}) const;

  enum class Phone { None, Ring, Pickup, HangUp };
  struct Page {
    std::array<bool, 5> stands{};        // by branch: jorvel, tavik, odalie, kasimo, addon
    std::array<std::string, 5> text;     // by branch
    std::array<int, 5> expression{};     // by branch; -1 no change
    std::string who;                     // "guard", "boss", "rabbit", "narration"
    bool skip = false, shake = false, call_music = false, exit = false, remove_actor = false;
    double delay = -1;                   // -1: the page's own (the phone's, else none)
    Phone phone = Phone::None;
    int enter = -1;                      // the actor's first expression, -1 none
    double fade_out = 0, fade_back = 0;  // seconds, 0 none
  };

 private:
  std::vector<Page> pages_;
};

}  // namespace game::midnight
