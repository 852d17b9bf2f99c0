// The good ending's handheld party: its timeline, figures, conversation box and palette fade.
#include "run/endings/nightmare_endscene.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/palettes.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "run/endings/art/ending_art.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sMTD_Kid{"sMTD_Kid"};
const rt::SpriteRef sMTD_Balloon{"sMTD_Balloon"};
const rt::SpriteRef sMTD_Wall{"sMTD_Wall"};
const rt::SpriteRef sNightmareGameBorder{"sNightmareGameBorder"};
const rt::ShaderRef shRecolor{"shRecolor"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxBitKnockout{"sfxBitKnockout"};
const rt::SoundRef sfxBitThud{"sfxBitThud"};
const rt::SoundRef sfxBitJump{"sfxBitJump"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef mus_BossNightmare_Ending{"mus_BossNightmare_Ending"};

constexpr double kStep = 1.0 / 60;
constexpr int kKids = 4;
constexpr int kFloorTile = 21;            // the floor's picture in the platformer's wall sheet
constexpr int kSmallKidFrame = 8;         // the small kid's first picture in the kids' sheet
constexpr int kGhostFrame = 15;           // the first ghost's picture
constexpr double kSmallKidX = 128;
constexpr double kWalkSpeed = 0.5;
constexpr double kGravity = 0.25, kGhostGravity = 0.01;
constexpr double kCakeLanding = 64, kCakeLift = 0.2, kCakeTravel = 1.8;
constexpr int kTalkTop = 96;  // the box covers the picture's top 96 rows
constexpr double kLineSpacing = 12, kLineWidth = 144;

// The frame count of a scene second: the clock moves in whole frames, so an event's second is one frame.
long ticks(double seconds) {
  // Rounding to whole frames absorbs the error that builds up from adding 1/60 again and again, so
  // events can be compared for equality: 6.5 becomes 390.
  return std::lround(seconds * 60);
}

void play(int sound, double gain = 1, double pitch = 1) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false, gain, 0, pitch);
}

struct Talk {
  std::vector<std::string> lines;
  std::vector<std::string> guard_lines;  // by built-in guard; "" keeps the list's own first line
  std::string addon_line;
};

const tables::Registry<Talk>& talks() {
  static const tables::Registry<Talk> rows =
      tables::load_keyed<Talk>("src/run/endings/data/ending_talks.json", [](tables::Row& row) {
        Talk t;
        t.lines = row.texts("lines");
        if (row.has("guard_lines")) t.guard_lines = row.texts("guard_lines");
        if (row.has("addon_line")) t.addon_line = row.text("addon_line");
        // The tag is checked at load because typing starts with three characters shown and
        // converse() reads the first letter to choose the blip's pitch.
        for (const std::string& l : t.lines)
          if (l.size() < 4 || l[2] != ':' || l[3] != ' ') row.problem("lines", "a line starts with \"XX: \"");
        return t;
      });
  return rows;
}

// An unknown key gives an empty list. start_talk() then leaves talking() false, and the scene goes
// on without a pause.
std::vector<std::string> talk_lines(const char* key) {
  const Talk* t = talks().find(key);
  return t ? t->lines : std::vector<std::string>{};
}

// The first `count` characters of a line (the handheld face is one byte a glyph).
std::string typed_part(const std::string& line, double count) {
  // A count below zero shows nothing and one past the end shows the whole line; 3.5 shows three
  // characters.
  return line.substr(0, std::min(line.size(), static_cast<size_t>(std::max(0.0, std::floor(count)))));
}

bool odd(double v) {
  return static_cast<long>(std::floor(v)) % 2 != 0;
}

// One step toward a target x; true while it moves.
bool walk_toward(double& x, double target) {
  if (x == target) return false;
  // The clamp lands exactly on the target, which the equality tests here and in walk() rely on.
  // The arriving step still returns true; the next call returns false.
  x = x < target ? std::min(x + kWalkSpeed, target) : std::max(x - kWalkSpeed, target);
  return true;
}

// A fall toward a rest height: landing when the next height would reach it, then the speed grows.
void fall_to(double& height, double& speed, double rest, double gravity) {
  // Heights are y values, so a negative speed rises. A jump of -2 climbs 2 + 1.75 + ... + 0.25 = 9
  // pixels and lands on the 17th frame. At rest the speed regrows by one step of gravity and is
  // zeroed again on the next call.
  if (height + speed >= rest) {
    height = rest;
    speed = 0;
  } else {
    height += speed;
  }
  speed += gravity;
}

}  // namespace

