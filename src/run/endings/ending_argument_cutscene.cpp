// The argument's pan, its curtain, its second picture and the gains it holds every frame.
#include "run/endings/ending_argument_cutscene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "run/endings/art/ultimate_ending_art.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"

namespace game {

namespace {

const rt::SoundRef voc_tsBrevin{"voc_tsBrevin"};
const rt::SoundRef voc_tsMarrit{"voc_tsMarrit"};
const rt::SoundRef voc_tsTheBoss{"voc_tsTheBoss"};
const rt::SoundRef voc_tsDefault{"voc_tsDefault"};
const rt::SoundRef sfxCityAmbience{"sfxCityAmbience"};
const rt::SoundRef sfxDSAmbience{"sfxDSAmbience"};
const rt::SoundRef sfxMusicBoxStinger{"sfxMusicBoxStinger"};

constexpr const char* kScene = "EndingArgument";
constexpr int kUltimateRoute = 4;
constexpr double kFadeDepth = 2, kFadeSeconds = -6;
constexpr double kAmbiencePriority = 5, kStingerPriority = 30, kStingerTimer = 60;
// Before the pan the voices rise from silence at Timer -60 to 0.1 at Timer 0; the pan takes them to 1.
constexpr double kQuietVoices = 0.1, kSilentTimer = -60, kRiseLength = 600;

// The first picture's six layers: x, and y from the upper view (a) to the lower one (b).
constexpr double kLayersX = -160;
constexpr std::array<std::pair<double, double>, 6> kLayers = {
    {{0, -244}, {0, -366}, {32, -488}, {64, -488}, {128, -488}, {256, -488}}};
// The speakers: x, and y from the upper view to the lower one (their feet under the box's black band).
constexpr double kLeftX = 200, kLeftFrom = 1536, kLeftTo = 254;
constexpr double kRightX = 440, kRightFrom = 1620, kRightTo = 232;
constexpr double kSquishDrop = 4;
// The stiffness pulls a speaker's squish back to 1, and the damping sets how quickly its speed
// follows that pull.
constexpr double kSpringStiffness = 0.3, kSpringDamping = 0.35;
constexpr double kBandTop = 232;  // the black band under the dialogue text
// The second picture: the sky, three of the layers mirrored, and four more from the extras.
constexpr int kSky = 0x3EBBFF;
constexpr double kMirroredX = 800;
// Each pair is a frame of sEndingArgumentBG and its y at PanPercent 1; at 0 these layers sit at y
// 0.
constexpr std::array<std::pair<int, double>, 3> kMirrored = {{{1, -160}, {3, -280}, {4, -340}}};
struct Extra {
  int frame;
  double x, y_at_0, y_at_1;  // y with the view up (PanPercent 0) and down (1)
};
constexpr std::array<Extra, 4> kExtras = {
    {{0, 0, 0, 768}, {1, 0, 0, 1080}, {2, -32, -896, 0}, {3, -32, -768, 0}}};
// The curtain sweeps its left edge from -1000 to 1000.
constexpr double kCurtainFrom = -1000, kCurtainTo = 1000, kCurtainY = 180;

// The gains of the six sounds the host keeps: the blips as the voices' mix, the ambiences under them.
constexpr double kBrevinShare = 0.64, kMarritShare = 0.5, kCityShare = 0.5;

// Half a cosine wave, so motion starts and stops gently: 0 degrees gives 0, 90 gives 0.5 and 180
// gives 1. Beyond 180 the result would fall again.
double eased(double degrees) {
  return 1 - (1 + rt::dcos(degrees)) / 2;
}

// The pose counters grow without limit, so they are wrapped here: picture 5 of a four-frame sprite
// shows frame 1. A sprite without frames yields 0 instead of a modulo by zero.
int wrapped(int picture, int sprite) {
  const int n = rt::sprite_get_number(sprite);
  return n > 0 ? static_cast<int>(rt::imod_floor(picture, n)) : 0;
}

// Puts alpha back to 1 and the colour back to white, so that later drawing is not tinted or faded
// by this rectangle.
void fill(double x1, double y1, double x2, double y2, int colour, double alpha = 1) {
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(alpha);
  rt::draw_rectangle(x1, y1, x2, y2, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace

// The impulse replaces the current speed instead of adding to it, so quick repeated switches do
// not pile up.
void oEndingArgumentCutscene::brevin_switch(double impulse) {
  TavikSprite += 1;
  TavikSquishSpeed = impulse;
}

// The raw count matters beyond the pose: set_gains compares it with 2 before any wrapping.
void oEndingArgumentCutscene::marrit_switch(double impulse) {
  MarrSprite += 1;
  MarrSquishSpeed = impulse;
}

void oEndingArgumentCutscene::on_create() {
  rt::World::get().app_surface_auto_draw = true;
  rt::texturegroup_load(kUltimateEndingGroup);
  auto* fade = rt::instance_create_depth<oFadeMachine>(0, 0, kFadeDepth);
  fade->FadeSeconds = kFadeSeconds;
  fade->FadeBox = true;
  fade->Alpha = 1;
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth - 1);
  game_text_midnight(*box, kScene);
  VoiceVolume = 0;
  // Silenced before the two ambience loops start below, so neither is heard at full gain before
  // the first set_gains.
  for (int s : {int(voc_tsBrevin), int(voc_tsMarrit), int(voc_tsTheBoss), int(voc_tsDefault),
                int(sfxCityAmbience), int(sfxDSAmbience)})
    rt::audio_sound_gain(s, 0, 0);
  rt::audio_play_sound(sfxCityAmbience, kAmbiencePriority, true);
  rt::audio_play_sound(sfxDSAmbience, kAmbiencePriority, true);
  // Must be set before the scene leaves for room Credits, whose camera takes its UltimateMode from
  // the route at creation.
  global::Route = kUltimateRoute;
}

void oEndingArgumentCutscene::draw_first_picture() {
  shown_.first = true;
  for (size_t i = 0; i < kLayers.size(); ++i) {
    // Linear between the two views: layer 2 is at y 32 for PanPercent 0, at -228 for 0.5 and at
    // -488 for 1.
    const auto [a, b] = kLayers[i];
    rt::draw_sprite(sEndingArgumentBG, static_cast<double>(i), kLayersX, a + (b - a) * PanPercent);
  }
  shown_.left_frame = wrapped(TavikSprite, sEndingArgument_Brevin);
  shown_.right_frame = wrapped(MarrSprite, sEndingArgument_Marrit);
  // Width scales by the inverse of height, so the figure keeps its area: a squish of 0.8 draws it
  // 1.25 times as wide. The squish must therefore never reach 0.
  rt::draw_sprite_ext(sEndingArgument_Brevin, shown_.left_frame, kLeftX,
                      kLeftFrom + (kLeftTo - kLeftFrom) * PanPercent + (1 - TavikSquish) * kSquishDrop,
                      1 / TavikSquish, TavikSquish, 0, rt::c_white, 1);
  rt::draw_sprite_ext(sEndingArgument_Marrit, shown_.right_frame, kRightX,
                      kRightFrom + (kRightTo - kRightFrom) * PanPercent + (1 - MarrSquish) * kSquishDrop,
                      1 / MarrSquish, MarrSquish, 0, rt::c_white, 1);
  // Drawn after the speakers because it has to cover their feet.
  fill(0, kBandTop, rt::kGuiWidth, rt::kGuiHeight, rt::c_black);
}

void oEndingArgumentCutscene::draw_second_picture() {
  shown_.second = true;
  fill(0, 0, rt::kGuiWidth, rt::kGuiHeight, rt::hex_colour(kSky));
  for (const auto& [frame, y] : kMirrored)
    rt::draw_sprite_ext(sEndingArgumentBG, frame, kMirroredX, y * PanPercent, -1, 1, 0, rt::c_white, 1);
  for (const Extra& e : kExtras)
    rt::draw_sprite(sEndingArgumentExtras, e.frame, e.x, e.y_at_0 + (e.y_at_1 - e.y_at_0) * PanPercent);
  // Timer runs backwards during the transition, so this begins only once the reverse pan is over
  // and the voices have sunk to silence.
  if (Timer < kSilentTimer) Fadeout += 1 / kFadeFrames;
  // Fadeout runs on past 1, which keeps the screen black for a while before the room changes;
  // on_draw caps the opacity at 1.
  if (Fadeout > 1 + kCreditsDelay / kFadeFrames) rt::room_goto("Credits");
  // Timer moves in steps of 0.5, which a double holds exactly, so the equality can be met, and the
  // backward run passes the value just once.
  if (Timer == kStingerTimer) rt::audio_play_sound(sfxMusicBoxStinger, kStingerPriority, false);
}

void oEndingArgumentCutscene::draw_curtain() {
  TransitionPercent = eased(TransitionTimer);
  // At half way o is 0 and the black rectangle spans exactly the screen, which is the moment
  // on_draw waits for to swap the pictures.
  const double o = kCurtainFrom + (kCurtainTo - kCurtainFrom) * TransitionPercent;
  shown_.curtain = o;
  rt::draw_sprite(sEndingArgumentTransition, 0, o, kCurtainY);
  fill(o, 0, o + rt::kGuiWidth, rt::kGuiHeight, rt::c_black);
  // The same edge turned round on both axes closes the curtain's trailing side.
  rt::draw_sprite_ext(sEndingArgumentTransition, 0, o + rt::kGuiWidth, kCurtainY, -1, -1, 0, rt::c_white, 1);
}

void oEndingArgumentCutscene::set_gains() const {
  // VoiceVolume drops below 0 when Timer is under -60; the clamp also keeps the even power below
  // from turning a negative volume into sound.
  const double v = std::max(VoiceVolume, 0.0);
  rt::audio_sound_gain(voc_tsBrevin, v * kBrevinShare, 0);
  rt::audio_sound_gain(voc_tsMarrit, v * kMarritShare, 0);
  rt::audio_sound_gain(voc_tsTheBoss, v, 0);
  rt::audio_sound_gain(voc_tsDefault, v, 0);
  rt::audio_sound_gain(sfxCityAmbience, v * kCityShare, 0);
  // The fourth power holds this ambience back until the voices are nearly up: at v 0.5 it is
  // 0.0625, halved to 0.03125 until the rabbit's second switch.
  rt::audio_sound_gain(sfxDSAmbience, std::pow(v, 4) * (MarrSprite < 2 ? 0.5 : 1), 0);
}

void oEndingArgumentCutscene::on_draw() {
  // Cleared each frame so that it records only what this frame draws.
  shown_ = Shown{};
  // From kTurnedTimer on neither branch runs, so the pan and the volume hold their last values.
  // The branches meet at Timer 0, where both give a volume of 0.1.
  if (Timer >= 0 && Timer < kTurnedTimer) {
    PanPercent = eased(Timer);
    VoiceVolume = kQuietVoices + (1 - kQuietVoices) * PanPercent;
  } else if (Timer < 0) {
    VoiceVolume = (-kSilentTimer + Timer) / kRiseLength;
  }
  if (Timer > kStartTimer) draw_first_picture();
  // The curtain's course of the previous frame: the pictures swap once it covers the screen.
  if (Transitioning && TransitionPercent > 0.5) draw_second_picture();
  // Comes after the picture choice, so that test sees the previous percentage, and after both
  // pictures, so the curtain lies over them.
  draw_curtain();
  if (Transitioning && TransitionTimer < kTurnedTimer) TransitionTimer += kCurtainStep;
  // Counting down replays the pan and the voices' rise in reverse on the same curves. At half a
  // unit a frame, 60 units take 120 frames.
  Timer += Transitioning ? -0.5 : 0.5;
  // One spring step for each speaker. From rest, an impulse of 0.1 lifts the squish to 1.1, and
  // the speed becomes 0.1 + 0.35 * (-0.1 * 0.3 - 0.1) = 0.0545.
  for (auto [squish, speed] :
       {std::pair{&TavikSquish, &TavikSquishSpeed}, std::pair{&MarrSquish, &MarrSquishSpeed}}) {
    *squish += *speed;
    *speed += kSpringDamping * ((1 - *squish) * kSpringStiffness - *speed);
  }
  if (Fadeout > 0) fill(0, 0, rt::kGuiWidth, rt::kGuiHeight, rt::c_black, std::min(Fadeout, 1.0));
  set_gains();
  // Read after the drawing, so a new pose first shows in the next frame.
  if (input_check_pressed(slot::Left)) brevin_switch();
  if (input_check_pressed(slot::Right)) marrit_switch();
}

void oEndingArgumentCutscene::on_clean_up() {
  // The gains belong to the sounds and not to this instance, so they would otherwise stay lowered
  // after the scene has gone.
  for (int s : {int(voc_tsBrevin), int(voc_tsMarrit), int(voc_tsTheBoss), int(voc_tsDefault),
                int(sfxCityAmbience), int(sfxDSAmbience)})
    rt::audio_sound_gain(s, 1, 0);
}

void register_ending_argument_cutscene() {
  rt::register_type<oEndingArgumentCutscene>();
}

}  // namespace game
