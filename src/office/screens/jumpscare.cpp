// The deadly jumpscare, its transition to the game-over room, and the phantoms' scare.
#include "office/screens/jumpscare.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/guard_music.h"
#include "foundation/animatronic_ids.h"
#include "foundation/audio_groups.h"
#include "foundation/compositing.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace global {
// Plays the two kinds of scare on one shared motion, Lunge, whose position, scale and frame count
// are advanced in the step events and read when drawing. For the deadly one, oJumpscare starts the
// lunge and scream on its first step, the HUD paints it through draw_jumpscare_art, and its alarm
// leads either to oJumpscareTransition and room GameOver or, in the final boss stage, to a
// recorded score and a room of its own. The phantom scare instead freezes the controller, releases
// it, and fades a captured picture. The scoreboard defined here stays empty until
// add_to_scoreboard first fills it.
std::optional<std::vector<game::ScoreboardEntry>> GrumwaldScoreboard;
}

namespace game {

namespace {

const rt::SpriteRef sJumpscare{"sJumpscare"};
const rt::SpriteRef sJumpscare_Grumwald{"sJumpscare_Grumwald"};
const rt::SpriteRef sJumpscarePhantoms{"sJumpscarePhantoms"};
const rt::SoundRef sfxJumpscareHigh{"sfxJumpscareHigh"};
const rt::SoundRef sfxJumpscareNormal{"sfxJumpscareNormal"};
const rt::SoundRef sfxJumpscareLow{"sfxJumpscareLow"};
const rt::SoundRef sfxJumpscareLowest{"sfxJumpscareLowest"};
const rt::SoundRef sfxGrumwaldGrowl2{"sfxGrumwaldGrowl2"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};
const rt::SoundRef sfxVevozLose{"sfxVevozLose"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
const rt::ShaderRef shInverse{"shInverse"};

// A car horn, a foghorn, a burp, a buzzer, a yodel and the rest of the joke sounds.
const rt::SoundRef kFunny[] = {
    rt::SoundRef{"sfxJumpscare_Funny_1"},  rt::SoundRef{"sfxJumpscare_Funny_2"},
    rt::SoundRef{"sfxJumpscare_Funny_3"},  rt::SoundRef{"sfxJumpscare_Funny_4"},
    rt::SoundRef{"sfxJumpscare_Funny_5"},  rt::SoundRef{"sfxJumpscare_Funny_6"},
    rt::SoundRef{"sfxJumpscare_Funny_7"},  rt::SoundRef{"sfxJumpscare_Funny_8"},
    rt::SoundRef{"sfxJumpscare_Funny_9"},  rt::SoundRef{"sfxJumpscare_Funny_10"},
    rt::SoundRef{"sfxJumpscare_Funny_11"}, rt::SoundRef{"sfxJumpscare_Funny_12"},
    rt::SoundRef{"sfxJumpscare_Funny_13"}, rt::SoundRef{"sfxJumpscare_Funny_14"},
};

constexpr int kGrowl = 4;  // the final boss's scream, never swapped for a joke
constexpr int kFinalStageScore = 20;
constexpr double kScreamPriority = 99;
constexpr int kFunnyScreams = 3;  // the "Funny" choice of the scream setting

// The lose theme's default and the key under which an addon guard names its own.
constexpr const char* kLoseThemeKey = "theme_game_over";

// The colour is inverted before the vertex colour is applied, so a channel of 0.2 becomes 0.8 and
// the alpha passed to the draw call still fades the picture.
const char* kInverseFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  out_Colour = vec4(vec3(1.0) - texel.rgb, texel.a) * v_Colour;
}
)";

// Where an attacker's picture comes from (-1 below, 0 the middle, 1 above the screen) and its scream.
struct Origin {
  double vertical = -1;
  int scream = 1;
};
// Looks the attacker up row by row and takes the first match, so an ID should stand in one row
// only. An ID in no row gets the default, so a new attacker works without an entry.
Origin origin_of(int id) {
  struct Row {
    std::vector<int> ids;
    Origin origin;
  };
  // Built on the first call and kept, since the lists are constant.
  static const Row rows[] = {
      {{anim::ToyTobbin, anim::ToyZibbet, anim::ToyVimsy, anim::BB, anim::Dazuvodezo, anim::Mossby,
        anim::Carnivelle, anim::Pippit, anim::JollockVimsy},
       {-1, 0}},
      {{anim::Skrindle}, {1, 0}},
      {{anim::GoldenTobbin}, {0, 2}},
      {{anim::WitheredTobbin, anim::WitheredZibbet, anim::WitheredSkarvo, anim::Coilwick, anim::Grislow},
       {-1, 2}},
      {{anim::PLKMOIJNBU, anim::NightmareGrumwald, anim::Vespereen, anim::MoltenTobbin, anim::Gnarlfang},
       {-1, 3}},
      {{anim::PsychoFoeGrumwald}, {-1, kGrowl}},
  };
  for (const Row& r : rows)
    if (std::find(r.ids.begin(), r.ids.end(), id) != r.ids.end()) return r.origin;
  return Origin{};  // from below with the normal scream
}

// The group gain of the screams: the scream setting's volume times master and effects volume.
void set_scream_gain(double volume) {
  double master = setting(settings_page::kAudio, kMasterVolume);
  double effects = setting(settings_page::kAudio, kSfxVolume);
  rt::audio_group_set_gain(agScreams, volume * master * effects / 100, 0);
}

void play_scream(int index) {
  int mode = setting(settings_page::kAudio, kJumpscareScreams);
  // The growl skips this branch even in the joke mode. It then falls to the last case below and
  // plays at volume 1.
  if (mode == kFunnyScreams && index != kGrowl) {
    set_scream_gain(1);
    rt::audio_play_sound(rt::choose(funny_scream_sounds()), kScreamPriority, false);
    return;
  }
  // Off still plays the scream, only with a gain of 0.
  double volume = mode == 1 ? 0 : mode == 2 ? 0.25 : 1;  // Off, Quiet, else On
  set_scream_gain(volume);
  rt::audio_play_sound(scream_sound(index), kScreamPriority, false);
}

// The last stage's result: the best at this difficulty, this fight's result and the scoreboard.
void record_final_stage_death() {
  auto& row = global::BossHiScores;
  // Both indexes are checked before use, because the table may lack this boss or this difficulty.
  // In that case only the stored best is skipped; the fight's result and the scoreboard entry are
  // still written.
  if (boss_record::kFinalBoss < static_cast<int>(row.size()) && global::Difficulty >= 0 &&
      global::Difficulty < static_cast<int>(row[boss_record::kFinalBoss].size())) {
    double& best = row[boss_record::kFinalBoss][static_cast<size_t>(global::Difficulty)];
    // Only ever raises the stored value, so an earlier, higher score survives.
    best = std::max(best, static_cast<double>(kFinalStageScore));
  }
  global::ThisBossHiScore = kFinalStageScore;
  add_to_scoreboard(kFinalStageScore);
}

template <class T>
void register_lunge_fields(rt::TypeInfo& t) {
  t.field<T, double>("Frame", &T::Frame)
      .template field<T, double>("OriginX", &T::OriginX)
      .template field<T, double>("JumpX", &T::JumpX)
      .template field<T, double>("JumpY", &T::JumpY)
      .template field<T, double>("JumpAngle", &T::JumpAngle)
      .template field<T, double>("SizeBody", &T::SizeBody)
      .template field<T, double>("SizeHead", &T::SizeHead);
}

}  // namespace

