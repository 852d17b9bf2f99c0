// Animatronic 46, Quillon the commentator.
#include "roster/nuisances/quillon.h"

#include <algorithm>

#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/props/office_tv.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Plays a commentator's lines one at a time and animates its figure. While no line plays, tick
// counts TimeToNextQuip down through react, which starts a line by way of set_soundclip; once the
// sound has stopped, end_line sets up the next silence. Those two also drive the figure, by
// setting PositionTarget and kicking BounceSpeed for the springs in tick. The pose tick stores is
// what post_draw_art paints, together with the subtitle.
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};
const rt::SoundRef sfxRegister{"sfxRegister"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};

constexpr const char* kLinesPath = "src/roster/nuisances/data/quillon_lines.json";

// The channels whose switching it comments on, and how fast a switched TV still swings.
constexpr int kCommentedChannels[] = {13, 23, 24};
constexpr double kFreshSwitchSpeed = -2;

// The corner the pointer chases it out of.
constexpr double kDuckX = 480, kDuckY = 200, kDuckSize = 160, kDuckDepth = 100;

struct LineList {
  std::vector<std::string> names;
};

const tables::Registry<LineList>& line_table() {
  static const tables::Registry<LineList> rows =
      tables::load_keyed<LineList>(kLinesPath, [](tables::Row& row) { return LineList{row.texts("lines")}; });
  return rows;
}

std::vector<int> sounds_of(const char* key) {
  std::vector<int> out;
  // A key the table lacks gives an empty list, which the callers have to allow for.
  if (const LineList* l = line_table().find(key))
    for (const std::string& n : l->names) out.push_back(rt::audio_get_index(n));
  return out;
}

bool playing(int sound) {
  return sound >= 0 && rt::audio_is_playing(sound);
}

bool channel_just_switched() {
  for (oOffice_TV* tv : rt::instances_of<oOffice_TV>()) {
    // The speed must be below -2 to count as fresh: a TV at -3 passes, one at exactly -2 is
    // skipped.
    if (!tv->TVOn || tv->OffsetSpeed >= kFreshSwitchSpeed) continue;
    if (std::find(std::begin(kCommentedChannels), std::end(kCommentedChannels), tv->CurrentAnimation) !=
        std::end(kCommentedChannels))
      return true;
  }
  return false;
}

// The next line of a reaction list, while fewer than the list's length have been played.
bool next_of(std::vector<int>& list, int& num, int& line) {
  if (num >= static_cast<int>(list.size())) return false;
  line = list[static_cast<size_t>(num)];
  ++num;
  return true;
}

}  // namespace

const QuillonLines& quillon_lines() {
  static const QuillonLines lines = [] {
    QuillonLines l;
    l.idle = sounds_of("Idle");
    l.fail = sounds_of("MinigameFail");
    l.item = sounds_of("Item");
    l.tokens = sounds_of("Tokens");
    l.tv = sounds_of("TV");
    std::vector<int> mute = sounds_of("PhoneMute");
    l.phone_mute = mute.empty() ? -1 : mute.front();
    return l;
  }();
  return lines;
}

void oQuillon::reset() {
  depth = -1;
  const QuillonLines& l = quillon_lines();
  // These are copies, so the shuffle below leaves the shared lists from quillon_lines() in table
  // order.
  QuoteLibrary = l.idle;
  QuoteLibrary_MinigameFail = l.fail;
  QuoteLibrary_Item = l.item;
  QuoteLibrary_Tokens = l.tokens;
  for (std::vector<int>* list :
       {&QuoteLibrary, &QuoteLibrary_MinigameFail, &QuoteLibrary_Item, &QuoteLibrary_Tokens})
    rt::shuffle(*list);
  Randomizer = rt::random_range(0.75, 1.25);
}

void oQuillon::set_soundclip(int sound) {
  SubtitleTrack track = subtitle(sound);
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  CurrentSound = sound;
  // CurrentLine is the handle of the playing sound, which tick polls for the end of the line;
  // CurrentSound above is the sound asset itself.
  CurrentLine = sound >= 0 ? own_sound(reverb_sound(sound, 0, 0, false, 3, 1, 0.05)) : -1;
  SubtitleEntry = 0;
  PositionTarget = 1;
  BounceSpeed = 2;
  BlinkFrames = 5;
}

void oQuillon::tick() {
  if (AI <= 0) return;
  const double wait = quip_wait();
  // Cuts the starting 999 down to a real wait on the first tick, and shortens a running silence
  // when the wait shrinks.
  TimeToNextQuip = std::min(TimeToNextQuip, wait);
  pose_ = pose();
  if (BlinkFrames > 0) BlinkFrames -= 1;
  // A blink now and then while it is neither blinking nor talking.
  if (BlinkFrames <= 0 && PositionTarget != 1 && rt::irandom(100) == 0) {
    BlinkFrames = 10;
    BounceSpeed = 0.25;
  }
  Position += PositionSpeed;
  // The speed moves a fifth of the way towards 0.8 times the remaining distance. From rest at 0
  // with target 1 it becomes 0.16, and Position moves by that on the next tick.
  PositionSpeed += ((PositionTarget - Position) * 0.8 - PositionSpeed) / 5;
  BounceOffset += BounceSpeed;
  // The same spring with its rest at 0. BounceOffset starts at 128, so the figure first appears
  // 128 pixels low and springs up into place.
  BounceSpeed += (-BounceOffset * 0.8 - BounceSpeed) / 5;
  Frame += 1;
  if (CurrentLine < 0) {
    if (TimeToNextQuip > 0) react(wait);
  } else if (!rt::audio_is_playing(CurrentLine)) {
    end_line(wait);
  }
  const bool near = mouse_in_zone(kDuckX, kDuckY, kDuckSize, kDuckSize);
  // Closes a fifth of the gap each frame: 0, 20, 36 and so on towards 100, and back the same way
  // once the pointer leaves.
  YOffset += ((near ? kDuckDepth : 0) - YOffset) / 5;
}

