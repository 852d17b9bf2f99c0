// The music player page.
#include "extras/music/music_player.h"

#include <cmath>

#include "dialogue/addons/guard_properties.h"
#include "extras/hub/extras_ui.h"
#include "extras/music/music_track_table.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Lets the player pick a track from a list, plays it and moves three dancers to its tempo while
// the hub's own music is faded out. on_create builds MusicList from the built-in table and the
// custom guards' songs; switch_page starts a track and keeps its id in MusicPlaying, which the
// looping, drawing and closing code read. on_draw handles both input and movement, and on_end_step
// jumps back at the loop point. The selected track's gain is changed for playback and put back
// when the selection moves on or the page is cleaned up.
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SpriteRef sTextBox_Windows{"sTextBox_Windows"};
const rt::SpriteRef sButtonMini_Icons{"sButtonMini_Icons"};
const rt::SpriteRef sSoundTest_BG{"sSoundTest_BG"};
const rt::SpriteRef sSoundTest_Zibbet{"sSoundTest_Zibbet"};
const rt::SpriteRef sSoundTest_Vimsy{"sSoundTest_Vimsy"};
const rt::SpriteRef sSoundTest_Tobbin{"sSoundTest_Tobbin"};

constexpr const char* kTitle = "Music Player";
constexpr const char* kSongsKey = "music_player";
constexpr double kPriority = 5;
constexpr double kFadeMs = 1000;
constexpr double kKick = -0.1;
constexpr double kGone = -480, kNearlyGone = 0.5;
constexpr double kRow = extras::kListRowHeight;
// The left panel (at M) and the right one (at 224 - M); the stage's top left B is at (230 - M, 10).
constexpr double kListX = 6, kListY = 30, kListW = 192, kListH = 281;
constexpr double kRight = 224, kStageX = 230, kStageY = 10;
constexpr int kStopIcon = 31, kStoppingIcon = 32, kLoopOffIcon = 33, kLoopOnIcon = 34;
constexpr double kBarW = 330;
// The beat: at 120 BPM one beat is 30 frames.
constexpr double kBaseBpm = 120;

void play_bump() {
  rt::audio_play_sound(sfxBump, 10, false);
}

// A negative id needs no unlocking; an id past the end of the list counts as locked instead of
// being read out of range.
bool unlocked(int id) {
  return id < 0 || (id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
                    global::UnlockedAnimatronics[static_cast<size_t>(id)]);
}

// Changes the volume without stopping the music, so a later call with gain 1 brings it back.
void fade_hub_music(double gain) {
  for (oLoopingMusicPlayer* holder : rt::instances_of<oLoopingMusicPlayer>())
    if (holder->MusicPlaying >= 0) rt::audio_sound_gain(holder->MusicPlaying, gain, kFadeMs);
}

// A window piece with an icon centred on it.
void icon_button(int frame, int icon, double x, double y, double w, double h) {
  extras::draw_window(frame, x, y, w, h);
  rt::draw_sprite(sButtonMini_Icons, icon, x + w / 2, y + h / 2);
}

// A dancer, squashed by the spring; frame 0 stands still.
void dancer(int sprite, double frame, double x, double y, double squish) {
  // Width is the inverse of height, which keeps the area: squish 0.9 draws the dancer 0.9 high and
  // about 1.11 wide. Zero must not be passed.
  rt::draw_sprite_ext(sprite, frame, x, y, 1 / squish, squish, 0, rt::c_white, 1);
}

}  // namespace

void oExtras_MusicPlayer::on_create() {
  MusicList.clear();
  // Entry 0 stays out of the drawn list, so that row n of the list is MusicList[n] and Selected 0
  // means nothing picked yet.
  MusicList.push_back(MusicTrack{"", sfxNOTHING, true, true, kBaseBpm, "", ""});
  for (const BuiltInTrack& t : built_in_tracks())
    MusicList.push_back(MusicTrack{t.title, *t.sound, unlocked(t.unlock), t.loops, t.bpm, t.piece, t.work});
  StreamedList.clear();
  Selected = 0;
  SavedGain = 1;
  MusicPlaying = -1;
  Active = true;
  MenuOffset = -224;
  Loop = false;
  DanceFrame = 0;
  TobbSquish = 1;
  TobbSquishSpeed = 0;
  Grooving = false;
  fade_hub_music(0);
  append_custom_music();
  std::string names;
  for (const std::string& n : global::GuardNames) names += (names.empty() ? "" : ", ") + n;
  rt::show_debug_message("music player guards: " + names);
}

void oExtras_MusicPlayer::append_custom_music() {
  get_folders();
  for (int guard = kBuiltInGuardCount; guard < static_cast<int>(global::GuardNames.size()); ++guard) {
    const nlohmann::json rows = get_guard_property(kSongsKey, nlohmann::json::array(), guard);
    for (MusicTrack& t : get_guard_music_player(rows, guard)) {
      // Read before t is moved from; on_clean_up releases the streams through this list.
      StreamedList.push_back(t.File);
      MusicList.push_back(std::move(t));
    }
  }
}

