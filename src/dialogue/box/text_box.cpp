// The dialogue box's frame: layout, typing, advancing, choices and drawing, all run while it draws, so
// a box that is not drawn stands still.
#include "dialogue/box/text_box.h"

#include <algorithm>
#include <cmath>

#include "dialogue/box/art/text_box_art.h"
#include "dialogue/box/scene_helpers.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/run_predicates.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Plays a scene's pages from the draw events: draws_on_ui picks on_draw or on_post_draw, and that
// one calls draw_everything once a frame to lay out, type, advance, choose and paint, in that
// order. TextPage is the current page and TextDrawChar how far it is typed, possibly a fraction.
// Page 0 passes without a confirm, choices belong to the page before the last, and the last page
// only lets the box slide away. Picking a choice empties the box and fills it with the linked
// scene, which starts at its page 1.
const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SpriteRef sOptionBG{"sOptionBG"};
const rt::SpriteRef sSelectionHand{"sSelectionHand"};
const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SoundRef voc_tsDefault{"voc_tsDefault"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxBump{"sfxBump"};

constexpr const char* kTalkSoundsPath = "src/dialogue/box/data/talk_sounds.json";

constexpr int kConfirm = 0, kUp = 2, kDown = 4;  // action slots
constexpr int kLightest = kBaseColours[0], kDarkest = kBaseColours[3];
// Outside a salvage location the box is white edges and names on black letters and bars.
constexpr PaletteRow kPlainPalette = kPalettes[9];

constexpr double kWrapWidth = 592, kLineHeight = 32, kInset = 16;
// The box is 128 high, so shown it ends at 232 + 128 = 360; hidden it starts at 361, which puts
// the edge drawn one pixel above it at 360.
constexpr double kBoxShownY = 232, kBoxHiddenY = 361, kNameShownY = 176, kNameHiddenY = 640;
constexpr double kPanelHidden = -16, kPanelMargin = 64;
constexpr int kFadeoutFrames = 15;  // frames on the last page before the box goes
constexpr double kPunctuationPause = 10;
// Forces a line break. It keeps a slot in the letter tables but has no width and is not drawn.
const char* const kBreakMark = "»";

// A speaker's row of the talk-sound table: the sound's name.
const tables::Registry<std::vector<std::string>>& talk_sound_rows() {
  static const auto t = tables::load_keyed<std::vector<std::string>>(kTalkSoundsPath, [](tables::Row& row) {
    if (rt::audio_get_index(row.key()) < 0) row.problem("key", "\"" + row.key() + "\" is no sound");
    return row.texts("speakers");
  });
  return t;
}

// Only these four marks slow the typing; a single "…" letter, for instance, does not.
bool punctuation(const std::string& letter) {
  return letter == "." || letter == "!" || letter == "?" || letter == ",";
}

// Leaves the letter's font set, so the caller has to restore its own.
double letter_width(const std::string& letter, int font) {
  if (letter == kBreakMark) return 0;
  rt::draw_set_font(font);
  return rt::string_width(letter);
}

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 5, false);
}

}  // namespace

// The room test must come first, as its base colours are recoloured later with the whole surface
// and would otherwise be mapped twice. With a maze camera, its row needs at least four colours.
PaletteRow text_box_palette() {
  // The final boss's 3D room recolours its whole interface surface from the base colours.
  if (rt::room_name() == "Grumwald_3DMaze") return kBaseColours;
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return kPlainPalette;
  const std::vector<int> row = cam->palette_row();
  return {row[0], row[1], row[2], row[3]};
}

namespace {

// Stands in for a range check on the page arrays, which may have different lengths. It returns a
// copy, which some callers rely on when the array is about to change.
template <class T>
T at_or(const std::vector<T>& v, int i, const T& fallback) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : fallback;
}

}  // namespace

void oTextBox::on_create() {
  TextBoxSprite = sTextBox;
  const TalkSound talk = import_talk_sound();
  CustomTalksound = talk.sound;
  SoundImported = talk.imported;
  // Only an imported stream is halved; without one CustomTalksound is the built-in sound, which
  // other speakers share.
  if (SoundImported) rt::audio_sound_gain(CustomTalksound, 0.5, 0);
  if (voc_tsDefault >= 0) rt::audio_sound_gain(voc_tsDefault, 1, 0);
  initialize();
}