void oQuillon::react(double wait) {
  TimeToNextQuip -= 1.0 / 60;
  if (TimeToNextQuip <= 0) {
    if (QuoteLibrary.empty()) return;
    // The modulo starts the shuffled list over once it has run through: with 5 lines, QuoteNum 5
    // plays the first again.
    set_soundclip(QuoteLibrary[static_cast<size_t>(QuoteNum % static_cast<int>(QuoteLibrary.size()))]);
    QuoteNum += 1;
    return;
  }
  int line = -1;
  // Each reaction waits until enough silence has passed. With a wait of 20 seconds, games and
  // purchases count once fewer than 10 are left, tokens fewer than 2, a TV switch or muted call
  // fewer than 18.
  if (TimeToNextQuip < 0.5 * wait && (playing(sfxBitExplosion) || playing(sfxBitFail)) &&
      next_of(QuoteLibrary_MinigameFail, QuoteNum_MinigameFail, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.5 * wait && playing(sfxRegister) &&
             next_of(QuoteLibrary_Item, QuoteNum_Item, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.1 * wait && playing(sfxBitCollect) &&
             next_of(QuoteLibrary_Tokens, QuoteNum_Tokens, line)) {
    set_soundclip(line);
  } else if (TimeToNextQuip < 0.9 * wait && channel_just_switched() && !quillon_lines().tv.empty()) {
    const std::vector<int>& tv = quillon_lines().tv;
    // TV lines are drawn at random and not used up, so they can repeat.
    set_soundclip(tv[static_cast<size_t>(rt::irandom(static_cast<long long>(tv.size()) - 1))]);
  } else if (TimeToNextQuip < 0.9 * wait && CallMuted) {
    set_soundclip(quillon_lines().phone_mute);
    // Cleared once its line is started, so that one mute is not commented on twice.
    CallMuted = false;
  }
}

void oQuillon::end_line(double wait) {
  // This wait still uses the old Randomizer. The cap in tick then applies the new one, so the
  // shorter of the two wins: 24 seconds followed by a new wait of 16 becomes 16, while 16 followed
  // by 24 stays 16.
  TimeToNextQuip = wait;
  CurrentLine = -1;
  Randomizer = rt::random_range(0.75, 1.25);
  PositionTarget = 0;
  BounceSpeed = 2;
  BlinkFrames = 5;
}

std::string oQuillon::shown_subtitle() const {
  if (CurrentLine < 0 || !subtitles_enabled()) return "";
  return subtitle_piece(SubtitleList, SubtitleEntry);
}

oQuillon::Pose oQuillon::pose() const {
  Pose p;
  const double f = Frame;
  p.body_x = 642;
  p.body_y = 360 + 2 * rt::dsin(f + 30) + BounceOffset + YOffset;
  // Position blends two poses: at 0 the neck sways 5 degrees around 8, at 1 it sways 3 around 0.
  // Frame serves as an angle in degrees, so one sway takes 360 frames.
  p.neck_angle = (1 - Position) * (5 * rt::dsin(f) + 8) + Position * 3 * rt::dsin(f) + BounceOffset;
  p.head_angle = (1 - Position) * 2 * rt::dsin(f - 30) + Position * 15;
  p.squash = 1 + BounceOffset / 20;
  // Blinking wins over talking, so the first frames of a line show the blink.
  p.head_frame = BlinkFrames > 0 ? 1 : PositionTarget == 1 ? 2 : 0;
  return p;
}

void oQuillon::post_draw_art() {
  if (AI <= 0) return;
  set_target_to_ui();
  const Pose& p = pose_;
  rt::draw_sprite(sQuillon_Body, 0, p.body_x, p.body_y);
  const double nx = p.body_x - 22, ny = p.body_y - 12;
  rt::draw_sprite_ext(sQuillon_Neck, 0, nx, ny, 1, 1, p.neck_angle, rt::c_white, 1);
  // The head hangs on a point of the neck picture at (-46, -53) from its pivot; turning that
  // offset by the neck's angle keeps the two joined.
  const double hx = nx + rot_x(-46, -53, p.neck_angle), hy = ny + rot_y(-46, -53, p.neck_angle);
  // Width 1 / squash against height squash keeps the head's area the same as it stretches.
  rt::draw_sprite_ext(sQuillon_Head, p.head_frame, hx, hy, 1 / p.squash, p.squash, p.head_angle, rt::c_white,
                      1);
  std::string piece =
      follow_subtitle(SubtitleList, SubtitleTimingList, SubtitleEntry, CurrentLine, subtitles_enabled());
  if (!piece.empty()) draw_quillon_subtitle(piece);
  rt::surface_reset_target();
}

const std::vector<std::pair<int, int>>& quillon_outline_offsets() {
  return subtitle_outline_offsets(SubtitleOutline::kThick);
}

void draw_quillon_subtitle(const std::string& piece) {
  draw_outlined_subtitle(labelled_subtitle("QUILLON: ", piece), SubtitleOutline::kThick, kQuillonSubtitleX,
                         kQuillonSubtitleY, rt::fa_middle, kQuillonSubtitleWrap, kQuillonSubtitleLine);
}

void load_quillon_lines() {
  line_table();
}

void register_quillon() {
  rt::register_type<oQuillon>();
}

}  // namespace game
