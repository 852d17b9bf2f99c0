// The entry viewer's frame: its panel, buttons, voice playback with subtitles, view mode and motion.
#include "extras/gallery/animatronic_gallery.h"

#include <algorithm>
#include <cmath>

#include "dialogue/subtitles/subtitle_table.h"
#include "extras/gallery/animatronic_select.h"
#include "extras/gallery/jumpscare_test.h"
#include "extras/hub/extras_ui.h"
#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs one gallery page as an immediate-mode frame: a control is drawn and its click acted on in
// the same pass. on_draw paints the panel from back to front, takes the input on the way and ends
// by moving everything for the next frame; on_gui then shows the portraits with the overlay
// surface above them. The chosen clip and its playing sound are shared state that must change
// together, and the music's gain follows them and the scary scene. Closing destroys the instance,
// so the frame must end right there.
constexpr const char* kBossArt = "FinalBossJumpscare";
constexpr const char* kTabs[] = {"Description", "Developer Notes"};
constexpr const char* kDebut = "DEBUT: ";
constexpr const char* kJumpscares = "Jumpscares";
constexpr const char* kVoiceLabel = "Voice Lines";

const rt::SpriteRef sExtras_Gallery{"sExtras_Gallery"};
const rt::SpriteRef sButtonMini{"sButtonMini"};
const rt::SpriteRef sButtonMini_Icons{"sButtonMini_Icons"};
const rt::SpriteRef sGrumwald_Fidget{"sGrumwald_Fidget"};
const rt::SoundRef musExtras{"musExtras"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxBump{"sfxBump"};

constexpr double kScreenW = 640, kScreenH = 360;
// An eased value covers a fifth of its remaining distance per frame: a panel at -220 goes to -176,
// then -140.8. From the -240 where the grid opens the page, 16 such steps bring it within
// kFadedIn.
constexpr double kFadedIn = 8, kEase = 5, kMusicBackMs = 1000;
// The portrait: fitted to 404 x 344, centred at (ImageX, 180); the previous one shrinks at (430, 180).
constexpr double kPortraitW = 404, kPortraitH = 344, kPortraitY = 180, kPreviousX = 430;
// Measured from the panel's x: at rest the area runs from 220 to the screen's right edge at 640,
// and it moves along with the panel.
constexpr double kPortraitAreaX = 220, kPortraitAreaW = 420;
constexpr double kSway = 3, kZoomStep = 0.25;
// View mode slides the panel off to the left and brings the portrait to the centre.
constexpr double kHiddenX = -220, kViewCentreX = 320;
// A portrait click counts from Frame 6 on, so the press that opened the page from the grid doesn't
// also switch it to view mode.
constexpr int kViewClickAfter = 5;
// The fidget loop on entry 55's hidden page.
constexpr double kFidgetX = 110, kFidgetFrames = 4;
// The text panel and its scroll bar.
constexpr double kTextX = 6, kTextTop = 30, kTextRight = 197, kTextBottom = 187, kTextInset = 10;
constexpr double kTextWrap = 182, kTextSep = 14, kDebutGap = 12, kTextBarW = 192, kTextBarH = 158;
// The voice panel: 32-pixel buttons six a row, two rows in view.
constexpr double kVoiceTop = 272, kVoiceRight = 197, kVoiceBottom = 335, kVoiceCell = 32;
constexpr double kVoiceViewW = 192, kVoiceViewH = 64;
constexpr int kVoiceColumns = 6, kVoiceRowsShown = 2;
constexpr double kDigitStep = 6;
constexpr int kGrey = 0x808080, kLightGrey = 0xC0C0C0;
// Icons of the shared strip.
constexpr int kIconBack = 0, kIconPrevious = 1, kIconNext = 2, kIconStop = 5, kIconStopPlaying = 6;
// These are first frames to which a line type or a digit is added: digit 4 is frame 15 and its rim
// frame 25. The ten digits fill 11 to 20 and the rims start right after them.
constexpr int kIconLineTypes = 7, kIconDigits = 11, kIconDigitRims = 21, kIconReplay = 2;
// The header, the tabs and the replay buttons.
constexpr double kBackX = 4, kPreviousX2 = 172, kNextX = 194, kHeaderY = 4, kNameX = 33, kNameY = 5;
constexpr double kTabY = 192, kTabW = 106, kTab0X = 4, kTab1X = 110;
constexpr double kJumpX = 84, kJumpW = 132, kJumpY = 219, kJumpH = 22, kJumpLabelX = 9, kJumpLabelY = 220;
// The progress bar and the stop button under the voice panel.
constexpr double kStopX = 4, kStopY = 340, kStopSize = 16, kVoiceLabelX = 9, kVoiceLabelY = 247;
constexpr double kBarLeft = 26, kBarW = 186, kBarRight = 211, kBarTop = 344, kBarBottom = 351;
// The subtitle: under the portrait, wrapped at 400, outlined three pixels deep in 24 directions.
constexpr double kSubtitleY = 300, kSubtitleWrap = 400, kSubtitleSep = 15;
constexpr int kOutlineDirections = 24, kOutlineDepth = 3;
// Serves as the next start time when no line follows, so the last subtitle stays up until the clip
// is stopped or ends.
constexpr double kAfterLastLine = 999;

void play(rt::SoundId s) {
  rt::audio_play_sound(s, 10, false);
}

// Changes the gain alone and leaves playback running; ms is the length of the fade, and 0 makes
// the change immediate.
void music_gain(double gain, double ms) {
  rt::audio_sound_gain(musExtras, gain, ms);
}

// Measures with the same separation and wrap width as the text panel draws with; if the two
// differ, the scroll range no longer fits the text.
double wrapped_height(const std::string& text) {
  return text.empty() ? 0 : rt::string_height_ext(text, kTextSep, kTextWrap);
}

// Null when no grid exists, so callers test the result.
oExtras_AnimatronicSelect* grid() {
  return rt::instance_first<oExtras_AnimatronicSelect>();
}

// The ones and tens of a button's number, each a rim and a digit at the button's centre.
void draw_number(int n, double cx, double cy, int colour) {
  // The ones are drawn even when 0, the tens only from 10 up: 7 is one digit, while 23 puts the 3
  // at cx and the 2 six pixels to its left. The rim goes first so that the digit lies on top of
  // it.
  for (int place = 0; place < 2 && (place == 0 || n >= 10); ++place) {
    const int digit = place == 0 ? n % 10 : (n / 10) % 10;
    const double x = cx - kDigitStep * place;
    rt::draw_sprite_ext(sButtonMini_Icons, kIconDigitRims + digit, x, cy, 1, 1, 0, kLightGrey, 1);
    rt::draw_sprite_ext(sButtonMini_Icons, kIconDigits + digit, x, cy, 1, 1, 0, colour, 1);
  }
}

// A header button: a 22 x 22 mini button with its icon, pressed in the frame it acts.
void draw_header_button(double x, double y, int icon, bool pressed) {
  rt::draw_sprite_stretched(sButtonMini, pressed ? 1 : 0, x, y, extras::kButtonSize, extras::kButtonSize);
  rt::draw_sprite(sButtonMini_Icons, icon, x + extras::kButtonSize / 2, y + extras::kButtonSize / 2);
}

}  // namespace