// Frees only streams, as built-in sounds are not the box's to destroy. The fields are cleared so
// that a second call frees nothing twice.
void oTextBox::on_clean_up() {
  if (SoundImported) rt::audio_destroy_stream(CustomTalksound);
  SoundImported = false;
  if (Sound >= 0 && rt::audio_is_stream(Sound)) rt::audio_destroy_stream(Sound);
  Sound = -1;
}

bool oTextBox::draws_on_ui() const {
  const std::string& room = rt::room_name();
  return rt::instance_exists<oCamera3DMaze>() || room == "TitleScreenMap" || room == "Grumwald_3DMaze";
}

void oTextBox::on_draw() {
  if (draws_on_ui()) return;
  // Has to be set before drawing, because ink() reads palette_ for shapes and letters while the
  // shader recolours the pictures.
  palette_ = text_box_palette();
  set_recolour(palette_);
  draw_everything();
  rt::shader_reset();
  rt::draw_set_alpha(1);
}

void oTextBox::on_post_draw() {
  if (draws_on_ui()) {
    set_target_to_ui();
    palette_ = text_box_palette();
    set_recolour(palette_);
    draw_everything();
    rt::surface_reset_target();
  }
  rt::shader_reset();
}

double oTextBox::current_delay() const {
  return at_or(Delay, TextPage, 0.0);
}

// With 10 letters, 9.2 rounds up to 10 and counts as typed. A page without letters is typed at
// once.
bool oTextBox::fully_typed() const {
  // By the letters drawn, so that a fractional speed that sums to just under the length still ends.
  return std::ceil(TextDrawChar) >= at_or(TextLength, TextPage, 0);
}

// ---- the frame ----

void oTextBox::draw_everything() {
  // Read once at the start, so the whole frame works with one answer. A lock hides the press but
  // does not stop page 0 or a skip page from moving on.
  const bool confirm = input_check_pressed(kConfirm) && !at_or(Lock, TextPage, false);
  if (on_last_page()) {
    // The count passes 15 on the 16th frame here; a confirm in advance() can close the box sooner.
    FadeoutFrame += 1;
    if (FadeoutFrame > kFadeoutFrames) close();
  }
  if (!TextSetup) {
    // Counted from Text itself, so pages written there without add_page are included.
    TextPageNumber = static_cast<int>(Text.size());
    lay_out_pages();
    TextSetup = true;
  }
  // The box and the name box aim by the page the frame began on.
  const bool hidden = on_last_page() || current_delay() > 0 || at_or(Hide, TextPage, false);
  const double box_target = hidden ? kBoxHiddenY : kBoxShownY;
  // A page without a speaker sends the name box away even while the text box stays.
  const double name_target =
      !hidden && !at_or(CharacterSpeaking, TextPage, std::string()).empty() ? kNameShownY : kNameHiddenY;

  // Typing comes before advancing, so a confirm on the frame the last letter appears turns the
  // page at once.
  type_letters();
  advance(confirm);
  // Tested again after advance(), so the cameras let go of their target on the very frame the last
  // page begins.
  if (on_last_page())
    for (oCamera3DMaze* cam : rt::instances_of<oCamera3DMaze>()) cam->LockOnTarget = rt::noone;
  // Sets option_target_, which draw_box needs to place the labels.
  update_choices();
  draw_box();

  // Moved after drawing, so each frame shows the positions reached in the one before.
  CurrentTextboxY += eased(box_target - CurrentTextboxY, 0.2);
  CurrentNameboxY += eased(name_target - CurrentNameboxY, 0.2);
  OptionOffset += eased(option_target_ - OptionOffset, 0.2);
  OptionArrowOffset += eased(TextOptionPosition - OptionArrowOffset, 0.5);
  TransitionAmount += eased((Transitioning ? 1.0 : 0.0) - TransitionAmount, 0.2);

  Frame += TextSpeed;
  // Counts in typing speed, not frames: a delay of 60 lasts 30 frames at speed 2.
  if (TextPage >= 0 && TextPage < static_cast<int>(Delay.size()) && Delay[static_cast<size_t>(TextPage)] > 0)
    Delay[static_cast<size_t>(TextPage)] -= TextSpeed;
}

// The fade-out and a confirm can both ask for this in one frame; closed_ lets only the first
// destroy the box.
void oTextBox::close() {
  if (closed_) return;
  closed_ = true;
  rt::instance_destroy(this);
}

// ---- layout ----

void oTextBox::lay_out_pages() {
  // Each page is laid out once. LaidOut remembers where to go on, so pages added later are picked
  // up, but a changed text of an earlier page is not measured again.
  const int pages = static_cast<int>(Text.size());
  for (; LaidOut < pages; ++LaidOut) lay_out(LaidOut);
}

