// The nightly phone call of nights 1 to 6: the phone rings three times, is picked up and a recorded
// message plays with timed subtitles under the night's speaker label, while a "Mute Call" button slides
// up from the bottom edge to cut it short. On boss nights it hands over to the boss caller or goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/reflect.h"

namespace game {

// One line of a night's message: its text and the second of the clip at which it starts.
struct PhoneCue {
  std::string Text;
  double Time = 0;
};

// The step counts of a call: the rings, the pick-up and the start of the message.
constexpr int kFirstRing = 60, kRingEvery = 180, kPickUp = 480, kMessage = 600;
// The button: its size, where its top edge rests below the screen and where it stops raised.
constexpr double kPhoneButtonWidth = 80, kPhoneButtonHeight = 24, kPhoneButtonDown = 360,
                 kPhoneButtonUp = 336;

class oZeduzAdi : public rt::Instance {
  NG_OBJECT(oZeduzAdi, rt::Instance)
  int PhoneActive = 0;  // 0 idle or over, 1 ringing, 2 picked up
  double PhoneButtonX = 320;
  double PhoneButtonY = kPhoneButtonDown;
  double ButtonWidth = kPhoneButtonWidth, ButtonHeight = kPhoneButtonHeight;
  int CurrentSubtitleLine = 0;
  std::vector<int> PhoneCalls;      // the six message clips in night order
  std::optional<int> TonightsCall;  // none on a custom night, a boss rematch or after a muted or heard call
  int TonightsCallPlaying = -1;     // the message once it has started
  int Timer = 0;                    // steps run so far
  NG_FIELDS(PhoneActive, PhoneButtonX, PhoneButtonY, ButtonWidth, ButtonHeight, CurrentSubtitleLine,
            PhoneCalls, TonightsCall, TonightsCallPlaying, Timer)
  std::string ShownSubtitle;  // the text drawn under the button in the last frame, "" for none

  // Appends a line to a night's message in global::ZeduzAdiSubtitles, at minutes x 60 + seconds.
  void add_subtitle_line(int night, const std::string& text, double minutes, double seconds);
  // The speaker label of tonight's message ("" without one).
  std::string tonights_label() const;

  void on_create() override;
  void on_step() override;
  void on_post_draw() override;

 private:
  void mute();
  int night() const;
};

// The speaker label shown in front of a night's message (1 to 6), "" for any other night.
std::string phone_call_label(int night);
// The clip of a night's message, -1 for a night without one.
int phone_call_clip(int night);
// The lines of a night's message as its table gives them.
std::vector<PhoneCue> phone_call_cues(int night);

// Reads the message table (once) and registers the caller and its global.
void register_zeduz_adi();

}  // namespace game

namespace rt {

template <>
struct ValueTraits<game::PhoneCue> {
  static Value to(const game::PhoneCue& c);
  static bool from(const Value&, game::PhoneCue&, std::string& err) {
    err = "the lines come from the message table";
    return false;
  }
};

}  // namespace rt

namespace global {

// The lines of each night's message, indexed by night 1 to 6 (entry 0 holds nothing); refilled by every
// caller's creation.
extern std::vector<std::vector<game::PhoneCue>> ZeduzAdiSubtitles;

}  // namespace global