// The grid fills in CurrentChar and UnlockedArray after creating the instance, so nothing here can
// depend on which entry is shown.
void oExtras_AnimatronicGallery::on_create() {
  CurrentChar = 0;
  DescriptionMode = 0;
  CurrentSound = sfxNOTHING;
  SoundPlaying = -1;
  SubtitleEntry = 0;
  ImageSize = 0;
  PreviousImage = rt::sprite_find("sNOTHING");
  PreviousImageSize = 0;
  DefaultImageX = ImageX = kPreviousX;
  Frame = 0;
  ViewMode = false;
  // -1 means no surface yet; on_draw makes it when first needed.
  OverGUISurf = -1;
  // The portraits handed over in CustomPortraits belong to this instance from here on and are
  // deleted in on_clean_up.
  ExtrasDatabase = build_gallery_database(CustomPortraits);
  rt::texturegroup_load(kBossArt);
}

void oExtras_AnimatronicGallery::on_clean_up() {
  for (int s : CustomPortraits)
    if (rt::sprite_exists(s)) rt::sprite_delete(s);
  CustomPortraits.clear();
  // Repeated here although the back button restores the music too, so the gain also comes back
  // when the page goes away by another route.
  music_gain(1, kMusicBackMs);
  if (rt::surface_exists(OverGUISurf)) rt::surface_free(OverGUISurf);
  OverGUISurf = -1;
  rt::texturegroup_unload(kBossArt);
}