// Works in three passes: measure the running width before each letter, choose the break positions,
// then give each letter its x and y. Styles must be set beforehand, since the font decides the
// width.
void oTextBox::lay_out(int page) {
  const size_t p = static_cast<size_t>(page);
  if (Layout.size() <= p) Layout.resize(p + 1);
  if (Styles.size() <= p) Styles.resize(p + 1);
  if (TextLength.size() <= p) TextLength.resize(p + 1, 0);
  std::u32string letters = rt::gfx::utf8_decode(Text[p]);
  if (letters.size() > static_cast<size_t>(kLetterSlots)) {
    rt::show_debug_message("text box: page " + std::to_string(page) + " has " +
                           std::to_string(letters.size()) + " letters; only the first " +
                           std::to_string(kLetterSlots) + " are shown");
    letters.resize(kLetterSlots);
  }
  const size_t n = letters.size();
  // A page whose text was written without add_page gets default styles for its letters.
  LetterStyles& s = Styles[p];
  // resize keeps styles already set and only fills or cuts the end, so the tables match the
  // letters even if the text was changed after add_page.
  s.colour.resize(n, kDarkest);
  s.effect.resize(n, "");
  s.font.resize(n, global::FontHanddrawn);
  s.y_offset.resize(n, 4);

  PageLayout& out = Layout[p];
  out = PageLayout{};
  out.letter.resize(n);
  out.x.assign(n, 0);
  out.y.assign(n, 0);
  TextLength[p] = static_cast<int>(n);

  const int old_font = rt::draw_get_font();
  // before[l]: the width of the text before letter l.
  std::vector<double> before(n + 1, 0);
  for (size_t l = 0; l < n; ++l) {
    out.letter[l] = rt::gfx::utf8_encode(letters[l]);
    // Letters 10, 10 and 8 wide give before = 0, 10, 20, 28.
    before[l + 1] = before[l] + letter_width(out.letter[l], s.font[l]);
  }
  rt::draw_set_font(old_font);

  // Walk the letters; positions are 1-based (letter l stands at position l + 1).
  LastFreeSpace = 0;  // every page looks for its own break opportunities
  int line_start = 1;
  for (size_t l = 0; l < n; ++l) {
    const int pos = static_cast<int>(l) + 1;
    const bool mark = out.letter[l] == kBreakMark;
    // The width before letter l is tested, so an overflow shows one letter late. With letters 16
    // wide, 37 fit (592); the 38th overflows and is noticed at position 39, where the width is
    // 608.
    if (before[l] - out.break_offset > kWrapWidth || mark) {
      // The last space or hyphen wins, even for a mark: "a b»c" breaks before b, so a mark breaks
      // at itself only right after a space or hyphen, or when the line has neither. In the 16-wide
      // example, a space at position 30 gives a break at 31; without one, the break falls at 38.
      int at = LastFreeSpace > line_start ? LastFreeSpace : 0;
      // A word wider than the line, or a mark before any opportunity: break at the letter itself (the
      // overflowing one, which is the letter before this).
      if (at == 0) at = mark ? pos : std::max(pos - 1, line_start + 1);
      // Break positions must rise strictly. A mark at position 1 therefore makes no empty first
      // line.
      if (at > line_start) {
        out.break_pos.push_back(at);
        out.break_offset = before[static_cast<size_t>(at - 1)];
        line_start = at;
      }
    }
    if (out.letter[l] == " " || out.letter[l] == "-") LastFreeSpace = pos + 1;
  }

  size_t line = 0;
  double line_left = 0;
  for (size_t l = 0; l < n; ++l) {
    const int pos = static_cast<int>(l) + 1;
    while (line < out.break_pos.size() && out.break_pos[line] <= pos) {
      // Takes off the width of the lines above: with a break at 31, letter 31 gets x = before[30]
      // - before[30] = 0 and y = 32.
      line_left = before[static_cast<size_t>(out.break_pos[line] - 1)];
      ++line;
    }
    out.x[l] = before[l] - line_left;
    out.y[l] = static_cast<double>(line) * kLineHeight;
  }
}

// ---- typing ----