std::vector<std::string> nightmare_ending_first_talk() {
  return talk_lines("first");
}

std::vector<std::string> nightmare_ending_second_talk() {
  std::vector<std::string> lines = talk_lines("second");
  const Talk* t = talks().find("second");
  if (lines.empty() || !t) return lines;
  const int guard = global::Guard;
  const int built_in = static_cast<int>(built_in_guard_names().size());
  // Guard numbers from the built-in count upward are addon guards. They share one line, in which
  // the first {nickname} is replaced; an empty line keeps the list's own opening.
  if (guard >= built_in) {
    std::string line = t->addon_line;
    const std::string mark = "{nickname}";
    if (size_t at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), guard_nickname());
    if (!line.empty()) lines[0] = line;
  } else if (guard >= 0 && guard < static_cast<int>(t->guard_lines.size()) &&
             !t->guard_lines[static_cast<size_t>(guard)].empty()) {
    lines[0] = t->guard_lines[static_cast<size_t>(guard)];
  }
  return lines;
}

int oNightmareEndscene::col(int i) const {
  if (Pal.empty()) return 0;
  const int last = static_cast<int>(Pal.size()) - 1;
  // Rounding makes the fade move in whole shades, at FadeVal 0.5, 1.5 and 2.5. With FadeVal 1.5,
  // col(0) is Pal[2] and col(3) stays Pal[3].
  return Pal[static_cast<size_t>(std::clamp(i + static_cast<int>(std::lround(FadeVal)), 0, last))];
}

bool oNightmareEndscene::ghosts() const {
  const long t = ticks(Timer);
  if (t < ticks(13)) return false;
  if (t > ticks(14)) return true;
  // During this second the answer swaps about every four frames: Timer 13 gives 195, odd, so the
  // kids show; 13.1 gives 196, so the ghosts show. Drawing and gravity both ask here and switch
  // together.
  return !odd(Timer * 15);
}

void oNightmareEndscene::on_create() {
  Pal.assign(kBaseColours.begin(), kBaseColours.end());
  // A fresh handheld picture is made on the first frame.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
  GuardSprite = import_guard_sprites("Minigame");
  rt::World::get().app_surface_auto_draw = true;
}

void oNightmareEndscene::on_clean_up() {
  if (GuardSprite >= 0) rt::sprite_delete(GuardSprite);
  GuardSprite = -1;
}

void oNightmareEndscene::jump_kids(double speed) {
  for (double& s : PeopleJumpSpeed) s = speed;
}

// Called from the timeline, which returns straight afterwards. Only converse() ends the talk, by
// clearing Dialogue.
void oNightmareEndscene::start_talk(const std::vector<std::string>& lines) {
  Dialogue = lines;
  TextNum = 0;
  TextType = 3;
  // The clock steps past the talk's second and waits there while the lines show.
  Timer += kStep;
}