// ---- the lunge ----

void Lunge::start_lunge(double horizontal, double vertical) {
  OriginX = horizontal;
  JumpX = 320 + 320 * horizontal;
  JumpY = 180 - 540 * vertical;
  JumpAngle = 15 * horizontal;
  SizeBody = 0.25;
  SizeHead = 0.01;
  Frame = 0;
}

void Lunge::move_lunge() {
  // Each step covers a fifth of the remaining way, so y goes from 720 to 612 and then 525.6.
  JumpX += (320 - JumpX) / 5;
  JumpY += (180 - JumpY) / 5;
  // The constant added each step shifts the resting size beyond the target by that constant times
  // the divisor: 0.005 x 10 makes 1.25 into 1.3, and 0.01 x 16 makes 1.5 into 1.66.
  SizeBody += (1.25 - SizeBody) / 10 + 0.005;
  SizeHead += (1.5 - SizeHead) / 16 + 0.01;
}

double Lunge::lunge_offset() const {
  double vibration = Frame / 5 + 1;
  // Cycles through 1, 0 and -1 as the frames pass, which makes the shake swing to both sides.
  double frame_val = 1 - static_cast<double>(rt::imod_floor(static_cast<long long>(std::floor(Frame)), 3));
  // The shake is rounded to tenths of a pixel. At frame 3 it is 2 / 1.6 x 80 = 100, so 10 px, and
  // an attacker on the right adds a drift of sqrt(3) x 2, about 3.5 px. The lower bound of 0 keeps
  // the root defined.
  return rt::round_even(frame_val * 2 / vibration * 80) / 10 + std::sqrt(std::max(Frame, 0.0)) * OriginX * 2;
}