int oTextBox::speaker_sound(const std::string& speaker) const {
  // Later matches win: the built-in sound, then the guard's own if the speaker has the guard's
  // nickname, then any table row naming the speaker. With several such rows the last one counts.
  int sound = voc_tsDefault;
  if (speaker == guard_nickname()) sound = CustomTalksound;
  const auto& rows = talk_sound_rows();
  for (int i = 0; i < static_cast<int>(rows.records().size()); ++i) {
    const std::vector<std::string>& names = rows.at(i);
    if (std::find(names.begin(), names.end(), speaker) != names.end())
      sound = rt::audio_get_index(rows.key_at(i));
  }
  return sound;
}

// A pause after punctuation runs out first, one per frame whatever the typing speed. Then the text
// grows by TextSpeed, and a sound plays only when a new whole letter appears.
void oTextBox::type_letters() {
  if (TextPause > 0) {
    TextPause -= 1;
    return;
  }
  Talksound = voc_tsDefault;
  const int length = at_or(TextLength, TextPage, 0);
  if (TextDrawChar >= length || current_delay() > 0) return;
  // At speed 0.5 the count goes 0.5, 1, 1.5 and the letters shown 1, 1, 2, so every second frame
  // is silent. At speed 3 only the last of three new letters is sounded or checked for
  // punctuation.
  const int shown_before = static_cast<int>(std::ceil(TextDrawChar));
  TextDrawChar = std::min(TextDrawChar + TextSpeed, static_cast<double>(length));
  const int shown = static_cast<int>(std::ceil(TextDrawChar));
  if (shown <= shown_before || shown < 1) return;
  // TextLength stays 0 until lay_out has run, so getting this far means the page has its letter
  // table.
  const std::string& letter = Layout[static_cast<size_t>(TextPage)].letter[static_cast<size_t>(shown - 1)];
  if (punctuation(letter)) {
    // 10 frames at speed 1, 5 at speed 2.
    TextPause = kPunctuationPause / TextSpeed;
    Talksound = voc_tsDefault;
  } else {
    Talksound = speaker_sound(at_or(CharacterSpeaking, TextPage, std::string()));
  }
  if (letter != " " && Talksound >= 0)
    rt::audio_play_sound(Talksound, 1, false, 1, 0, rt::random_range(0.9, 1.1));
}

// ---- advancing ----

void oTextBox::advance(bool confirm) {
  // Page 0 moves on by itself once its delay is over, other pages on a confirm, and skip pages as
  // soon as they are typed. ExternalPause holds all of them.
  if (ExternalPause || closed_) return;
  const bool delay_over = current_delay() <= 0;
  const bool go =
      ((confirm || TextPage == 0) && delay_over) || (at_or(Skip, TextPage, false) && fully_typed());
  if (!go) return;
  // The first confirm only completes a page still being typed; the next one turns it.
  if (!fully_typed()) {
    TextDrawChar = at_or(TextLength, TextPage, 0);
    return;
  }
  if (on_last_page()) {
    close();
    return;
  }
  // The choice replaces the scene and sets TextPage back to 0, so start_page then opens page 1 of
  // the new scene, not the last page of the old one.
  if (TextPage == TextPageNumber - 2 && TextOptionNumber > 0) take_choice();
  start_page();
}

void oTextBox::take_choice() {
  // Needs at least one option, which the caller checks, as clamp requires its upper bound not to
  // be below the lower.
  const int pick = std::clamp(TextOptionPosition, 0, TextOptionNumber - 1);
  // Has to be a copy taken before initialize(), which clears the links.
  const std::string key = at_or(TextOptionLink, pick, std::string());
  play(sfxCamSwitch);
  initialize();
  game_text(*this, key);
}

void oTextBox::start_page() {
  // Pages a page action appended to the running scene are laid out before they start.
  lay_out_pages();
  ++TextPage;
  TextDrawChar = 0;
  // Runs after the page number and typing count are set, so an action sees the new page. As the
  // number was raised first, page 0's own action is not run from here.
  run_page_start();
  Frame = 0;
}

void oTextBox::run_page_start() {
  // A copy, because the action may add pages or refill the box, which would move or destroy the
  // stored function while it runs.
  const PageAction action = at_or(Function, TextPage, PageAction());
  if (action) action(*this);
  const std::optional<PageCommand> command = at_or(CGPFunction, TextPage, std::optional<PageCommand>());
  if (command && command->runner) command->runner(*this, command->argument);
}

// ---- choices ----