void oExtras_MusicPlayer::switch_page(int index) {
  // Locked tracks are not refused here: the list already drops clicks on them, and another caller
  // would have to check for itself.
  if (index < 0 || index >= static_cast<int>(MusicList.size())) return;
  // The old track's gain goes back before the new one's is saved. When the same track is picked
  // again, the other order would save the playback gain of 1 as its own.
  rt::audio_sound_gain(selected().File, SavedGain, 0);
  Selected = index;
  SavedGain = rt::audio_sound_get_gain(selected().File);
  rt::audio_sound_gain(selected().File, 1, 0);
  if (MusicPlaying >= 0 && rt::audio_is_playing(MusicPlaying)) rt::audio_stop_sound(MusicPlaying);
  // Started without looping, because on_end_step does the looping and Loop can change while the
  // track plays.
  MusicPlaying = rt::audio_play_sound(selected().File, kPriority, false);
  DanceFrame = 0;
  TobbSquishSpeed = kKick;
  Grooving = true;
}

void oExtras_MusicPlayer::on_end_step() {
  if (MusicPlaying < 0 || !rt::audio_is_playing(MusicPlaying)) return;
  if (!Loop || !selected().Loop) return;
  const double p = rt::audio_sound_get_track_position(MusicPlaying);
  const LoopPoints loop = music_loop_points(MusicPlaying);
  // The overshoot is carried over so that the beat holds: with a loop from 10 to 60, position
  // 60.02 becomes 10.02.
  if (p >= loop.end) rt::audio_sound_set_track_position(MusicPlaying, loop.start + (p - loop.end));
}

// m is 0 when fully open and negative while sliding. The left panel adds it and the right side
// subtracts it, so the two halves part in opposite directions.
void oExtras_MusicPlayer::draw_left_panel(double m) {
  extras::draw_window(extras::kWindow, m, 0, 220, 360);
  extras::draw_window(extras::kTitleBar, m + 28, 4, 188, extras::kButtonSize);
  extras::draw_label(m + 33, 5, kTitle, true);
  extras::draw_window(extras::kInnerPanel, m + 4, 28, 212, 285);
  const int tracks = static_cast<int>(MusicList.size()) - 1;
  const int picked = options_.draw(m + kListX, kListY, ScrollOffset, tracks, [this](int n) {
    const MusicTrack& t = MusicList[static_cast<size_t>(n)];
    return extras::ListRow{t.Name, n == Selected, !t.Unlocked, false};
  });
  if (picked > 0) switch_page(picked);
  const ScrollBar bar =
      scroll_bar(ScrollOffset, ScrollClicked, m + kListX, kListY, kListW, kListH, kRow * tracks, kRow);
  ScrollOffset = bar.offset;
  ScrollClicked = bar.dragging;
  extras::draw_window(extras::kInnerPanel, m + 4, 318, 212, 38);
  extras::draw_label(m + 11, 320, selected().OrgName);
  extras::draw_label(m + 11, 334, selected().OrgGame);
}

void oExtras_MusicPlayer::draw_stage(double m) {
  extras::draw_window(extras::kWindow, kRight - m, 4, 412, 312);
  extras::draw_window(extras::kInnerPanel, kRight + 4 - m, 8, 404, 304);
  const double bx = kStageX - m, by = kStageY;
  rt::draw_sprite(sSoundTest_BG, Grooving ? 1 : 0, bx, by);
  const DancerFrames f = dancer_frames();
  dancer(sSoundTest_Zibbet, f.zibbet, bx + 104, by + 230, TobbSquish);
  dancer(sSoundTest_Vimsy, f.vimsy, bx + 296, by + 230, TobbSquish);
  dancer(sSoundTest_Tobbin, f.tobbin, bx + 200, by + 246, TobbSquish);
}

oExtras_MusicPlayer::DancerFrames oExtras_MusicPlayer::dancer_frames() const {
  if (!Grooving) return {};
  // Twelve frames over four beats, four over one beat, eight over two.
  const double t = DanceFrame * selected().BPM / kBaseBpm;
  // Wraps v into frames 1 to count, keeping 0 for standing still. At 120 BPM and DanceFrame 45, v
  // is 4.5, 6 and 6, which gives frames 5, 3 and 7.
  const auto frame = [](double v, int count) {
    return 1 + static_cast<int>(std::floor(std::fmod(v, count)));
  };
  return {frame(t * 0.1, 12), frame(t * 2 / 15, 4), frame(t * 2 / 15, 8)};
}

std::string oExtras_MusicPlayer::time_text(double position, double length) {
  return format_as_timer(position) + " / " + format_as_timer(length);
}