void oNightmareEndscene::run_timeline() {
  const long t = ticks(Timer);
  // True on one tick only while the clock runs. When a talk holds the clock, the tick it waits on
  // is true every frame, so events placed there must bear repeating.
  auto at = [t](double second) { return t == ticks(second); };

  // Each kid has 96 pixels to cover at half a pixel a frame, so all four arrive after 192 frames,
  // at about 4.2 seconds, before the cake leaves at 4.5.
  if (at(1)) {
    const double targets[kKids] = {32, 48, 64, 80};
    for (int i = 0; i < kKids; ++i) BulliesTarget[static_cast<size_t>(i)] = targets[i];
    GuardTarget = 8;
  }
  // A footstep on the first frame of each quarter second while the second kid walks.
  if (BulliesWalking[1] && previous_frame_ >= 0 && std::floor(Frame * 4) != std::floor(previous_frame_ * 4))
    play(sfxBump, 0.5);

  if (at(4.5)) {
    cake_ = Cake::Flying;
    CakeSpeed = -3.5;
    jump_kids(-2);
    play(sfxBitKnockout);
  } else if (cake_ == Cake::Flying) {
    // The speed grows before the move, so the flight from 48 up and down to 64 takes 39 frames and
    // carries the cake 39 * 1.8 = 70.2 pixels.
    CakeSpeed += kCakeLift;
    CakeX += kCakeTravel;
    if (CakeHeight + CakeSpeed >= kCakeLanding) {
      CakeHeight = kCakeLanding;
      CakeSpeed = 0;
      cake_ = Cake::Landed;
      jump_kids(-2);
      GuardJumpSpeed = -2;
      CCJumpSpeed = -2;
      play(sfxBitThud);
    } else {
      CakeHeight += CakeSpeed;
    }
  }

  if (at(6.25)) music_ = play_music(mus_BossNightmare_Ending, 0.5);
  if (at(kFirstTalk)) {
    start_talk(nightmare_ending_first_talk());
    return;
  }
  // This is the tick on which the first talk waits, so the kids walk to their new places while the
  // lines show. Setting the same targets again every frame changes nothing.
  if (at(kFirstTalk + kStep)) {
    const double targets[kKids] = {96, 118, 134, 64};
    for (int i = 0; i < kKids; ++i) BulliesTarget[static_cast<size_t>(i)] = targets[i];
    turn_second_kid_ = true;
  }
  if (at(9)) {
    PeopleJumpSpeed[1] = PeopleJumpSpeed[2] = -3;
    // The small kid rises 42.75 pixels, from 112 to 69.25, which clears the new rest at 80 so that
    // it comes down onto it.
    CCJumpSpeed = -4.5;
    CCFloor = 80;
    play(sfxBitJump);
  }
  if (t >= ticks(10.5) && t < ticks(13)) {
    // Each of the first three kids hops once a second, a third of a second apart.
    const long beat = std::lround(Frame * 60) % 60;
    const long hops[3] = {10, 30, 50};
    for (int i = 0; i < 3; ++i)
      if (beat == hops[i]) PeopleJumpSpeed[static_cast<size_t>(i)] = -2;
  }
  if (at(kSecondTalk)) {
    BulliesTarget[3] = 24;
    BulliesSide[3] = 1;
    start_talk(nightmare_ending_second_talk());
    return;
  }
  // Everything the kids were doing is frozen where it stands. Taking the present heights as floors
  // holds a kid caught in mid-hop in the air instead of letting it drop.
  if (at(13)) {
    GuardTarget -= 4;
    BulliesTarget = BulliesX;
    PeopleFloor = PeopleHeight;
    std::fill(PeopleJumpSpeed.begin(), PeopleJumpSpeed.end(), 0.0);
  }
  // The lower floor frees the held ghosts, which now sink slowly to 115 under the weak ghost
  // gravity.
  if (at(15)) std::fill(PeopleFloor.begin(), PeopleFloor.end(), 115.0);
  if (t >= ticks(16)) {
    // The starting speed is set once; after that the rise gains 0.005 pixels a frame.
    if (at(16)) BalloonSpeed = 0.05;
    BalloonHeight -= BalloonSpeed;
    BalloonSpeed += 0.005;
  }
  // Four turns of the guard, one on the first frame of each half second from 20 to 22.
  if (t >= ticks(20) && t < ticks(22) && t % 30 == 0) {
    GuardSide = -GuardSide;
    play(sfxBitPlace, 0.25);
  }
  // The guard walks from 4 to -32, 36 pixels in 72 frames, and is off the left edge soon after
  // second 24.
  if (at(23)) {
    GuardSide = -1;
    GuardTarget = -32;
  }
  if (t >= ticks(24)) {
    // The cover is full after 300 frames, at second 29, and the palette after 240, at second 28,
    // leaving about three seconds of black before the room changes.
    Darkness = std::min(1.0, Darkness + 1.0 / 300);
    FadeVal = std::min(3.0, FadeVal + 1.0 / 80);
  }
  // The five-second fade ends at second 30, so the stop at the end cuts a silent song.
  if (at(25) && music_ >= 0) rt::audio_sound_gain(music_, 0, 5000);
  if (t >= ticks(kEndSecond)) {
    global::BossPhase = 0;
    if (music_ >= 0) rt::audio_stop_sound(music_);
    music_ = -1;
    rt::room_goto("Credits");
  }
}

void oNightmareEndscene::walk() {
  // The walking flags set here choose this frame's pictures in draw_figures() and the footsteps in
  // the next frame's timeline.
  GuardWalking = walk_toward(GuardX, GuardTarget);
  for (int i = 0; i < kKids; ++i) {
    const size_t k = static_cast<size_t>(i);
    BulliesWalking[k] = walk_toward(BulliesX[k], BulliesTarget[k]);
  }
  // The kid at index 2 keeps its side for the whole walk from 64 to 118, 108 frames, and turns
  // only on arrival. Clearing the flag ends the check.
  if (turn_second_kid_ && BulliesX[2] == BulliesTarget[2]) {
    BulliesSide[2] = 1;
    turn_second_kid_ = false;
  }
}