void oTextBox::update_choices() {
  // Set anew each frame, so the panel slides away as soon as the page no longer offers choices.
  option_target_ = kPanelHidden;
  if (TextPage != TextPageNumber - 2 || !fully_typed()) return;
  if (TextOptionNumber > 0) {
    double widest = 0;
    const int old_font = rt::draw_get_font();
    rt::draw_set_font(global::FontHanddrawn);
    for (int i = 0; i < TextOptionNumber; ++i)
      widest = std::max(widest, rt::string_width(at_or(TextOption, i, std::string())));
    rt::draw_set_font(old_font);
    // Labels start at x 40, so the widest ends 24 pixels short of the target: 100 wide gives a
    // target of 164 and an end at 140.
    option_target_ = widest + kPanelMargin;
  }
  const bool up = input_check_pressed(kUp), down = input_check_pressed(kDown);
  if (up || down) play(sfxBump);
  if (TextOptionNumber <= 0) return;
  TextOptionPosition += (down ? 1 : 0) - (up ? 1 : 0);
  // Wraps both ways: with three choices, up from 0 gives -1 and then 2, down from 2 gives 3 and
  // then 0. Up and down together cancel out.
  if (TextOptionPosition < 0) TextOptionPosition = TextOptionNumber - 1;
  if (TextOptionPosition >= TextOptionNumber) TextOptionPosition = 0;
}

// ---- drawing ----

int oTextBox::ink(int colour) const {
  // The recolour shader maps the base colours of pictures; shapes and letters take their colour here.
  for (size_t i = 0; i < kBaseColours.size(); ++i)
    if (colour == kBaseColours[i]) return palette_[i];
  // A letter colour outside the four base ones is returned unchanged.
  return colour;
}

// Paints from back to front, so the numbered steps must keep their order: the text box covers the
// name box's lower edge and the bars, and the darkening covers everything.
void oTextBox::draw_box() {
  const bool art = TextBoxSprite >= 0 && TextBoxSprite != sNOTHING;
  const std::string speaker = at_or(CharacterSpeaking, TextPage, std::string());
  const int old_font = rt::draw_get_font();
  rt::draw_set_alpha(1);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  // A scale for the 64-pixel tile that leaves 16 pixels on each side of the name: 96 wide gives 2,
  // or 128 pixels. Without a speaker the old width stays, so the box does not change size as it
  // slides out.
  if (!speaker.empty()) NameboxWidth = (rt::string_width(speaker) + 32) / 64;

  const double bx = std::round(CurrentTextboxX), by = std::round(CurrentTextboxY);
  const double ny = std::round(CurrentNameboxY);
  // 1. Light edges one pixel outside each box.
  if (art) {
    rt::draw_set_colour(ink(kLightest));
    rt::draw_rectangle(-1, ny - 1, 64 * NameboxWidth, ny + 64, false);
    // Larger than the box by a pixel and painted first, so only its rim shows around the tile
    // stretched 10 by 2 (640 by 128).
    rt::draw_rectangle(bx - 1, by - 1, bx + 640, by + 128, false);
  }
  // 2. The name box and the speaker's name.
  if (art) rt::draw_sprite_ext(TextBoxSprite, 1, 0, ny, NameboxWidth, 1, 0, rt::c_white, 1);
  rt::draw_set_colour(ink(kLightest));
  rt::draw_text(kInset, ny + kInset, speaker);
  // 3. The choice panel, its labels and the hand, sliding in together.
  if (OptionOffset > 0) rt::draw_sprite(sOptionBG, 0, std::round(OptionOffset), 0);
  if (TextOptionNumber > 0) {
    const double shift = OptionOffset - option_target_;
    for (int i = 0; i < TextOptionNumber; ++i)
      rt::draw_text(std::round(40 + shift), 12 + 32.0 * i, at_or(TextOption, i, std::string()));
    // The hand glides between rows with the eased offset: at 0 it stands at y 26, at 1 at 58.
    rt::draw_sprite(sSelectionHand, 0, std::round(20 + shift), std::round(26 + 32 * OptionArrowOffset));
  }
  // 4. The letterbox bars.
  if (TransitionAmount > 0) {
    rt::draw_set_colour(ink(kDarkest));
    rt::draw_rectangle(0, 0, kUiWidth, 180 * TransitionAmount, false);
    rt::draw_rectangle(0, kUiHeight - 180 * TransitionAmount, kUiWidth, kUiHeight, false);
  }
  // 5. The text box.
  if (art) rt::draw_sprite_ext(TextBoxSprite, 0, bx, by, 10, 2, 0, rt::c_white, 1);
  // 6. The letters shown so far, settling upward.
  if (TextPage >= 0 && TextPage < static_cast<int>(Layout.size())) {
    const PageLayout& layout = Layout[static_cast<size_t>(TextPage)];
    LetterStyles& s = Styles[static_cast<size_t>(TextPage)];
    // Capped by the letter table because TextDrawChar can be written from outside.
    const int shown =
        std::min<int>(static_cast<int>(std::ceil(TextDrawChar)), static_cast<int>(layout.letter.size()));
    for (int l = 0; l < shown; ++l) {
      const size_t i = static_cast<size_t>(l);
      if (layout.letter[i] == kBreakMark) continue;
      double x = bx + kInset + layout.x[i];
      double y = by + kInset + layout.y[i] + std::round(s.y_offset[i]);
      if (s.effect[i] == "Shake") {
        // Rounding leaves a jump of -1, 0 or 1 pixel.
        x += std::round(rt::random_range(-0.75, 0.75));
        y += std::round(rt::random_range(-0.75, 0.75));
      } else if (s.effect[i] == "Spin") {
        // A circle one pixel wide each way: at speed 1 a turn takes 36 frames, and each letter is
        // 20 degrees ahead of the one before.
        const double a = (Frame + 2.0 * l) * 10 * M_PI / 180;
        x += std::round(std::cos(a));
        y += std::round(-std::sin(a));
      }
      rt::draw_set_font(s.font[i]);
      rt::draw_set_colour(art ? ink(s.colour[i]) : rt::c_white);
      rt::draw_text(std::round(x), std::round(y), layout.letter[i]);
      // Only letters already shown are halved, so each settles from its own first frame: 4, 2, 1,
      // 0.5, 0.25, drawn as 4, 2, 1, 1, 0.
      s.y_offset[i] /= 2;
    }
  }
  // 7. The darkening cover.
  if (darkens() && TextboxDarken > 0) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(TextboxDarken);
    rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
    rt::draw_set_alpha(1);
  }
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_font(old_font);
}