const GalleryEntry& oExtras_AnimatronicGallery::entry() const {
  // Static because a reference to it is returned and must outlive the call; thanks to it callers
  // can use the result without checking the index.
  static const GalleryEntry blank;
  return CurrentChar >= 0 && CurrentChar < static_cast<int>(ExtrasDatabase.size())
             ? ExtrasDatabase[static_cast<size_t>(CurrentChar)]
             : blank;
}

// The developer notes of the same entry give false and show the ordinary page. The answer can
// change within a frame, when the header steps or a tab is clicked, which is why on_draw asks
// again before the replay buttons.
bool oExtras_AnimatronicGallery::scary_mode() const {
  return CurrentChar == anim::PsychoFoeGrumwald && DescriptionMode == 0;
}

// Judged by the panel's position rather than by a flag: the first step into view mode takes x from
// 0 to -44, so controls that depend on this stop acting from the next frame.
bool oExtras_AnimatronicGallery::faded_in() const {
  return std::abs(x) <= kFadedIn;
}

void oExtras_AnimatronicGallery::take_view_mode_switches() {
  if (rt::keyboard_check_pressed(rt::vk::shift)) ViewMode = !ViewMode;
  if (!rt::mouse_check_button_pressed(rt::mb::left)) return;
  // The two cases must stay exclusive: a click that enters view mode would otherwise pass the
  // second test at once and leave it again.
  if (!ViewMode && Frame > kViewClickAfter && mouse_in_zone(x + kPortraitAreaX, y, kPortraitAreaW, kScreenH))
    ViewMode = true;
  else if (ViewMode && mouse_in_zone(0, 0, kScreenW, kScreenH))
    ViewMode = false;
}

// Works out the scale at which the portrait fits its box and eases toward it. An 808 x 516 image
// allows 404 / 808 = 0.5 and 344 / 516 = 0.67, so it gets 0.5; a 200 x 200 one stays at 1, as
// images are never enlarged.
void oExtras_AnimatronicGallery::fit_portrait() {
  const int image = entry().Image;
  double target = 1;
  if (rt::sprite_exists(image)) {
    // At least 1, so a zero dimension can't cause a division by zero below.
    const double w = std::max(1, rt::sprite_get_width(image)), h = std::max(1, rt::sprite_get_height(image));
    // The origin goes to the middle so that on_gui scales and rotates around the centre. It's done
    // each frame because the entry may have changed.
    rt::sprite_set_offset(image, w / 2, h / 2);
    target = std::min({kPortraitH / h, kPortraitW / w, 1.0});
  }
  ImageSize += (target - ImageSize) / kEase;
  PreviousImageSize -= PreviousImageSize / kEase;
  // Fitted scale and extra zoom together stay at or below full size: at a fitted scale of 0.5 the
  // extra lies between 0 and 0.5, and it shrinks as ImageSize grows.
  ImageOffsetSize = std::max(0.0, std::min(ImageOffsetSize, 1 - ImageSize));
}

