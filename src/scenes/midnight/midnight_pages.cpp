// The after-night conversations' page patterns.
#include "scenes/midnight/midnight_pages.h"

#include <algorithm>

#include "dialogue/talk/talksprite.h"
#include "foundation/music.h"
#include "foundation/trophies.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game::midnight {

namespace {

const rt::SoundRef sfxPhoneRing{"sfxPhoneRing"};
const rt::SoundRef sfxPhonePickup{"sfxPhonePickup"};
const rt::SoundRef musMidnight_TheBoss{"musMidnight_TheBoss"};

constexpr double kPhonePriority = 10;
constexpr double kCallGain = 0.25;
constexpr double kActorY = 0;
constexpr double kMusicFadeMs = 1000;
constexpr double kFadeDepthAboveBox = 2;
constexpr double kFadeBackAlpha = 2;  // full for the seconds given, then clearing over as many

// A sound by name; -1 with a debug line when no sound has it.
rt::SoundId sound_named(const std::string& name) {
  // Looked up when the page's action runs, not while the conversation is built, so a wrong name
  // shows up in the log once its page is reached.
  const rt::SoundId s = rt::audio_get_index(name);
  if (s < 0) rt::show_debug_message("after-night conversation: no sound \"" + name + "\"");
  return s;
}

}  // namespace

// The guard number doubles as an index into by_guard's stretches and the page tables' columns; an
// addon guard's own number is replaced by 4.
int guard_branch() {
  return built_in_guard() ? global::Guard : kAddonBranch;
}

std::string guard_voice() {
  return built_in_guard() ? guard_speaker() : "";
}

void by_guard(oTextBox& box, const std::vector<SceneBuilder>& branches) {
  const size_t b = static_cast<size_t>(guard_branch());
  // With four entries an addon guard's index 4 fails the size test, and an empty function fails
  // the second, so neither adds a page.
  if (b < branches.size() && branches[b]) branches[b](box);
}

void on_next_page(oTextBox& box, PageAction action) {
  // While a box is being built, TextPageNumber is the index the next add_page will use. Flags and
  // actions for a page are therefore set before its add_page call.
  const int page = box.TextPageNumber;
  // Function can be shorter than the page count, so a page beyond its end counts as having no
  // action.
  PageAction before =
      page < static_cast<int>(box.Function.size()) ? box.Function[static_cast<size_t>(page)] : PageAction();
  if (!before) return box.set_function(page, std::move(action));
  // A page has one action slot, so a second action is wrapped with the first. After A, B and C the
  // slot holds a function that runs A then B, and then C.
  box.set_function(page, [before, action](oTextBox& b) {
    before(b);
    action(b);
  });
}

void add_guard_page(oTextBox& box, const std::string& text) {
  box.add_page(text, guard_voice());
}

void add_monologue(oTextBox& box, const std::vector<std::string>& texts) {
  if (!built_in_guard()) return;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Set before add_guard_page moves TextPageNumber on. Of three texts, the one at index 2 gets
    // the flag; an empty list adds nothing.
    if (i + 1 == texts.size()) box.set_skip(box.TextPageNumber, true);
    add_guard_page(box, texts[i]);
  }
}

void add_ring_page(oTextBox& box, const std::string& text, const std::string& speaker) {
  box.set_delay(box.TextPageNumber, kPhoneDelay);
  // The ring loops, so it goes on through any pages between this one and the pickup page, whose
  // action stops it.
  on_next_page(box, [](oTextBox&) { rt::audio_play_sound(sfxPhoneRing, kPhonePriority, true); });
  box.add_page(text, speaker);
}

void add_pickup_page(oTextBox& box, const std::string& text) {
  box.set_delay(box.TextPageNumber, kPhoneDelay);
  on_next_page(box, [](oTextBox&) {
    rt::audio_stop_sound(sfxPhoneRing);
    rt::audio_play_sound(sfxPhonePickup, kPhonePriority, false);
  });
  box.add_page(text, kBoss);
}

// The box goes unused; the parameter is there so the function can be passed to on_next_page as a
// page action.
void play_call_music(oTextBox&) {
  play_music(musMidnight_TheBoss, kCallGain);
}

void add_hang_up_page(oTextBox& box, const std::string& text, const std::string& speaker) {
  box.set_delay(box.TextPageNumber, kPhoneDelay);
  on_next_page(box, [](oTextBox&) {
    rt::audio_play_sound(sfxPhonePickup, kPhonePriority, false);
    // Stops the tune that play_call_music started; the click before it is a separate sound and
    // plays on.
    rt::audio_stop_sound(musMidnight_TheBoss);
  });
  box.add_page(text, speaker);
}