void oNightmareEndscene::fall() {
  // Only the four kids feel the ghost gravity; the guard and the small kid keep the normal one.
  const double g = ghosts() ? kGhostGravity : kGravity;
  for (size_t k = 0; k < static_cast<size_t>(kKids); ++k)
    fall_to(PeopleHeight[k], PeopleJumpSpeed[k], PeopleFloor[k], g);
  fall_to(GuardHeight, GuardJumpSpeed, FloorHeight, kGravity);
  // The small kid lands only on the way down, so that it can jump up onto a higher rest.
  if (CCJumpSpeed > 0 && CCHeight + CCJumpSpeed >= CCFloor) {
    CCHeight = CCFloor;
    CCJumpSpeed = 0;
  } else {
    CCHeight += CCJumpSpeed;
  }
  CCJumpSpeed += kGravity;
}

void oNightmareEndscene::draw_backdrop() const {
  rt::draw_clear_alpha(base_shade::kLightest, 1);
  // The balloons, their two pictures swapping every half second in opposite phase.
  const int swing = odd(Frame * 2) ? 1 : 0;
  rt::draw_sprite(sMTD_Balloon, swing, 32, 128 + BalloonHeight);
  rt::draw_sprite(sMTD_Balloon, 1 - swing, 128, 128 + BalloonHeight);
  // Until it lands, the cake is placed relative to the first kid. That kid stands at 32 during the
  // flight, so switching to a fixed 32 + CakeX, about 102, causes no jump, and the kid's later
  // walk to 96 does not drag the cake along.
  if (cake_ == Cake::Landed)
    rt::draw_sprite(sMTD_BigCake, 0, 32 + CakeX, kCakeLanding);
  else
    rt::draw_sprite(sMTD_BigCake, 0, BulliesX[0] + CakeX, CakeHeight);
}

void oNightmareEndscene::draw_figures() const {
  const bool ghost = ghosts();
  const bool step = odd(Frame * 8);
  for (int i = 0; i < kKids; ++i) {
    const size_t k = static_cast<size_t>(i);
    // A side of -1 mirrors the picture about its x, so it is moved 16 pixels right to cover the
    // same place.
    const double x = BulliesX[k] + (BulliesSide[k] == -1 ? 16 : 0);
    if (ghost) {
      rt::draw_sprite_ext(sMTD_Kid, kGhostFrame + i, x, PeopleHeight[k] - 3, BulliesSide[k], 1, 0, rt::c_white, 1);
      continue;
    }
    // Any height other than the rest counts as airborne and shows the second picture, whether or
    // not the kid walks.
    const bool in_air = PeopleHeight[k] != PeopleFloor[k];
    // Each kid has two pictures in a row: kid 3 uses 6 and 7, just before the small kid's first at
    // 8.
    const int frame = 2 * i + ((in_air || (BulliesWalking[k] && step)) ? 1 : 0);
    rt::draw_sprite_ext(sMTD_Kid, frame, x, PeopleHeight[k], BulliesSide[k], 1, 0, rt::c_white, 1);
  }
  if (GuardSprite >= 0) {
    // Only the first two of a guard's four pictures are used here: guard 2 shows 8, or 9 on a
    // walking step.
    const int frame = 4 * global::Guard + ((GuardWalking && step) ? 1 : 0);
    rt::draw_sprite_ext(GuardSprite, frame, GuardX + 8, GuardHeight + 8, GuardSide, 1, 0, rt::c_white, 1);
  }
  // The small kid has no ghost picture, so it blinks out in the flicker and stays away after
  // second 14.
  if (!ghost) {
    const long t = ticks(Timer);
    const int swap = odd(Frame * 2) ? 1 : 0;
    // The tests run from the latest stage to the earliest, since the cake stays landed through the
    // later ones. The offsets 0 to 6 give pictures 8 to 14, ending just before the ghosts at 15.
    int c = swap;
    if (t >= ticks(10.5))
      c = 5 + swap;
    else if (t >= ticks(9))
      c = 4;
    else if (cake_ == Cake::Landed)
      c = 2;
    rt::draw_sprite(sMTD_Kid, kSmallKidFrame + c, kSmallKidX, CCHeight);
  }
  // Ten tiles span the 160 pixels. They are drawn last, so they cover whatever reaches below y
  // 128, such as the balloons before they rise.
  for (int x = 0; x < kScreenWidth; x += 16) rt::draw_sprite(sMTD_Wall, kFloorTile, x, 128);
}