double oExtras_AnimatronicGallery::draw_text_panel(const GalleryEntry& e, bool scary) {
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(x + kTextX, kTextTop, x + kTextRight, kTextBottom, false);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  double top = kTextTop - DescOffset, debut_block = 0;
  if (DescriptionMode == 0 && !e.Debut.empty() && !scary) {
    const std::string debut = kDebut + e.Debut;
    rt::draw_text_ext(x + kTextInset, top, debut, kTextSep, kTextWrap);
    debut_block = wrapped_height(debut) + kDebutGap;
  }
  // The conditional makes a temporary string whose life this reference extends to the end of the
  // function, so the out-of-range case is simply an empty text.
  const std::string& text = DescriptionMode >= 0 && DescriptionMode < static_cast<int>(e.Desc.size())
                                ? e.Desc[static_cast<size_t>(DescriptionMode)]
                                : std::string();
  if (!text.empty()) rt::draw_text_ext(x + kTextInset, top + debut_block, text, kTextSep, kTextWrap);
  return wrapped_height(text) + debut_block + 2;
}

void oExtras_AnimatronicGallery::play_line(int clip) {
  // The old sound has to stop before its handle is overwritten below, or it would play on with
  // nothing left to stop it by.
  if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
  music_gain(0, 0);
  CurrentSound = clip;
  const SubtitleTrack track = subtitle(clip);
  // Texts and start times run in parallel by index, and SubtitleEntry, reset to 0 below, points
  // into both.
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  SoundPlaying = rt::audio_play_sound(clip, 10, false);
  SubtitleEntry = 0;
}

void oExtras_AnimatronicGallery::stop_line(bool scary) {
  if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
  SoundPlaying = -1;
  CurrentSound = sfxNOTHING;
  // The scary scene is silent, so there the music stays down when a line ends.
  if (!scary) music_gain(1, kMusicBackMs);
}

// The result runs parallel to VoiceLines. Lines of the types Misc, Deathquip, Misc and one other
// give 1, 1, 2, 0.
std::vector<int> oExtras_AnimatronicGallery::button_numbers(const GalleryEntry& e) {
  std::vector<int> out;
  int misc = 0, quips = 0;
  for (const GalleryVoiceLine& line : e.VoiceLines)
    out.push_back(line.type == LineType::Misc ? ++misc : line.type == LineType::Deathquip ? ++quips : 0);
  return out;
}

void oExtras_AnimatronicGallery::draw_voice_buttons(const GalleryEntry& e, bool fin) {
  rt::draw_set_colour(rt::c_white);
  rt::draw_rectangle(x + kTextX, kVoiceTop, x + kVoiceRight, kVoiceBottom, false);
  // Clicks must fall inside the two-row window as well as on a button, because a half-scrolled row
  // reaches beyond the window and would otherwise take clicks there.
  const bool click_in_panel = mouse_in_zone(x + kTextX, kVoiceTop, kVoiceViewW, kVoiceViewH) && fin;
  const std::vector<int> numbers = button_numbers(e);
  int play_clip = -1;
  for (size_t i = 0; i < e.VoiceLines.size(); ++i) {
    const GalleryVoiceLine& line = e.VoiceLines[i];
    const int type = static_cast<int>(line.type);
    // The integer division gives the row. Button 13 is in row 2, column 1; with VoiceOffset at 10
    // it stands 54 pixels below the panel's top and is still partly in view.
    const double row_offset = kVoiceCell * static_cast<double>(i / kVoiceColumns) - VoiceOffset;
    // Rows that lie wholly above or below the window are skipped; partly visible ones are drawn
    // whole.
    if (row_offset < -kVoiceCell || row_offset >= kVoiceCell * kVoiceRowsShown) continue;
    const double bx = x + kTextX + kVoiceCell * static_cast<double>(i % kVoiceColumns),
                 by = kVoiceTop + row_offset;
    const bool current = line.LineID == CurrentSound;
    rt::draw_sprite_stretched(sButtonMini, current ? 1 : 0, bx, by, kVoiceCell, kVoiceCell);
    const int colour = current ? rt::c_black : kGrey;
    const double cx = bx + kVoiceCell / 2, cy = by + kVoiceCell / 2;
    rt::draw_sprite_ext(sButtonMini_Icons, kIconLineTypes + type, cx, cy, 1, 1, 0, colour, 1);
    if (numbers[i] > 0) draw_number(numbers[i], cx, cy, colour);
    if (click_in_panel && clicked(bx, by, kVoiceCell, kVoiceCell)) play_clip = line.LineID;
  }
  // Started only after the loop, so all buttons of this frame are drawn against the same
  // CurrentSound.
  if (play_clip >= 0) play_line(play_clip);
}

