// The box's page model: emptying it, the builders scenes fill it with, and the range rules of the
// letter styles.
#include <algorithm>

#include "dialogue/box/text_box.h"
#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "runtime/assets.h"

namespace game {

namespace {

// Builds a scene as a set of arrays indexed by page, which the box later plays back.
// TextPageNumber is the page the next add_page will write, so an action added beforehand belongs
// to that coming page, while the style calls work on the page just added. The set_ calls take a
// page number instead and grow only their own array, so the arrays may differ in length and a
// reader has to check the range. Without initialize first, new pages and options would join the
// old scene's.
const rt::SoundRef voc_tsDefault{"voc_tsDefault"};

constexpr int kDefaultColour = kBaseColours[3];  // the darkest colour of the handheld palette
constexpr double kDefaultYOffset = 4;

// Grows a per-page array so that index page exists, new entries at the default.
template <class T>
void reach(std::vector<T>& v, int page, const T& fallback = T{}) {
  // Grows but never shrinks, and leaves existing entries alone: page 3 on a one-entry array gives
  // four entries.
  if (page >= 0 && static_cast<int>(v.size()) <= page) v.resize(static_cast<size_t>(page) + 1, fallback);
}

size_t letter_count(const std::string& text) {
  // Counts the bytes that begin a UTF-8 letter and skips continuation bytes (10xxxxxx), so the two
  // bytes of "»" count as one.
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void oTextBox::initialize() {
  Text.clear();
  CharacterSpeaking.clear();
  Function.clear();
  CGPFunction.clear();
  Delay.clear();
  Hide.clear();
  Skip.clear();
  Lock.clear();
  Styles.clear();
  Layout.clear();
  TextLength.clear();
  TextOption.clear();
  TextOptionLink.clear();
  TextPage = 0;
  // Must be set before set_defaults_for_text below, which indexes by it. At 0, the first add_page
  // overwrites page 0 instead of appending.
  TextPageNumber = 0;
  // Page 0 stands empty until the scene adds its opening page over it.
  Text.assign(1, "");
  CharacterSpeaking.assign(1, "");
  TextLength.assign(1, 0);
  Layout.assign(1, PageLayout{});
  TextDrawChar = 0;
  TextSpeed = 1;
  TextSetup = false;
  // Makes lay_out_pages start over with the new scene's pages.
  LaidOut = 0;
  TextOptionPosition = 0;
  TextOptionNumber = 0;
  Frame = 0;
  set_defaults_for_text();
  LastFreeSpace = 0;
  TextPause = 0;
  Talksound = voc_tsDefault;
}

// Layout and styles are reset, but actions, delays and flags are only given room. So add_page can
// call this without losing what add_function or a set_ call stored for the page beforehand.
void oTextBox::set_defaults_for_text() {
  const int p = TextPageNumber;
  reach(Layout, p);
  Layout[static_cast<size_t>(p)] = PageLayout{};
  reach(Styles, p);
  Styles[static_cast<size_t>(p)] = LetterStyles{};
  reach(Function, p);
  reach(CGPFunction, p);
  reach(Delay, p, 0.0);
  reach(Hide, p, false);
  reach(Skip, p, false);
  reach(Lock, p, false);
}

void oTextBox::add_page(const std::string& text, const std::string& speaker) {
  set_defaults_for_text();
  const int p = TextPageNumber;
  reach(Text, p);
  reach(CharacterSpeaking, p);
  reach(TextLength, p, 0);
  Text[static_cast<size_t>(p)] = text;
  CharacterSpeaking[static_cast<size_t>(p)] = speaker;
  // The letter tables hold the page's letters, up to the slots a page has.
  const size_t n = std::min(letter_count(text), static_cast<size_t>(kLetterSlots));
  LetterStyles& s = Styles[static_cast<size_t>(p)];
  s.colour.assign(n, kDefaultColour);
  s.effect.assign(n, "");
  s.font.assign(n, global::FontHanddrawn);
  s.y_offset.assign(n, kDefaultYOffset);
  // Raised last, as everything above writes to the page under its old number.
  ++TextPageNumber;
}

void oTextBox::add_function(PageAction action) {
  set_function(TextPageNumber, std::move(action));
}

void oTextBox::add_option(const std::string& text, const std::string& key) {
  // Label and link share an index; take_choice uses the picked position to find the link.
  reach(TextOption, TextOptionNumber);
  reach(TextOptionLink, TextOptionNumber);
  TextOption[static_cast<size_t>(TextOptionNumber)] = text;
  TextOptionLink[static_cast<size_t>(TextOptionNumber)] = key;
  ++TextOptionNumber;
}

// Both ends are included and cut to the page's letters: on a 10-letter page, -2 to 50 styles
// letters 0 to 9. An empty page, or a call before the first add_page, changes nothing.
void oTextBox::style(int first, int last, const std::function<void(LetterStyles&, size_t)>& set) {
  const int p = TextPageNumber - 1;
  if (p < 0 || p >= static_cast<int>(Styles.size())) return;
  LetterStyles& s = Styles[static_cast<size_t>(p)];
  first = std::max(first, 0);
  last = std::min({last, kLetterSlots - 1, static_cast<int>(s.colour.size()) - 1});
  for (int l = first; l <= last; ++l) set(s, static_cast<size_t>(l));
}

void oTextBox::text_color(int first, int last, int colour) {
  style(first, last, [colour](LetterStyles& s, size_t l) { s.colour[l] = colour; });
}

void oTextBox::text_effect(int first, int last, const std::string& effect) {
  style(first, last, [&effect](LetterStyles& s, size_t l) { s.effect[l] = effect; });
}

void oTextBox::text_font(int first, int last, int font) {
  style(first, last, [font](LetterStyles& s, size_t l) { s.font[l] = font; });
}

void oTextBox::set_function(int page, PageAction action) {
  if (page < 0) return;
  reach(Function, page);
  Function[static_cast<size_t>(page)] = std::move(action);
}

void oTextBox::set_command(int page, PageCommand command) {
  if (page < 0) return;
  reach(CGPFunction, page);
  CGPFunction[static_cast<size_t>(page)] = std::move(command);
}

// The delay runs down while its page is current and holds back both typing and confirm.
void oTextBox::set_delay(int page, double frames) {
  if (page < 0) return;
  reach(Delay, page, 0.0);
  Delay[static_cast<size_t>(page)] = frames;
}

void oTextBox::set_hide(int page, bool on) {
  if (page < 0) return;
  reach(Hide, page, false);
  Hide[static_cast<size_t>(page)] = on;
}

void oTextBox::set_skip(int page, bool on) {
  if (page < 0) return;
  reach(Skip, page, false);
  Skip[static_cast<size_t>(page)] = on;
}

// A lock drops only the player's confirm; a page that also has its skip flag still turns once
// typed.
void oTextBox::set_lock(int page, bool on) {
  if (page < 0) return;
  reach(Lock, page, false);
  Lock[static_cast<size_t>(page)] = on;
}

}  // namespace game
