// The description table and the templates of the roster's mechanics texts.
#include "roster/descriptions.h"

#include <cctype>
#include <sstream>

#include "roster/animatronic_table.h"
#include "runtime/reflect.h"

namespace global {
std::vector<std::array<std::string, 2>> Descriptions;
}

namespace game {

namespace {

constexpr int kTemplatedIds = 47;  // IDs 0 to 46
const char* const kUnused = "UNUSED";

// One template: the pronoun set and extra words the table uses, the forms filling {0}, {1}, ... in order
// (S subject, O object, P possessive, V subject with verb, capitalised as they open a sentence, lower
// case inside one; E1 and E2 the extra words), and the text. A template without slots is fixed.
struct Template {
  const PronounSet* pronouns;
  const char* extra1;
  const char* extra2;
  const char* slots;
  const char* text;
};

const std::array<Template, kTemplatedIds> kTemplates = {{
    // 0
    {&kPronounsHe, kUnused, kUnused, "o p v",
     "Comes down either hall. Track {0} on the cameras or listen for {1} voice, and close that door when "
     "{2} near."},
    // 1
    {&kPronounsHe, kUnused, kUnused, "v", "Approaches from the left. Close the door when {0} near."},
    // 2
    {&kPronounsShe, kUnused, kUnused, "v", "Approaches from the right. Close the door when {0} near."},
    // 3
    {&kPronounsHe, kUnused, kUnused, "o o s",
     "Waits in Pirate's Cove. Check on {0} often; if you ignore {1} for too long, {2} will make a run for "
     "it. Close the left door when that happens."},
    // 4
    {&kPronounsHe, kUnused, kUnused, "s", "If {0} ever appears in the office, put on the mask right away."},
    // 5
    {&kPronounsIt, kUnused, kUnused, "v o",
     "Never use the flashlight while {0} standing at the window. Any light at all will provoke {1} into "
     "attacking."},
    // 6
    {&kPronounsHe, kUnused, kUnused, "p", "Beat {0} high score on one of the minigames before 6:00 AM."},
    // 7
    {&kPronounsHe, kUnused, kUnused, "o o",
     "Crawls through the vents toward you. Draw {0} away with the audio lure, or put on the mask to fool "
     "{1}. Faster than most, but more easily lured."},
    // 8
    {&kPronounsShe, "her cupcake", "it", "S E1 E1 E2 p",
     "{0} sends {1} to spy on you from around the office. Whenever {2} shows up, click {3} quickly to get "
     "rid of {4} little helper."},
    // 9
    {&kPronounsSheHim, kUnused, kUnused, "S v",
     "{0} jumps to a random camera whenever the monitor is down, and attacks if {1} watched for too long. "
     "The sticky note on the window tells you which camera to avoid."},
    // 10
    {&kPronounsHe, kUnused, kUnused, "S o v s",
     "{0} paces between the two doorways. Keep an eye on {1} through the window, and when {2} out of "
     "sight, close the door {3} was nearest to."},
    // 11
    {&kPronounsHe, kUnused, kUnused, "s s",
     "When {0} appears in the office, put on the mask and keep it on until {1} leaves."},
    // 12
    {&kPronounsShe, kUnused, kUnused, "o o",
     "Crawls through the vents toward you. Draw {0} away with the audio lure, or put on the mask to fool "
     "{1}. Slower than most, but harder to lure."},
    // 13
    {&kPronounsHe, kUnused, kUnused, "S o o",
     "{0} shows up in the front window from time to time. Shine the flashlight on {1} to scare {2} away."},
    // 14
    {&kPronounsHe, kUnused, kUnused, "v V s",
     "Crawls through the vents, and the audio lure hardly distracts this one. Put on the mask when {0} "
     "near. {1} a nuisance if {2} gets in: the flashlight stops working."},
    // 15
    {&kPronounsShe, kUnused, kUnused, "v V s",
     "Crawls through the vents, and the heater won't slow this one down. Put on the mask when {0} near. "
     "{1} trouble if {2} gets in: the doors stop working."},
    // 16
    {&kPronounsHe, "the music box", kUnused, "E1",
     "Watch for the warning flash, and reset {0} as soon as you see it."},
    // 17
    {&kPronounsHe, kUnused, kUnused, "S",
     "{0} brings darkness once per night. Use the flashlight to see through it."},
    // 18
    {&kPronounsIt, kUnused, kUnused, "o o",
     "Materialises in the office faster the hotter it gets. Shine the flashlight on {0} to make {1} go "
     "away."},
    // 19
    {&kPronounsThey, kUnused, kUnused, "S p S s",
     "{0} appear on the cameras at random. When you spot {1} faces, switch cameras or use the flashlight. "
     "{2} can't kill you, but when {3} scare you the office heats up."},
    // 20
    {&kPronounsHe, kUnused, kUnused, "S p o o s s",
     "{0} creeps out of the backstage hall on {1} way to you. Shine the flashlight on {2} over the cameras "
     "to push {3} back. Once {4} reaches your doorway, {5} never leaves."},
    // 21
    {&kPronounsHe, kUnused, kUnused, "S v",
     "{0} shows up at the window and hides as soon as the monitor goes down. Shine the flashlight down the "
     "hall {1} nearest to."},
    // 22
    {&kPronounsHe, "teeth", kUnused, "p E1",
     "Keep the office cool. Turn on the fan when {0} {1} start to close in."},
    // 23
    {&kPronounsHe, kUnused, kUnused, "S o o s",
     "{0} pops up on the cameras. Click on {1} over and over to drive {2} off before {3} attacks."},
    // 24
    {&kPronounsIt, kUnused, kUnused, "p s",
     "Something lurks above the office. Don't look in {0} direction when {1} descends."},
    // 25
    {&kPronounsThey, kUnused, kUnused, "", "Raises the prices of everything in the shop while active."},
    // 26
    {&kPronounsShe, "her Wumbits", kUnused, "E1",
     "Find and click all of {0} on the cameras before the night is over."},
    // 27
    {&kPronounsHe, "Zib-Zib", kUnused, "S E1 o o E1 o v E1",
     "{0} attacks from the halls and tries to trick you with {1}. If you see {2} in a hall, check who is "
     "with {3}: when {4} is there, close that door. Seeing {5} without a puppet means {6} using {7} to fake "
     "you out, so close the other door."},
    // 28
    {&kPronounsSheHim, kUnused, kUnused, "",
     "Keep an eye on the cutout on the Dining Area camera: it tells you when showtime is coming. Have the "
     "right door closed when the show starts."},
    // 29
    {&kPronounsShe, "music begin playing", "Teenels", "p E1 p E2",
     "When you hear {0} {1}, find {2} four {3} on the cameras and click them in time."},
    // 30
    {&kPronounsHe, kUnused, kUnused, "",
     "Fills your screen with pop-up ads. Close them with their X before they block your view."},
    // 31
    {&kPronounsHe, kUnused, kUnused, "", "Plays fake audio cues all night long. Completely harmless."},
    // 32
    {&kPronounsHe, kUnused, kUnused, "o o p s s",
     "Crawls through the vents. Draw {0} away with the audio lure, or put on the mask to fool {1}. Listen "
     "closely: {2} approach is quiet, and if {3} gets in, {4} fills the office with a long audio "
     "disturbance."},
    // 33
    {&kPronounsHe, kUnused, kUnused, "s o",
     "Crawls through the vents, and {0} steers clear of the audio lure. The mask won't fool {1} either."},
    // 34
    {&kPronounsThey, "metal clattering", kUnused, "E1 v",
     "Listen for {0} growing louder: {1} rushing down one of the halls. Close the right door in time."},
    // 35
    {&kPronounsShe, kUnused, kUnused, "S o",
     "{0} lurks backstage, draining your power and making a racket. Give {1} a controlled shock to stop "
     "it."},
    // 36
    {&kPronounsHe, "flashing illusion disc", kUnused, "S p E1 p",
     "{0} shows up when you put the monitor down. Click on {1} {2} to stop {3} trick."},
    // 37
    {&kPronounsHe, kUnused, kUnused, "S",
     "{0} shows up after you flip the monitor a certain number of times. When the flips run out, the "
     "monitor is gone for the rest of the night."},
    // 38
    {&kPronounsHe, "piece of candy", "candy bowl", "S s E1 E2 o o",
     "{0} waits at the centre window. When {1} gets hungry, drag a {2} from the right {3} over to {4} to "
     "keep {5} happy."},
    // 39
    {&kPronounsHe, kUnused, kUnused, "S",
     "{0} forces a new animatronic into the night. Pick one from the pop-up when it appears."},
    // 40
    {&kPronounsHe, "Coffee", "the ball", "S E1 E2 E2",
     "{0} challenges you to a game of {1} once per night. Keep {2} in play: if {3} gets past you, the power "
     "goes out."},
    // 41
    {&kPronounsHe, kUnused, kUnused, "",
     "Opens a jumping minigame window once per night. Lose all of your lives and it's over."},
    // 42
    {&kPronounsHe, "lumber", kUnused, "p E1", "Buy {0} {1} from the shop before 6 AM."},
    // 43
    {&kPronounsHe, "bark", "barking", "o E1 o p E2 o",
     "When you hear {0} {1}, find {2} fast: check which camera {3} {4} is loudest on, then give {5} a "
     "controlled shock there."},
    // 44
    {&kPronounsHe, kUnused, kUnused, "",
     "Starts a countdown on the office TV. Put on the mask when it reaches zero."},
    // 45
    {&kPronounsHe, "use the printer", kUnused, "S s s E1",
     "{0} starts out in the dining area, then moves to one of four rooms. Find where {1} went and shock "
     "that camera before {2} gets to {3}."},
    // 46
    {&kPronounsHe, kUnused, kUnused, "o", "Whatever happens, just ignore {0}."},
}};

// The fixed pairs beyond the roster's templates: ID, mechanics text (the name comes from the ID table).
struct FixedText {
  int id;
  const char* text;
};
const FixedText kFixedTexts[] = {
    {47, "Your death is near."},
    {48, "Pay off your token debt before 6 AM."},
    {50,
     "The temperature rises over time and with every death in the platformer. When the bar fills up, "
     "it attacks."},
    {51,
     "Sends his minions to the outside of the office. Shine the flashlight on them to remove them; if "
     "more than three latch on, he comes in himself."},
    {52, "Runs down either hall. Shine a light in the doorway to stop him."},
    {53, "Passes by the window. Put on the mask when she looks in."},
    {54, "Carries a timer. Put on the mask when it hits zero."},
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string slot_value(const std::string& slot, const PronounSet& p, const std::string& e1,
                       const std::string& e2) {
  if (slot == "E1") return e1;
  if (slot == "E2") return e2;
  const char* form = "";
  switch (std::toupper(static_cast<unsigned char>(slot[0]))) {
    case 'S':
      form = p.subject;
      break;
    case 'O':
      form = p.object;
      break;
    case 'P':
      form = p.possessive;
      break;
    case 'V':
      form = p.subject_verb;
      break;
    default:
      return "";
  }
  return std::isupper(static_cast<unsigned char>(slot[0])) ? std::string(form) : lower(form);
}

// Fills {0}, {1}, ... from the argument list; a placeholder without an argument stays as it is.
std::string fill(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size() + 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t close = text.find('}', i);
      if (close != std::string::npos && close > i + 1) {
        std::string digits = text.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
        size_t n = numeric ? std::stoul(digits) : args.size();
        if (n < args.size()) {
          out += args[n];
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string update_description(int id, const PronounSet& pronouns, const std::string& extra1,
                               const std::string& extra2) {
  if (id < 0 || id >= kTemplatedIds) return "ERROR!";
  const Template& t = kTemplates[static_cast<size_t>(id)];
  std::vector<std::string> args;
  std::istringstream slots(t.slots);
  for (std::string slot; slots >> slot;) args.push_back(slot_value(slot, pronouns, extra1, extra2));
  return fill(t.text, args);
}

const PronounSet& description_pronouns(int id) {
  if (id < 0 || id >= kTemplatedIds) return kPronounsIt;
  return *kTemplates[static_cast<size_t>(id)].pronouns;
}

std::array<std::string, 2> description_extras(int id) {
  if (id < 0 || id >= kTemplatedIds) return {kUnused, kUnused};
  const Template& t = kTemplates[static_cast<size_t>(id)];
  return {t.extra1, t.extra2};
}

void reset_descriptions() {
  global::Descriptions.assign(anim::kCount, {"UNKNOWN", "No info available."});
  for (int id = 0; id < kTemplatedIds; ++id) {
    const Template& t = kTemplates[static_cast<size_t>(id)];
    global::Descriptions[static_cast<size_t>(id)] = {animatronic_table_name(id),
                                                     update_description(id, *t.pronouns, t.extra1, t.extra2)};
  }
  for (int id = kTemplatedIds; id < anim::kCount; ++id)
    global::Descriptions[static_cast<size_t>(id)] = {animatronic_table_name(id), ""};
  for (const FixedText& f : kFixedTexts) global::Descriptions[static_cast<size_t>(f.id)][1] = f.text;
}

std::string display_name(int id) {
  if (id < 0 || id >= static_cast<int>(global::Descriptions.size())) return "UNKNOWN";
  return global::Descriptions[static_cast<size_t>(id)][0];
}

void register_descriptions() {
  rt::reflect::global("Descriptions", global::Descriptions);
}

}  // namespace game