void oExtras_AnimatronicGallery::draw_subtitle(const GalleryEntry& e) {
  if (CurrentSound == sfxNOTHING || SubtitleList.empty()) return;
  // Held within the list, so a track with more start times than texts keeps showing its last text.
  const size_t at = std::min(static_cast<size_t>(std::max(0, SubtitleEntry)), SubtitleList.size() - 1);
  const std::string text = e.Name + ": " + SubtitleList[at];
  const double cx = ImageX + ImageOffsetX;
  // Painted into the overlay rather than straight to the page, because on_gui draws the portraits
  // later and would cover the text. Without the surface only the drawing is skipped; the timing
  // below still runs.
  if (rt::surface_exists(OverGUISurf) && rt::surface_set_target(OverGUISurf)) {
    rt::draw_set_halign(rt::fa_center);
    rt::draw_set_valign(rt::fa_bottom);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(1);
    rt::draw_set_font(global::FontW97Black);
    // Draws 72 black copies, 24 on each of three rings, under the white text. At depth 3 and 45
    // degrees the copy is shifted 2 right and 2 up; the sine is subtracted because y grows
    // downward.
    for (int depth_px = 1; depth_px <= kOutlineDepth; ++depth_px)
      for (int d = 0; d < kOutlineDirections; ++d) {
        const double a = 360.0 / kOutlineDirections * d;
        rt::draw_text_ext(cx + std::round(depth_px * rt::dcos(a)),
                          kSubtitleY - std::round(depth_px * rt::dsin(a)), text, kSubtitleSep, kSubtitleWrap);
      }
    rt::draw_set_font(global::FontW97White);
    rt::draw_text_ext(cx, kSubtitleY, text, kSubtitleSep, kSubtitleWrap);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::surface_reset_target();
  }
  const size_t next = static_cast<size_t>(SubtitleEntry) + 1;
  const double next_start = next < SubtitleTimingList.size() ? SubtitleTimingList[next] : kAfterLastLine;
  // Moves on by one line a frame at most, and the new text shows from the next frame. With starts
  // 0, 2.5 and 6, a position of 2.6 takes the entry from 0 to 1.
  if (SoundPlaying >= 0 && rt::audio_sound_get_track_position(SoundPlaying) > next_start) SubtitleEntry += 1;
}

void oExtras_AnimatronicGallery::step_entry(int direction) {
  // Read before CurrentChar changes, since the music below depends on both the entry left and the
  // one reached.
  const bool was_scary = scary_mode();
  music_gain(1, kMusicBackMs);
  if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
  SoundPlaying = -1;
  CurrentSound = sfxNOTHING;
  play(sfxClick);
  // The outgoing portrait keeps its current size and shrinks from there while the new one grows
  // from 0.
  PreviousImage = entry().Image;
  PreviousImageSize = ImageSize;
  ImageSize = 0;
  const int n = static_cast<int>(ExtrasDatabase.size());
  if (n > 0) {
    int c = CurrentChar;
    for (int tries = 0; tries < n; ++tries) {
      // Adding n before the second remainder keeps the index from going negative: from 0, a step
      // of -1 among 73 entries gives 72. After n tries the search is back where it began, so with
      // no other unlocked entry the current one stays.
      c = ((c + direction) % n + n) % n;
      // An entry beyond the end of the flags counts as locked.
      if (c < static_cast<int>(UnlockedArray.size()) && UnlockedArray[static_cast<size_t>(c)]) break;
    }
    CurrentChar = c;
  }
  // Replaces the one-second fade begun above with an immediate change when the scary scene is
  // entered or left.
  if (scary_mode())
    music_gain(0, 0);
  else if (was_scary)
    music_gain(1, 0);
}