// ---- registration ----

void register_text_box() {
  register_text_box_art();
  // The result is not needed; the call loads the table now instead of at the first typed letter.
  talk_sound_rows();
  load_scene_helper_tables();
  rt::TypeInfo& t = rt::register_type<oTextBox>();
  // The harness reads and writes these; addon scripts may read them.
  constexpr unsigned kAccess = rt::kReadWrite | rt::kAddonRead;
  t.field("TextPage", &oTextBox::TextPage, kAccess);
  t.field("TextPageNumber", &oTextBox::TextPageNumber, kAccess);
  t.field("TextDrawChar", &oTextBox::TextDrawChar, kAccess);
  t.field("FadeoutFrame", &oTextBox::FadeoutFrame, kAccess);
  t.field("TextOptionPosition", &oTextBox::TextOptionPosition, kAccess);
  t.field("ExternalPause", &oTextBox::ExternalPause, kAccess);
  t.field("Transitioning", &oTextBox::Transitioning, kAccess);
  t.field("TextboxDarken", &oTextBox::TextboxDarken, kAccess);
  // The pages and choices a scene built, and the animatronic on offer: the harness reads them, addon
  // scripts may only read them (a page array written from outside would part from its parallels).
  constexpr unsigned kShown = rt::kRead | rt::kAddonRead;
  t.field("Text", &oTextBox::Text, kShown);
  t.field("CharacterSpeaking", &oTextBox::CharacterSpeaking, kShown);
  t.field("Delay", &oTextBox::Delay, kShown);
  t.field("Skip", &oTextBox::Skip, kShown);
  t.field("Lock", &oTextBox::Lock, kShown);
  t.field("Hide", &oTextBox::Hide, kShown);
  t.field("TextOption", &oTextBox::TextOption, kShown);
  t.field("TextOptionLink", &oTextBox::TextOptionLink, kShown);
  t.field("TextOptionNumber", &oTextBox::TextOptionNumber, kShown);
  t.field("SalvageID", &oTextBox::SalvageID, kAccess);
  t.field("SalvageNum", &oTextBox::SalvageNum, kAccess);
  // Scripts may change the box's picture and move it in depth.
  t.field("TextBoxSprite", &oTextBox::TextBoxSprite, kAccess | rt::kAddonWrite);
  t.script = rt::kScriptDepth;
  // Hands other code a way to set the darkness without knowing oTextBox; it reaches the boxes that
  // exist when it is called.
  set_text_box_darkener(
      [](double alpha) { rt::with<oTextBox>([alpha](oTextBox* box) { box->TextboxDarken = alpha; }); });
}

}  // namespace game
