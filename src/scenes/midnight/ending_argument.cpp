// The argument before the credits.
#include "scenes/midnight/ending_argument.h"

#include <optional>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/tables.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "run/endings/ending_argument_cutscene.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"

namespace game {

namespace {

// Turns a table of page rows into one scripted conversation. Each row becomes a page in table
// order, and a row with figure turns, a voice gain or a crash also gets an action that runs as its
// page starts. Those actions reach the cutscene host and the sounds directly. After the last row a
// final action gives control back to the host.
constexpr const char* kPagesPath = "src/scenes/midnight/data/ending_argument.json";
const char* const kScene = "EndingArgument";

const rt::SoundRef voc_tsMarrit{"voc_tsMarrit"};
const rt::SoundRef sfxDSAmbience{"sfxDSAmbience"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};

constexpr double kImpactPriority = 15, kImpactGain = 0.5;
constexpr double kSwooshPriority = 10;
// Where the host's timer starts its run down to the credits.
constexpr double kCurtainTimer = 179.5;

struct ArgumentPage {
  std::string speaker, text;
  bool by_itself = false;  // advances once typed, confirm ignored
  // The figures turned as the page starts, in order: 'm' Marrit's (right), 'b' Brevin's (left), each
  // with its squish impulse.
  std::vector<std::pair<char, double>> switches;
  // Optional, so that a row without a gain differs from a gain of 0, which is still applied.
  std::optional<double> rabbit_voice;  // the rabbit's talk sound's gain from here on
  bool impact = false;                 // the ambience cut off by a crash of metal
};

const tables::Registry<ArgumentPage>& pages() {
  static const auto t = tables::load_rows<ArgumentPage>(kPagesPath, [](tables::Row& row) {
    ArgumentPage p;
    static const tables::Names speakers = {"The Boss", "Hooded Man", "White Rabbit"};
    const int who = row.one_of("speaker", speakers);
    // A speaker outside the list comes back as a negative index, and the page then has an empty
    // speaker name.
    p.speaker = who >= 0 ? speakers[static_cast<size_t>(who)] : "";
    p.text = row.text("text");
    p.by_itself = row.has("by_itself") && row.flag("by_itself");
    // Marrit's turn is stored before Brevin's, whatever their order in the row. The first letter
    // of the field name becomes the tag start_page tests.
    for (const char* side : {"marrit_switch", "brevin_switch"}) {
      if (!row.has(side)) continue;
      p.switches.emplace_back(side[0], row.number(side, oEndingArgumentCutscene::kDefaultSquish));
    }
    if (row.has("rabbit_voice")) p.rabbit_voice = row.number("rabbit_voice");
    p.impact = row.has("impact") && row.flag("impact");
    return p;
  });
  return t;
}


void start_page(const ArgumentPage& p) {
  // A missing host is only logged; the voice gain and the crash below still happen.
  if (!rt::instance_exists<oEndingArgumentCutscene>())
    rt::show_debug_message(std::string("scene \"") + kScene +
                           "\": no argument host; its figures stay as they are");
  // The pair is copied into named captures because structured bindings cannot be captured plainly
  // before C++20.
  for (const auto& [side, squish] : p.switches)
    rt::with<oEndingArgumentCutscene>([side = side, squish = squish](oEndingArgumentCutscene* host) {
      if (side == 'm')
        host->marrit_switch(squish);
      else
        host->brevin_switch(squish);
    });
  if (p.rabbit_voice) rt::audio_sound_gain(voc_tsMarrit, *p.rabbit_voice, 0);
  if (p.impact) {
    rt::audio_stop_sound(sfxDSAmbience);
    rt::audio_play_sound(sfxMetalImpact, kImpactPriority, false, kImpactGain);
  }
}

void hand_over(oTextBox&) {
  rt::with<oEndingArgumentCutscene>([](oEndingArgumentCutscene* host) {
    host->Transitioning = true;
    host->Timer = kCurtainTimer;
  });
  rt::audio_play_sound(sfxSwoosh, kSwooshPriority, false);
}

void ending_argument(oTextBox& box) {
  const auto& table = pages();
  for (int i = 0; i < table.size(); ++i) {
    const ArgumentPage& p = table.at(i);
    // Read before add_page, so the flags and the action land on the page this row is about to add.
    const int page = box.TextPageNumber;
    if (p.by_itself) {
      // The lock makes the page ignore confirm and the skip moves it on once typed, so a page that
      // runs by itself needs both.
      box.set_skip(page, true);
      box.set_lock(page, true);
    }
    if (!p.switches.empty() || p.rabbit_voice || p.impact)
      box.set_function(page, [p](oTextBox&) { start_page(p); });
    box.add_page(p.text, p.speaker);
  }
  // Added after the loop, so it belongs to the closing page and not to the last spoken one.
  box.add_function(hand_over);
}

}  // namespace

void register_ending_argument() {
  pages();
  register_midnight_scene(kScene, ending_argument);
}

}  // namespace game