bool oExtras_AnimatronicGallery::take_header(bool fin) {
  // The inputs are read before anything is drawn, so a previous or next button already looks
  // pressed in the frame it acts. The keys wait for the panel to be in place, while the mouse
  // tests use the buttons' moving positions.
  const bool back =
      extras::back_button_clicked(x + kBackX, kHeaderY) || (fin && input_check_pressed(slot::Back));
  const bool previous = clicked(x + kPreviousX2, kHeaderY, extras::kButtonSize, extras::kButtonSize) ||
                        (fin && input_check_pressed(slot::Left));
  const bool next = clicked(x + kNextX, kHeaderY, extras::kButtonSize, extras::kButtonSize) ||
                    (fin && input_check_pressed(slot::Right));
  draw_header_button(x + kBackX, kHeaderY, kIconBack, false);
  draw_header_button(x + kPreviousX2, kHeaderY, kIconPrevious, previous);
  draw_header_button(x + kNextX, kHeaderY, kIconNext, next);
  extras::draw_label(x + kNameX, kNameY, entry().Name);
  if (back) {
    // Gives the grid its clicks back, which open_entry had taken away.
    if (oExtras_AnimatronicSelect* g = grid()) g->Active = true;
    music_gain(1, kMusicBackMs);
    if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
    SoundPlaying = -1;
    CurrentSound = sfxNOTHING;
    play(sfxBump);
    // Last, as the caller must not touch the page after this; the false result tells it so.
    rt::instance_destroy(this);
    return false;
  }
  // Back wins over previous and previous over next, so one frame makes one move at most.
  if (previous)
    step_entry(-1);
  else if (next)
    step_entry(1);
  return true;
}

void oExtras_AnimatronicGallery::draw_tabs(bool fin, bool scary) {
  const double xs[] = {x + kTab0X, x + kTab1X};
  for (int t = 0; t < 2; ++t) {
    extras::draw_button(xs[t], kTabY, kTabW, kTabs[t], t == DescriptionMode);
    if (t != DescriptionMode && fin && clicked(xs[t], kTabY, kTabW, extras::kButtonSize)) {
      play(sfxClick);
      DescriptionMode = t;
      // Opening the notes leaves the silent scene, so the music returns at once. Going back needs
      // nothing here: on_draw silences it in the next frame.
      if (t == 1 && scary) music_gain(1, 0);
    }
  }
}

void oExtras_AnimatronicGallery::draw_jumpscare_buttons(const GalleryEntry& e, bool fin, bool scary) {
  // No replays are offered in the scary scene, though the label is still drawn.
  const int n = scary ? 0 : static_cast<int>(e.Jumpscares.size());
  extras::draw_label(x + kJumpLabelX, kJumpLabelY, kJumpscares);
  for (int i = 0; i < n; ++i) {
    const GalleryJumpscare& j = e.Jumpscares[static_cast<size_t>(i)];
    // The buttons share 132 pixels: three of them are 44 wide and start at 84, 128 and 172. The
    // division is inside the loop, so n is never 0 here.
    const double w = kJumpW / n, bx = x + kJumpX + i * w;
    bool running = false;
    for (const oJumpscareTest* r : rt::instances_of<oJumpscareTest>())
      running |= r->JumpscareID == j.JumpID && r->sprite_index == j.JumpSprite && r->Side == j.JumpSide;
    rt::draw_sprite_stretched(sButtonMini, running ? 1 : 0, bx, kJumpY, w, kJumpH);
    rt::draw_sprite(sButtonMini_Icons, kIconReplay, bx + w / 2, kJumpY + kJumpH / 2);
    if (fin && clicked(bx, kJumpY, w, kJumpH)) {
      // Running replays are removed first, so starting one replaces the last instead of playing
      // over it.
      rt::instance_destroy_all<oJumpscareTest>();
      play(sfxClick);
      // One depth nearer than the page, so that the replay is drawn over it.
      auto* replay = rt::instance_create_depth<oJumpscareTest>(0, 0, depth - 1);
      replay->JumpscareID = j.JumpID;
      replay->sprite_index = j.JumpSprite;
      replay->Side = j.JumpSide;
      replay->SideVertical = j.JumpSideVertical;
      replay->Frame = 0;
    }
  }
}