void oNightmareEndscene::converse() {
  // Apart from the extra step in start_talk(), this is the only place where the scene clock
  // advances.
  if (!talking()) {
    Timer += kStep;
    return;
  }
  if (TextNum >= static_cast<int>(Dialogue.size())) {
    Dialogue.clear();
    return;
  }
  const std::string& line = Dialogue[static_cast<size_t>(TextNum)];
  const double length = static_cast<double>(line.size());
  rt::draw_set_colour(base_shade::kDarkest);
  rt::draw_rectangle(0, 0, kScreenWidth - 1, kTalkTop - 1, false);
  // The face's glyphs painted in the lightest colour.
  rt::draw_set_font(global::FontGameboy);
  rt::shader_set(shFlash);
  rt::draw_set_colour(base_shade::kLightest);
  rt::draw_text_ext(8, 8, typed_part(line, TextType), kLineSpacing, kLineWidth);
  rt::shader_reset();
  rt::draw_set_colour(rt::c_white);

  // The first press completes the line and the next one moves on. Both return early, so no typing
  // step or blip follows in the same frame.
  if (input_check_pressed(slot::Confirm)) {
    if (TextType < length) {
      TextType = length;
    } else {
      ++TextNum;
      TextType = 3;
      play(sfxBitCrunch);
      // The reference to the line points into Dialogue, so it must not be read after this clear.
      if (TextNum >= static_cast<int>(Dialogue.size())) Dialogue.clear();
    }
    return;
  }
  if (TextType < length) {
    // Half a character a frame types 30 characters a second. The blip sounds on the half steps,
    // 3.5, 4.5 and so on, so once a character rather than every frame.
    TextType = std::min(length, TextType + 0.5);
    if (TextType < length && TextType - std::floor(TextType) == 0.5) {
      // Lines whose tag starts with C blip between 1.8 and 2.2, all others between 0.8 and 1.2.
      const double pitch = rt::random_range(0.8, 1.2) + (line[0] == 'C' ? 1 : 0);
      play(sfxBump, 0.5, pitch);
    }
  }
}

void oNightmareEndscene::on_pre_draw() {
  if (!rt::surface_exists(global::MinigameSurface))
    global::MinigameSurface = rt::surface_create(kScreenWidth, kScreenHeight);
  // The flicker's blip, every fourth frame from 13 to 14.
  const long t = ticks(Timer);
  // The counter grows only inside this second, because the range is tested first. Its 61 frames
  // give a blip at 0, 4 and so on up to 60.
  if (t >= ticks(13) && t <= ticks(14) && flicker_frames_++ % 4 == 0) play(sfxBitPlace, 0.25);

  run_timeline();
  // Once the timeline has asked for the credits, nothing more is painted or moved in this room.
  if (rt::World::get().room_change_pending()) return;
  const bool drawing = rt::surface_set_target(global::MinigameSurface);
  if (drawing) draw_backdrop();
  // Walking comes before the figures so that they show this frame's steps. Movement and typing run
  // even when the picture cannot be targeted, so the scene cannot stall.
  walk();
  if (drawing) draw_figures();
  fall();
  converse();
  if (drawing) rt::surface_reset_target();
  // The old value is stored before the step, so the next timeline can tell whether a quarter
  // second was crossed.
  previous_frame_ = Frame;
  Frame += kStep;
}

void oNightmareEndscene::on_draw() {
  rt::shader_set(shRecolor);
  // The four original colours are matched and replaced by their faded ones, darkest first in both
  // groups. The border goes through the same swap and fades along with the picture.
  replace_color(Pal[3], Pal[2], Pal[1], Pal[0], col(3), col(2), col(1), col(0));
  rt::draw_sprite(sNightmareGameBorder, 0, 320, 360);
  if (rt::surface_exists(global::MinigameSurface))
    rt::draw_surface_ext(global::MinigameSurface, 160, 36, 2, 2, 0, rt::c_white, 1);
  rt::shader_reset();
  // The cover is drawn after the shader is reset, so its black is not recoloured. Alpha and colour
  // are shared drawing state and are put back for whatever draws next.
  if (Darkness > 0) {
    rt::draw_set_alpha(Darkness);
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
}

void register_nightmare_endscene() {
  // Reading the table here reports a faulty talk at registration instead of in the middle of the
  // ending.
  talks();
  rt::register_type<oNightmareEndscene>();
}

}  // namespace game