void enter_actor(oTextBox& box, int image, const std::string& strip, const std::string& music) {
  // Values are captured by copy because the action runs long after the builder's arguments are
  // gone.
  on_next_page(box, [image, strip, music](oTextBox&) {
    const int sprite = strip.empty() ? -1 : rt::sprite_find(strip);
    // An empty strip is a choice and stays silent; a name that finds nothing is logged, and the
    // actor still comes in with its own sprite.
    if (!strip.empty() && sprite < 0)
      rt::show_debug_message("after-night conversation: no talk-sprite strip \"" + strip + "\"");
    rt::instance_create_depth<oTalksprite>(kTalkspriteEntryX, kActorY, kTalkspriteDepth, [&](oTalksprite* a) {
      a->Image = image;
      if (sprite >= 0) a->sprite_index = sprite;
    });
    if (music.empty()) return;
    const rt::SoundId m = sound_named(music);
    // Without the sound the entrance still stands, since the actor was created above.
    if (m < 0) return;
    play_music(m, 1);
    rt::audio_sound_gain(m, 1, 0);
  });
}

void change_expression(oTextBox& box, int image) {
  // Reaches whatever talk sprites exist when the page comes up; with none, it does nothing.
  on_next_page(box,
               [image](oTextBox&) { rt::with<oTalksprite>([image](oTalksprite* a) { a->Image = image; }); });
}

void exit_actor(oTextBox& box, const std::string& music) {
  on_next_page(box, [music](oTextBox&) {
    rt::with<oTalksprite>([](oTalksprite* a) { a->Enter = false; });
    if (music.empty()) return;
    // The fade leaves the tune playing at gain 0, so a later closing action still has to stop it.
    if (const rt::SoundId m = sound_named(music); m >= 0) rt::audio_sound_gain(m, 0, kMusicFadeMs);
  });
}

void remove_actor(oTextBox& box, const std::string& music) {
  on_next_page(box, [music](oTextBox&) {
    rt::instance_destroy_all<oTalksprite>();
    if (music.empty()) return;
    if (const rt::SoundId m = sound_named(music); m >= 0) rt::audio_sound_gain(m, 0, kMusicFadeMs);
  });
}

void fade_out(oTextBox& box, double seconds, bool cover_box) {
  on_next_page(box, [seconds, cover_box](oTextBox& b) {
    // The box's depth is read when the page is shown, so a change made to it by an earlier page is
    // taken into account.
    rt::instance_create_depth<oFadeMachine>(0, 0, b.depth + kFadeDepthAboveBox, [&](oFadeMachine* f) {
      f->FadeSeconds = seconds;
      f->FadeBox = cover_box;
    });
  });
}

void fade_back(oTextBox& box, double seconds) {
  on_next_page(box, [seconds](oTextBox&) {
    rt::with<oFadeMachine>([seconds](oFadeMachine* f) {
      f->Alpha = kFadeBackAlpha;
      // The negative sign makes the fade run backwards, and abs lets callers pass either sign.
      // With 3 seconds, Alpha starts at 2, is down to 1 after three seconds and reaches 0 after
      // six.
      f->FadeSeconds = -std::abs(seconds);
    });
  });
}

// Adds no page itself: the action waits on the page index after the last one built. Actions
// already put there run before the music stops and the wipe starts.
void close_conversation(oTextBox& box, const std::string& music, const std::string& room) {
  on_next_page(box, [music, room](oTextBox&) {
    if (!music.empty())
      if (const rt::SoundId m = sound_named(music); m >= 0) rt::audio_stop_sound(m);
    start_wipe(room);
  });
}

bool drop_closing_page(oTextBox& box) {
  const int last = box.TextPageNumber - 1;
  // Refuses when the last page is already on screen or passed, or has no text entry. With
  // TextPageNumber 6 and page 3 showing, last is 5 and may go; with page 5 showing it may not.
  if (last <= box.TextPage || last < 0 || static_cast<size_t>(last) >= box.Text.size()) return false;
  if (!box.Text[static_cast<size_t>(last)].empty()) return false;
  // The closing page's own action (a closing action) would be lost with it; such a page stays.
  if (static_cast<size_t>(last) < box.Function.size() && box.Function[static_cast<size_t>(last)])
    return false;
  // The second action list is checked for the same reason: cutting it would silently drop what the
  // page was to do.
  if (static_cast<size_t>(last) < box.CGPFunction.size() && box.CGPFunction[static_cast<size_t>(last)])
    return false;
  // The freed index is the one the next add_page takes, so appended pages follow on without a gap.
  box.TextPageNumber = last;
  const auto cut = [last](auto& v) {
    // Shrinks but never grows: a per-page list that is already shorter than the page count keeps
    // its length.
    if (v.size() > static_cast<size_t>(last)) v.resize(static_cast<size_t>(last));
  };
  cut(box.Text);
  cut(box.CharacterSpeaking);
  cut(box.Function);
  cut(box.CGPFunction);
  cut(box.Delay);
  cut(box.Hide);
  cut(box.Skip);
  cut(box.Lock);
  cut(box.Styles);
  cut(box.Layout);
  cut(box.TextLength);
  // Keeps the laid-out mark from counting the removed page, whose index a new page will reuse.
  box.LaidOut = std::min(box.LaidOut, last);
  return true;
}

}  // namespace game::midnight