void oExtras_AnimatronicGallery::draw_progress() {
  const bool playing = CurrentSound != sfxNOTHING;
  if (playing && SoundPlaying >= 0) {
    const double length = rt::audio_sound_length(CurrentSound);
    const double played =
        length > 0 ? std::clamp(rt::audio_sound_get_track_position(SoundPlaying) / length, 0.0, 1.0) : 0;
    rt::draw_set_colour(rt::c_black);
    // Black covers the part still to play, so the bar is uncovered from the left: halfway through,
    // the cover runs from 119 to 211 within the panel.
    rt::draw_rectangle(x + kBarLeft + kBarW * played, kBarTop, x + kBarRight, kBarBottom, false);
    rt::draw_set_colour(rt::c_white);
  }
  rt::draw_sprite_stretched(sButtonMini, playing ? 0 : 1, x + kStopX, kStopY, kStopSize, kStopSize);
  rt::draw_sprite(sButtonMini_Icons, playing ? kIconStopPlaying : kIconStop, x + kStopX + kStopSize / 2,
                  kStopY + kStopSize / 2);
  extras::draw_label(x + kVoiceLabelX, kVoiceLabelY, kVoiceLabel);
}

// Sets the positions the next frame will draw with. View mode and normal mode ease toward
// different resting places, and leaving view mode also undoes its pan and zoom.
void oExtras_AnimatronicGallery::move() {
  const double mx = rt::mouse_gui_x(), my = rt::mouse_gui_y();
  if (ViewMode) {
    x += (kHiddenX - x) / kEase;
    ImageX += (kViewCentreX - ImageX) / kEase;
    AngleOffset -= AngleOffset / kEase;
    const int notches = rt::mouse_wheel_up() - rt::mouse_wheel_down();
    if (notches != 0) {
      const double before = ImageSize + ImageOffsetSize;
      // The distance from mouse to portrait centre at scale 1, kept fixed so the same spot of the
      // picture stays under the mouse. With the centre at 320, the mouse at 420 and a zoom from
      // 0.5 to 0.75, px is -200 and the new offset -50: the centre goes to 270, and 100 pixels
      // become 150.
      const double px = (ImageX + ImageOffsetX - mx) / before, py = (kPortraitY + ImageOffsetY - my) / before;
      ImageOffsetSize = std::max(0.0, std::min(ImageOffsetSize + kZoomStep * notches, 1 - ImageSize));
      const double s = ImageSize + ImageOffsetSize;
      // A portrait still at scale 0 has no usable quotient above, so its offsets are left alone.
      if (before > 0) {
        ImageOffsetX = px * s - (ImageX - mx);
        ImageOffsetY = py * s - (kPortraitY - my);
      }
    }
    if (rt::mouse_check_button_pressed(rt::mb::right)) {
      // Taken at the press so that a drag starts from there; otherwise the portrait would jump by
      // the distance moved since the last drag.
      LastMouseX = mx;
      LastMouseY = my;
    } else if (rt::mouse_check_button(rt::mb::right)) {
      ImageOffsetX += mx - LastMouseX;
      ImageOffsetY += my - LastMouseY;
      LastMouseX = mx;
      LastMouseY = my;
    }
  } else {
    x -= x / kEase;
    ImageX += (DefaultImageX - ImageX) / kEase;
    // Frame counts as degrees, so one sway of 3 degrees to either side takes 360 frames.
    AngleOffset = kSway * rt::dsin(Frame);
    ImageOffsetX -= ImageOffsetX / kEase;
    ImageOffsetY -= ImageOffsetY / kEase;
    ImageOffsetSize -= ImageOffsetSize / kEase;
  }
}