void oExtras_MusicPlayer::draw_controls(double m, bool playing) {
  extras::draw_window(extras::kWindow, kRight - m, 316, 412, 40);
  // Stop.
  const double sx = kRight + 4 - m;
  icon_button(Grooving ? extras::kWindow : extras::kTitleBar, Grooving ? kStoppingIcon : kStopIcon, sx, 320,
              32, 32);
  if (clicked(sx, 320, 32, 32) && playing) {
    rt::audio_stop_sound(MusicPlaying);
    play_bump();
  }
  // Loop off and loop on.
  const bool can_loop = selected().Loop;
  const double lx = 260 - m;
  // Just the half that would change the setting is live; with a track that cannot loop, neither
  // is.
  const bool off_live = Loop && can_loop, on_live = !Loop && can_loop;
  icon_button(off_live ? extras::kWindow : extras::kTitleBar, kLoopOffIcon, lx, 320, 32, 16);
  icon_button(on_live ? extras::kWindow : extras::kTitleBar, kLoopOnIcon, lx, 336, 32, 16);
  if (off_live && clicked(lx, 320, 32, 16)) {
    Loop = false;
    play_bump();
  } else if (on_live && clicked(lx, 336, 32, 16)) {
    Loop = true;
    play_bump();
  }
  // Progress and time.
  const double p = playing ? rt::audio_sound_get_track_position(MusicPlaying) : 0;
  const double l = playing ? rt::audio_sound_length(MusicPlaying) : 0;
  const double px = 294 - m;
  extras::draw_window(extras::kInnerPanel, px, 336, 338, 16);
  // Nothing playing gives length 0, which must not reach the division below.
  if (l > 0) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    // A track halfway through fills 165 of the 330 pixels; the cap keeps the bar inside its panel
    // if the position runs past the length.
    rt::draw_rectangle(px + 4, 340, px + 3 + kBarW * std::min(p / l, 1.0), 347, false);
    rt::draw_set_colour(rt::c_white);
  }
  extras::draw_label_centred(px + 169, 317, time_text(p, l));
}

void oExtras_MusicPlayer::close() {
  play_bump();
  if (MusicPlaying >= 0 && rt::audio_is_playing(MusicPlaying)) rt::audio_stop_sound(MusicPlaying);
  Active = false;
  set_extras_hub_active();
  fade_hub_music(1);
}

void oExtras_MusicPlayer::on_draw() {
  const double m = MenuOffset;
  // 1. Whether the track still plays, read once.
  const bool playing = MusicPlaying >= 0 && rt::audio_is_playing(MusicPlaying);
  // Catches both a track that ran out and one stopped by the button, which leaves Grooving for
  // this check on the next frame. It comes before the list is drawn, so a track picked in this
  // frame is not mistaken for a silent one.
  if (!playing && Grooving) {
    Grooving = false;
    TobbSquishSpeed = kKick;
  }
  // 2-4. The panels, the list and the stage.
  draw_left_panel(m);
  draw_stage(m);
  // 5-6. The control bar.
  draw_controls(m, playing);
  // 7. Back.
  extras::draw_back_button(m + 4, 4);
  if ((extras::back_button_clicked(m + 4, 4) || input_check_pressed(slot::Back)) && Active) close();
  // 8. The slide.
  if (Active) {
    MenuOffset += (0 - MenuOffset) / 5;
  } else {
    MenuOffset += (kGone - MenuOffset) / 10;
    // The easing only approaches kGone, so within half a pixel counts as arrived, about 66 frames
    // after closing from 0. At -480 the right side starts at x 704, beyond the 640 wide screen.
    if (std::abs(MenuOffset - kGone) < kNearlyGone) {
      rt::instance_destroy(this);
      return;
    }
  }
  // 9. The dance and the squash spring.
  DanceFrame += 1;
  // After a kick of -0.1 from rest TobbSquish runs 0.9, 0.875, 0.894, then swings with shrinking
  // size until it settles at 1.
  TobbSquish += TobbSquishSpeed;
  TobbSquishSpeed += ((1 - TobbSquish) * 0.5 - TobbSquishSpeed) * 0.5;
}

void oExtras_MusicPlayer::on_clean_up() {
  if (Selected >= 0 && Selected < static_cast<int>(MusicList.size()))
    rt::audio_sound_gain(selected().File, SavedGain, 0);
  // A track that outlives the page (a room left while it played) stops with it.
  if (MusicPlaying >= 0 && rt::audio_is_playing(MusicPlaying)) rt::audio_stop_sound(MusicPlaying);
  options_.free();
  // Comes after the gain is restored and the sound stopped, as both still need the stream to
  // exist.
  for (rt::SoundId s : StreamedList)
    if (rt::audio_is_stream(s)) rt::audio_destroy_stream(s);
  StreamedList.clear();
}

void register_music_player() {
  load_music_track_table();
  rt::register_type<oExtras_MusicPlayer>();
}

}  // namespace game