void Lunge::draw_lunge(int sprite, double body_frame, double head_frame) const {
  // One value serves two units: pixels of sideways shift for the body and degrees of turn for the
  // head, which stays centred on JumpX.
  double offset = lunge_offset();
  rt::draw_sprite_ext(sprite, body_frame, JumpX + offset, JumpY, SizeBody, SizeBody, JumpAngle, rt::c_white,
                      1);
  rt::draw_sprite_ext(sprite, head_frame, JumpX, JumpY, SizeHead, SizeHead, offset + JumpAngle, rt::c_white,
                      1);
}

// ---- oJumpscare ----

void oJumpscare::on_create() {
  Sprite = sJumpscare;
  alarm[0] = 90;
  // Saved now because the game-over screen reads it later, in another room.
  global::TimeOfDeath = global::Timer;
}

void oJumpscare::jump_origin(double vertical, int scream) {
  start_lunge(Side, vertical);
  play_scream(scream);
}

void oJumpscare::on_step() {
  // Side is set only after on_create has run, so the lunge cannot start there and waits for the
  // first step.
  if (!Active) {
    if (global::Jumpscare == anim::HeatDeath) {
      rt::audio_play_sound(sfxBitExplosion, kScreamPriority, false);  // no picture, so no lunge
    } else {
      Origin o = origin_of(global::Jumpscare);
      jump_origin(o.vertical, o.scream);
    }
    Active = true;
  }
  move_lunge();
  Frame += 1;
}

void oJumpscare::on_alarm(int index) {
  if (index != 0) return;
  // The camera may be absent, in which case the ordinary transition follows.
  const oCamera* controller = rt::instance_first<oCamera>();
  if (controller && controller->BossMode == boss_mode::kFinalStage) {
    record_final_stage_death();
    rt::audio_stop_sound(sfxGrumwaldGrowl2);
    rt::room_goto("Grumwald_GameOver");
    rt::texturegroup_unload("FinalBossJumpscare");
    // Leaves before the transition is created, so this ending gets neither the white screen nor
    // the lose theme.
    return;
  }
  rt::instance_create_depth<oJumpscareTransition>(0, 0, -1);
}

// ---- oJumpscareTransition ----

void oJumpscareTransition::on_create() {
  // Must outlive the change of room at frame 60, or the fade and the theme would end with the
  // office.
  persistent = true;
  Alpha = 0;
  Frame = 0;
  // One default goes in and the first result is taken. The sound and its stream flag are kept for
  // on_clean_up.
  GuardTheme theme = get_guard_themes({GuardTheme{sfxVevozLose, 1, false}}, {kLoseThemeKey}).at(0);
  ThemeSound = theme.sound;
  ThemeStream = theme.stream;
  Theme = rt::audio_play_sound(theme.sound, 100, false, theme.gain);
}

void oJumpscareTransition::on_gui() {
  if (Frame < 60) Alpha += 0.2;
  Alpha = std::clamp(Alpha, 0.0, 1.0);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(Alpha);
  rt::draw_rectangle(0, 0, 640, 360, false);
  rt::draw_set_alpha(1);
  if (Frame == 60) rt::room_goto("GameOver");
  if (Frame > 60) {
    Alpha -= 1.0 / 120;
    // Both conditions are needed: the fade lasts 120 frames, but a longer theme keeps the object
    // alive, invisible, so that its stream is not freed while it still plays.
    if (Alpha <= 0 && !rt::audio_is_playing(Theme)) rt::instance_destroy(this);
  }
  Frame += 1;
}

void oJumpscareTransition::on_clean_up() {
  if (ThemeStream && ThemeSound >= 0) rt::audio_destroy_stream(ThemeSound);
  ThemeSound = -1;
  ThemeStream = false;
}

// ---- oJumpscarePhantoms ----

void oJumpscarePhantoms::on_create() {
  SizeBody = 0;
  jump_origin(0, -1);  // the centre, from below
  if (oCamera* c = rt::instance_first<oCamera>()) {
    // Held until on_step releases it at kFreezeFrames.
    c->Freeze = true;
    depth = c->depth - 1;  // over the HUD the controller paints
  }
  JumpscareID = 0;
  JumpscareDuration = kFreezeFrames;
  FadeoutDuration = kEndFrame - kFreezeFrames;
}

void oJumpscarePhantoms::jump_origin(double horizontal, double vertical) {
  start_lunge(horizontal, vertical);
}