void oExtras_AnimatronicGallery::on_draw() {
  if (!rt::surface_exists(OverGUISurf))
    OverGUISurf = rt::surface_create(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
  if (rt::surface_set_target(OverGUISurf)) {
    // Emptied to transparent each frame, or old subtitles would pile up on the overlay.
    rt::draw_clear_alpha(rt::c_black, 0);
    rt::surface_reset_target();
  }
  const bool fin = faded_in();
  const bool scary = scary_mode();
  // Repeated each frame, which covers arriving at the scene by any path, including opening the
  // page on it.
  if (scary) music_gain(0, 0);
  const GalleryEntry& e = entry();
  const oExtras_AnimatronicSelect* g = grid();
  const int vanilla = g ? g->VanillaNum : anim::kCount - 1;
  auto& notifs = global::ExtrasNotifs.AnimatronicsNotifs;
  // Marks the shown entry as seen, whether the grid opened it or the header stepped to it.
  if (CurrentChar >= 0 && CurrentChar <= vanilla && CurrentChar < static_cast<int>(notifs.size()))
    notifs[static_cast<size_t>(CurrentChar)] = false;
  take_view_mode_switches();
  fit_portrait();
  if (scary) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_sprite(sGrumwald_Fidget, Frame / kFidgetFrames, kFidgetX, 0);
  }
  const double content = draw_text_panel(e, scary);
  draw_voice_buttons(e, fin);
  // A line that ended by itself or failed to start takes the same path as the stop button, which
  // is how the music comes back without a click.
  if (CurrentSound != sfxNOTHING &&
      (SoundPlaying < 0 || !rt::audio_is_playing(SoundPlaying) ||
       (rt::mouse_check_button(rt::mb::left) && mouse_in_zone(x + kStopX, kStopY, kStopSize, kStopSize))))
    stop_line(scary);
  // The panel art goes on after the text and voice buttons, which are drawn unclipped, so it lies
  // over whatever of them sticks out.
  rt::draw_sprite(sExtras_Gallery, 0, x, y);
  draw_subtitle(e);
  if (!take_header(fin)) return;
  const ScrollBar text_bar =
      scroll_bar(DescOffset, DescDragged, x + kTextX, kTextTop, kTextBarW, kTextBarH, content, kTextSep);
  // The text was already drawn this frame, so a new offset shows from the next one.
  DescOffset = text_bar.offset;
  DescDragged = text_bar.dragging;
  draw_tabs(fin, scary);
  // The header may have stepped to another entry: the buttons below show the one now current.
  draw_jumpscare_buttons(entry(), fin, scary_mode());
  // Asks for the entry anew because e may be the one just left. 20 lines make four rows, 128
  // pixels; 12 or fewer give 64, exactly the height in view.
  const double lines = static_cast<double>(entry().VoiceLines.size());
  const ScrollBar voice_bar =
      scroll_bar(VoiceOffset, VoiceDragged, x + kTextX, kVoiceTop, kVoiceViewW, kVoiceViewH,
                 std::max(std::ceil(lines / kVoiceColumns), 2.0) * kVoiceCell, kVoiceCell);
  VoiceOffset = voice_bar.offset;
  VoiceDragged = voice_bar.dragging;
  draw_progress();
  Frame += 1;
  move();
}

void oExtras_AnimatronicGallery::on_gui() {
  if (!scary_mode()) {
    // The shrinking portrait is drawn first so that the new one grows over it.
    if (rt::sprite_exists(PreviousImage))
      rt::draw_sprite_ext(PreviousImage, 0, kPreviousX, kPortraitY, PreviousImageSize, PreviousImageSize,
                          AngleOffset, rt::c_white, 1);
    const int image = entry().Image;
    const double s = ImageSize + ImageOffsetSize;
    if (rt::sprite_exists(image))
      rt::draw_sprite_ext(image, 0, ImageX + ImageOffsetX, kPortraitY + ImageOffsetY, s, s, AngleOffset,
                          rt::c_white, 1);
  }
  // Outside the test above, so the scary scene gets its subtitles too.
  if (rt::surface_exists(OverGUISurf)) rt::draw_surface(OverGUISurf, 0, 0);
}

void register_animatronic_gallery() {
  rt::register_type<oExtras_AnimatronicGallery>();
}

}  // namespace game
