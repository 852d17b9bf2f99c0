// The nightly phone caller.
#include "dialogue/phone/zeduz_adi.h"

#include <algorithm>

#include "dialogue/phone/boss_callers.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/night/night_calls.h"
#include "office/night/night_controller.h"
#include "office/screens/jumpscare.h"
#include "roster/nuisances/quillon.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace global {

// Runs the night's phone call as a sequence of step counts. on_create picks the clip and refills
// this table from the shipped messages, on_step rings, picks up and starts the message as Timer
// climbs, and on_post_draw draws the button and subtitles and notices when the clip ends.
// PhoneActive ties them together: mute and the end of the clip both set it to 0. Once
// global::CallMuted is set, a later caller chooses no clip.
std::vector<std::vector<game::PhoneCue>> ZeduzAdiSubtitles;

}  // namespace global

namespace rt {

Value ValueTraits<game::PhoneCue>::to(const game::PhoneCue& c) {
  ValueStruct s;
  s["Text"] = Value(c.Text);
  s["Time"] = Value(c.Time);
  return Value(std::move(s));
}

}  // namespace rt

namespace game {

namespace {

const rt::SpriteRef sWindowBase{"sWindowBase"};
const rt::SoundRef sfxPhoneRing{"sfxPhoneRing"};
const rt::SoundRef sfxPhonePickup{"sfxPhonePickup"};
const rt::SoundRef sfxClick{"sfxClick"};

constexpr const char* kCallsPath = "src/dialogue/phone/data/phone_calls.json";
constexpr int kNights = 6;
constexpr double kCallDepth = 100;
constexpr double kSubtitleX = 320, kSubtitleBottom = 300;

// texts, minutes and seconds run in parallel: entry i of each makes one subtitle line. The loader
// reports lists of unequal length.
struct Message {
  std::string clip, label;
  std::vector<std::string> texts;
  std::vector<double> minutes, seconds;
};

// The messages by night, 1 to 6.
const tables::Registry<Message>& messages() {
  static const tables::Registry<Message> t = tables::load_shipped<Message>(
      kCallsPath, [](tables::File& file, tables::Registry<Message>& into) -> const std::vector<std::string>& {
        file.expect_rows(kNights, "nights");
        return into.fill(file, [](tables::Row& row) {
          int night = row.integer("night", 1, kNights);
          // The row index counts from 0, so night 3 must sit at index 2; message() finds a night
          // by position, not by its number.
          if (night != row.index() + 1) row.problem("night", "the nights come in order from 1");
          Message m{row.text("clip"), row.text("label"), row.texts("texts"), row.numbers("minutes"),
                    row.numbers("seconds")};
          if (m.texts.empty()) row.problem("texts", "a message needs at least one line");
          if (m.minutes.size() != m.texts.size() || m.seconds.size() != m.texts.size())
            row.problem("seconds", "every line needs its minute and second");
          // The clip name is looked up here, so the sounds must be registered before the table is
          // first read.
          if (rt::audio_get_index(m.clip) < 0) row.problem("clip", "\"" + m.clip + "\" is not a sound");
          return m;
        });
      });
  return t;
}

const Message* message(int night) {
  // Night 0, which night() returns on a custom night, ends here with no message.
  if (night < 1 || night > messages().size()) return nullptr;
  return &messages().at(night - 1);
}

int boss_mode_tonight() {
  const oCamera* c = rt::instance_first<oCamera>();
  return c ? c->BossMode : boss_mode::kNone;
}

void set_button_text() {
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

}  // namespace

std::string phone_call_label(int night) {
  const Message* m = message(night);
  return m ? m->label : "";
}

int phone_call_clip(int night) {
  const Message* m = message(night);
  return m ? rt::audio_get_index(m->clip) : -1;
}

// Minute 1 and second 5 become a cue at 65 seconds. The loop stops at the shortest of the three
// lists.
std::vector<PhoneCue> phone_call_cues(int night) {
  std::vector<PhoneCue> out;
  if (const Message* m = message(night))
    for (size_t i = 0; i < m->texts.size() && i < m->minutes.size() && i < m->seconds.size(); ++i)
      out.push_back({m->texts[i], m->minutes[i] * 60 + m->seconds[i]});
  return out;
}

void oZeduzAdi::add_subtitle_line(int night, const std::string& text, double minutes, double seconds) {
  if (night < 0) return;
  auto& table = global::ZeduzAdiSubtitles;
  // Night 3 on a table of one entry grows it to four, with nights 1 and 2 left empty. A negative
  // night has to be turned away before this, since the cast would make it huge.
  if (static_cast<int>(table.size()) <= night) table.resize(static_cast<size_t>(night) + 1);
  table[static_cast<size_t>(night)].push_back({text, minutes * 60 + seconds});
}

int oZeduzAdi::night() const {
  return global::Night.is_custom() ? 0 : global::Night.number;
}

std::string oZeduzAdi::tonights_label() const {
  return TonightsCall ? phone_call_label(night()) : "";
}

void oZeduzAdi::on_create() {
  PhoneCalls.clear();
  for (int n = 1; n <= kNights; ++n) PhoneCalls.push_back(phone_call_clip(n));
  const int n = night();
  // If one of these tests fails, TonightsCall stays empty; on_step then never raises PhoneActive
  // and the button stays lowered.
  if (!global::Night.is_custom() && !global::CallMuted && n >= 1 &&
      n <= static_cast<int>(PhoneCalls.size()) && PhoneCalls[static_cast<size_t>(n - 1)] >= 0)
    TonightsCall = PhoneCalls[static_cast<size_t>(n - 1)];
  // Drops the lines of an earlier caller first; add_subtitle_line appends, so they would otherwise
  // appear twice.
  global::ZeduzAdiSubtitles.assign(1, {});
  for (int k = 1; k <= kNights; ++k)
    if (const Message* m = message(k))
      for (size_t i = 0; i < m->texts.size() && i < m->minutes.size() && i < m->seconds.size(); ++i)
        add_subtitle_line(k, m->texts[i], m->minutes[i], m->seconds[i]);
  Timer = 0;
  depth = kCallDepth;
}

void oZeduzAdi::on_step() {
  const int n = Timer;
  if (n == kFirstRing && TonightsCall) {
    // The salvage boss and the final boss bring calls of their own.
    if (boss_mode_tonight() != boss_mode::kNone) {
      rt::instance_destroy(this);
      return;
    }
    PhoneActive = 1;
  }
  if (PhoneActive != 0) {
    // Rings at steps 60, 240 and 420. Step 600 would also fit the 180-step spacing, but the bound
    // at kMessage shuts it out.
    if (n < kMessage && n >= kFirstRing && (n - kFirstRing) % kRingEvery == 0)
      rt::audio_play_sound(sfxPhoneRing, 50, false);
    if (n == kPickUp) {
      rt::audio_stop_sound(sfxPhoneRing);
      rt::audio_play_sound(sfxPhonePickup, 50, false);
      PhoneActive = 2;
    }
    // The button works while ringing as well as during the message. PhoneButtonX is its centre, so
    // the zone starts at 320 - 40 = 280.
    if (rt::mouse_check_button_pressed(rt::mb::left) &&
        mouse_in_zone(PhoneButtonX - ButtonWidth / 2, PhoneButtonY, ButtonWidth, ButtonHeight))
      mute();
    // Covers a tenth of the remaining way in each step: 360, 357.6, 355.44 and so on towards 336,
    // slowing down without overshooting.
    PhoneButtonY += (kPhoneButtonUp - PhoneButtonY) / 10;
  } else {
    PhoneButtonY += (kPhoneButtonDown - PhoneButtonY) / 10;
  }
  // Comes after the mute test, so a click in this very step leaves PhoneActive at 0 and the
  // message does not start.
  if (n == kMessage && PhoneActive == 2 && TonightsCall)
    TonightsCallPlaying = rt::audio_play_sound(*TonightsCall, 50, false);
  // Tested in every step, not just at the first ring, so a camera already in this mode brings in
  // the boss caller during the first step.
  if (boss_mode_tonight() == boss_mode::kPlatformer) {
    rt::instance_create_depth<oZeduzAdi_Nightmare>(x, y, depth);
    rt::instance_destroy(this);
    return;
  }
  Timer += 1;
}

// Stops ring and message by clip, whichever is sounding. With PhoneActive at 0, on_post_draw skips
// its end-of-message branch, so no pick-up sound follows the click.
void oZeduzAdi::mute() {
  global::CallMuted = true;
  rt::audio_play_sound(sfxClick, 50, false);
  rt::audio_stop_sound(sfxPhoneRing);
  if (TonightsCall) rt::audio_stop_sound(*TonightsCall);
  for (oQuillon* q : rt::instances_of<oQuillon>()) q->CallMuted = true;
  PhoneActive = 0;
}

void oZeduzAdi::on_post_draw() {
  set_target_to_ui();
  ShownSubtitle.clear();
  rt::draw_sprite_stretched(sWindowBase, PhoneActive != 0 ? 0 : 1, PhoneButtonX - ButtonWidth / 2,
                            PhoneButtonY, ButtonWidth, ButtonHeight);
  set_button_text();
  rt::draw_text(PhoneButtonX, PhoneButtonY + 10, "Mute Call");
  if (PhoneActive == 2 && TonightsCallPlaying >= 0) {
    const int n = night();
    if (rt::audio_is_playing(TonightsCallPlaying) && subtitles_enabled() &&
        n < static_cast<int>(global::ZeduzAdiSubtitles.size()) &&
        !global::ZeduzAdiSubtitles[static_cast<size_t>(n)].empty()) {
      const std::vector<PhoneCue>& cues = global::ZeduzAdiSubtitles[static_cast<size_t>(n)];
      // The clamp keeps the index inside the list, which the test above has shown not to be empty.
      // The text is taken before advance_subtitle runs, so a change of line shows in the next
      // frame.
      const int shown = std::clamp(CurrentSubtitleLine, 0, static_cast<int>(cues.size()) - 1);
      const std::string text = labelled_subtitle(tonights_label(), cues[static_cast<size_t>(shown)].Text);
      std::vector<double> starts;
      starts.reserve(cues.size());
      for (const PhoneCue& c : cues) starts.push_back(c.Time);
      advance_subtitle(starts, CurrentSubtitleLine, rt::audio_sound_get_track_position(TonightsCallPlaying));
      ShownSubtitle = text;
      draw_outlined_subtitle(text, SubtitleOutline::kThin, kSubtitleX, kSubtitleBottom, rt::fa_bottom);
    }
    // The end of the message, heard with or without its words.
    if (!rt::audio_is_playing(TonightsCallPlaying)) {
      // A message that ends while a jumpscare shows is not marked as heard.
      if (!jumpscare_showing()) global::CallMuted = true;
      rt::audio_play_sound(sfxPhonePickup, 10, false);
      // Also keeps this branch from running again in the next frame and repeating the sound.
      PhoneActive = 0;
    }
  }
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::surface_reset_target();
}

void register_zeduz_adi() {
  messages();
  rt::register_type<oZeduzAdi>();
  NG_GLOBAL_ACCESS(ZeduzAdiSubtitles, rt::kRead);
}

}  // namespace game