void oJumpscarePhantoms::on_step() {
  move_lunge();
  Frame += 1;
  if (Frame == 75) rt::audio_play_sound(sfxSwoosh, 10, false);
  // Frame is a double but grows by exactly 1 from 0, so comparing for equality is reliable. The
  // heat is added once, as the freeze ends.
  if (Frame == kFreezeFrames) {
    if (oCamera* c = rt::instance_first<oCamera>()) c->Freeze = false;
    global::Temperature += 10;
  }
  if (Frame >= kEndFrame) rt::instance_destroy(this);
}

void oJumpscarePhantoms::on_post_draw() {
  set_target_to_ui();
  if (Frame <= kFreezeFrames) {
    draw_lunge(sJumpscarePhantoms, 2 * JumpscareID, 2 * JumpscareID + 1);
  } else if (rt::sprite_exists(Freezeframe)) {
    rt::shader_set(shInverse);
    // Frame is a double, so this is not an integer division: frame 91 gives about 0.99, frame 150
    // gives 0.5.
    double alpha = 1 - (Frame - kFreezeFrames) / FadeoutDuration;
    rt::draw_sprite_ext(Freezeframe, 0, 0, 0, 1, 1, 0, rt::c_white, alpha);
    rt::shader_reset();
  }
  rt::surface_reset_target();
  // Taken after the last lunge picture is painted and the target is released, so the UI surface
  // can be read. The check for a negative handle stops a second draw at the same frame from
  // creating another sprite and losing the first.
  if (Frame == kFreezeFrames && Freezeframe < 0) take_freezeframe();
}

// The world image with the UI surface over it, so it holds the last phantom picture.
void oJumpscarePhantoms::take_freezeframe() {
  int s = rt::surface_create(640, 360);
  rt::surface_set_target(s);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::draw_surface(rt::application_surface(), 0, 0);
  if (rt::surface_exists(global::UISurface)) rt::draw_surface(global::UISurface, 0, 0);
  rt::surface_reset_target();
  Freezeframe = rt::sprite_create_from_surface(s, 0, 0, 640, 360, false, false, 0, 0);
  // The surface was only a workspace; the sprite made from it is kept until on_clean_up.
  rt::surface_free(s);
}

void oJumpscarePhantoms::on_clean_up() {
  if (Freezeframe >= 0) rt::sprite_delete(Freezeframe);
  Freezeframe = -1;
}

// ---- for the HUD and the others ----

void draw_jumpscare_art() {
  oJumpscare* j = rt::instance_first<oJumpscare>();
  if (!j) return;
  if (global::Jumpscare == anim::PsychoFoeGrumwald) {
    // Each picture lasts two steps: frames 0 and 1 show image 0, frames 2 and 3 show image 1.
    rt::draw_sprite(sJumpscare_Grumwald, std::floor(j->Frame / 2), 0, 0);
    return;
  }
  if (global::Jumpscare == anim::HeatDeath || !rt::sprite_exists(j->Sprite)) return;
  j->draw_lunge(j->Sprite, j->BodyImage, j->HeadImage);
}

int scream_sound(int index) {
  static const rt::SoundRef* const screams[] = {&sfxJumpscareHigh, &sfxJumpscareNormal, &sfxJumpscareLow,
                                                &sfxJumpscareLowest, &sfxGrumwaldGrowl2};
  // An index out of range takes the nearest end, so -1 gives the high scream and 9 the growl.
  return *screams[std::clamp(index, 0, kGrowl)];
}

const std::vector<int>& funny_scream_sounds() {
  static const std::vector<int> sounds = [] {
    std::vector<int> v;
    for (const rt::SoundRef& s : kFunny) v.push_back(s);
    return v;
  }();
  return sounds;
}

void add_to_scoreboard(int score) {
  auto& board = global::GrumwaldScoreboard;
  // The first result creates the board with its standing entry. Because the sort is stable, a
  // first result of 20 is placed below that equal entry.
  if (!board) board = std::vector<ScoreboardEntry>{{"KVZ", kFinalStageScore}};
  board->push_back({"YOU", score});
  std::stable_sort(board->begin(), board->end(),
                   [](const ScoreboardEntry& a, const ScoreboardEntry& b) { return a.Score > b.Score; });
}

bool jumpscare_showing() {
  return rt::instance_exists<oJumpscare>();
}

void register_jumpscare() {
  rt::TypeInfo& j = rt::register_type<oJumpscare>();
  register_lunge_fields<oJumpscare>(j);
  rt::register_type<oJumpscareTransition>();
  rt::TypeInfo& p = rt::register_type<oJumpscarePhantoms>();
  register_lunge_fields<oJumpscarePhantoms>(p);
  rt::shader_register("shInverse", "", kInverseFragment);
  NG_GLOBAL(GrumwaldScoreboard);
}

}  // namespace game
