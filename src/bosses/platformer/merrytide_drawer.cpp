// A frame of the platformer's host, in the order the handheld needs it: the raise or lowering of the
// handheld crossfading the pair of songs, the screen painted under the palette fade, the screen's own
// events, the level drawn around the guard, the office cooled between levels, the kid's talk at a goal.
#include "bosses/platformer/merrytide_drawer.h"

#include <algorithm>
#include <cmath>

#include "bosses/platformer/level/level_files.h"
#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level_view.h"
#include "bosses/platformer/merrytide_tables.h"
#include "bosses/platformer/nightmare_heat.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/phone/boss_callers.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "roster/contract.h"

namespace game {

namespace {

namespace screen = merrytide_screen;

constexpr double kFadeStep = 1.0 / 20;  // a full fade from 0 to 3 in 60 frames
constexpr double kCrossfadeMs = 500, kCardFadeOutMs = 2000;
constexpr int kTypingFrom = 60;  // frames before a screen's line starts typing
constexpr double kLineX = 8, kStoryY = 72, kKidY = 8, kLineSeparation = 12, kLineWidth = 144;
constexpr double kCoolingBetweenLevels = 0.5;  // degrees a frame on every screen but a level
constexpr double kLevelMusicVolume = 0.5;
constexpr int kSplashSlide = 80, kSplashFade = 180, kSplashEnd = 240;
constexpr int kTitleBlink = 60, kTitleEnd = 120;
constexpr int kCardFadeOutFrame = 30, kCardDarkFrom = 120;
constexpr int kFramesPerGuard = 4;
constexpr int kWalkCycle[4] = {0, 1, 0, 2};
// The base shades by their place in the palette, lightest first.
constexpr int kLight = 0, kDark = 3;

const rt::SpriteRef sMTD_Crybaby{"sMTD_Crybaby"};
const rt::SpriteRef sMTD_Title{"sMTD_Title"};
const rt::SpriteRef sMTD_Kid{"sMTD_Kid"};
const rt::SpriteRef sMTD_Balloon{"sMTD_Balloon"};
const rt::SpriteRef sMTD_PartyBG{"sMTD_PartyBG"};
const rt::SpriteRef sTessalySoftScreen{"sTessalySoftScreen"};
const rt::ShaderRef shRecolor{"shRecolor"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SoundRef sfxAmbience{"sfxAmbience"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef mus_BossNightmare_Cutscene{"mus_BossNightmare_Cutscene"};

void play(int sound, double gain = 1, double pitch = 1) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false, gain, 0, pitch);
}


bool ends_in_half(double v) {
  return v - std::floor(v) == 0.5;
}

// The first `count` characters of a line (the typed face is one byte a glyph).
std::string typed_part(const std::string& line, double count) {
  return line.substr(0, std::min(line.size(), static_cast<size_t>(std::max(0.0, std::floor(count)))));
}

void set_cast_frozen(bool frozen) {
  for (oNightmareTobbin* t : rt::instances_of<oNightmareTobbin>()) t->Frozen = frozen;
  for (oNightmareZibbet* z : rt::instances_of<oNightmareZibbet>()) z->Frozen = frozen;
  for (oNightmareVimsy* v : rt::instances_of<oNightmareVimsy>()) v->Frozen = frozen;
}

// Every level object goes, without its destroy handler: enemies leave no respawner, respawners make
// nothing.
void remove_level() {
  for (oMerrytideObject* o : rt::instances_of<oMerrytideObject>()) rt::instance_destroy(o, false);
}

}  // namespace

// ---- Palette and music ----

int oMerrytideDrawer::col(int i) const {
  if (Pal.empty()) return 0;
  const int last = static_cast<int>(Pal.size()) - 1;
  const int shifted = std::clamp(i + static_cast<int>(std::lround(FadeVal)), 0, last);
  return Pal[static_cast<size_t>(shifted)];
}

void oMerrytideDrawer::fill(double x1, double y1, double x2, double y2, int shade) const {
  // A shape samples white, which no base colour matches: it shows its own colour, the shade as faded.
  rt::draw_set_colour(col(shade));
  rt::draw_rectangle(x1, y1, x2, y2, false);
}

void oMerrytideDrawer::text(double x, double y, const std::string& s, int shade, double width) const {
  // The face's glyphs painted in the shade as faded, then the palette back on for the pictures.
  rt::shader_set(shFlash);
  rt::draw_set_colour(col(shade));
  if (width > 0)
    rt::draw_text_ext(x, y, s, kLineSeparation, width);
  else
    rt::draw_text(x, y, s);
  apply_palette();
}

void oMerrytideDrawer::apply_palette() const {
  rt::shader_set(shRecolor);
  if (Pal.size() < 4) return;
  // Handed over lightest first while the screen fades to light, darkest first while it fades to dark.
  if (FadeVal < 0)
    replace_color(Pal[0], Pal[1], Pal[2], Pal[3], col(0), col(1), col(2), col(3));
  else
    replace_color(Pal[3], Pal[2], Pal[1], Pal[0], col(3), col(2), col(1), col(0));
}

void oMerrytideDrawer::change_music(int game_song, int office_song) {
  if (game_song == CurrentGameSong && office_song == CurrentOfficeSong) return;
  for (int song : {CurrentGameSong, CurrentOfficeSong})
    if (song >= 0) rt::audio_stop_sound(song);
  // Both start in one frame, so the crossfade switches between two mixes of one piece in step. The
  // volumes are the playing sounds' own, so the tracks play at their usual level elsewhere.
  game_song_playing_ = game_song >= 0 ? play_music(game_song, InGame ? MusicVolume : 0) : -1;
  office_song_playing_ = office_song >= 0 ? play_music(office_song, InGame ? 0 : MusicVolume) : -1;
  CurrentGameSong = game_song;
  CurrentOfficeSong = office_song;
}

void oMerrytideDrawer::fade_songs(double game_gain, double office_gain, double ms) {
  if (game_song_playing_ >= 0) rt::audio_sound_gain(game_song_playing_, game_gain, ms);
  if (office_song_playing_ >= 0) rt::audio_sound_gain(office_song_playing_, office_gain, ms);
}

void oMerrytideDrawer::fade_toward(double target) {
  // Within a step (and its rounding) the fade lands on the target, so a full fade is exactly 60 frames.
  if (std::abs(target - FadeVal) <= kFadeStep + 1e-9)
    FadeVal = target;
  else
    FadeVal += FadeVal < target ? kFadeStep : -kFadeStep;
}

// ---- Life ----

void oMerrytideDrawer::on_create() {
  Screen = screen::kSplash;
  Timer = 0;
  Level = 1;
  LockZone = rt::noone;
  TextStorage = merrytide::story_lines();
  EndLevelDialogue = merrytide::kid_lines();
  TextNum = 0;
  TextType = 0;
  FadeVal = 0;
  Pal.assign(kBaseColours.begin(), kBaseColours.end());
  CurrentGameSong = CurrentOfficeSong = sfxNOTHING;
  MusicVolume = MusicVolumeDefault;
  InGame = false;
  PeacefulMode = false;
  GuardSprites = import_guard_sprites("Minigame");
  rt::audio_stop_all();
  change_music(sfxNOTHING, sfxAmbience);
}

void oMerrytideDrawer::on_clean_up() {
  if (GuardSprites >= 0) rt::sprite_delete(GuardSprites);
  GuardSprites = -1;
}

void oMerrytideDrawer::on_pre_draw() {
  if (const oCamera* c = rt::instance_first<oCamera>(); c && c->HandheldUp != InGame) {
    InGame = c->HandheldUp;
    fade_songs(InGame ? MusicVolume : 0, InGame ? 0 : MusicVolume, kCrossfadeMs);
  }
  if (!rt::surface_exists(global::MinigameSurface))
    global::MinigameSurface = rt::surface_create(kScreenWidth, kScreenHeight);
  const bool drawing = rt::surface_set_target(global::MinigameSurface);
  if (drawing) rt::draw_clear_alpha(rt::c_black, 0);
  const double alpha = rt::draw_get_alpha();
  rt::draw_set_alpha(1);  // the handheld's pictures are opaque whatever was drawn before
  apply_palette();
  fill(0, 0, kScreenWidth, kScreenHeight, kDark);
  rt::draw_sprite(sMTD_Crybaby, (Timer / 30) % 2, 0, 16);
  rt::draw_set_font(global::FontGameboy);

  run_screen();
  Timer += 1;
  const bool level = Screen == screen::kLevel || Screen == screen::kKidTalk;
  if (level) draw_level();
  if (Screen != screen::kLevel && rt::instance_exists<oNightmare>())
    global::Temperature = std::max(global::Temperature - kCoolingBetweenLevels, 0.0);
  if (Screen == screen::kKidTalk) kid_talk();

  if (drawing) rt::surface_reset_target();
  rt::shader_reset();
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(alpha);
}

// ---- Screens ----

void oMerrytideDrawer::run_screen() {
  if (Screen == screen::kSplash) {
    splash();
  } else if (Screen == screen::kStory) {
    story();
  } else if (Screen == screen::kTitle || Screen == screen::kTitleStart) {
    title();
  } else if (Screen == screen::kLevelOpen) {
    level_card();
  } else if (Screen == screen::kLevel) {
    fade_toward(0);
  }
}

void oMerrytideDrawer::splash() {
  fill(0, 0, kScreenWidth, kScreenHeight, kLight);
  rt::draw_sprite(sTessalySoftScreen, 1, 0, std::max(kSplashSlide - Timer, 0));
  if (Timer == kSplashSlide) play(sfxBitCollect);
  if (Timer >= kSplashFade) fade_toward(3);
  if (Timer == kSplashEnd) {
    Screen = screen::kStory;
    Timer = 0;
    change_music(mus_BossNightmare_Cutscene, sfxAmbience);
  }
}

void oMerrytideDrawer::type_line(const std::string& line, double y) {
  const double length = static_cast<double>(line.size());
  text(kLineX, y, typed_part(line, TextType), kLight, kLineWidth);
  if (Timer > kTypingFrom) {
    TextType = std::min(TextType + 0.5, length);
    if (ends_in_half(TextType) && TextType < length) play(sfxBump, 0.5, rt::random_range(0.8, 1.2));
  }
  if (InGame && input_check_pressed(slot::Confirm)) {
    if (TextType < length) {
      TextType = length;
    } else {
      TextType = 0;
      TextNum += 1;
      play(sfxBitCrunch);
    }
  }
}

void oMerrytideDrawer::story() {
  if (TextNum < static_cast<int>(TextStorage.size())) {
    fade_toward(0);
    type_line(TextStorage[static_cast<size_t>(TextNum)], kStoryY);
    return;
  }
  fade_toward(-3);
  if (FadeVal == -3) {
    Screen = screen::kTitle;
    Timer = 0;
    change_music(sfxNOTHING, sfxAmbience);
  }
}

void oMerrytideDrawer::title() {
  const bool start = Screen == screen::kTitleStart;
  if (!start) fade_toward(0);
  rt::draw_sprite(sMTD_Title, 0, 0, 0);
  const int first = global::Guard * kFramesPerGuard;
  rt::draw_sprite(GuardSprites, first + (start ? 0 : kWalkCycle[(Timer / 16) % 4]), 28, 110);
  if (!start) {
    if (input_check_pressed(slot::Confirm)) {  // the one confirm taken with the handheld lowered too
      Screen = screen::kTitleStart;
      Timer = 0;
      play(sfxBitBoost);
    }
    return;
  }
  if (Timer < kTitleBlink && (Timer / 4) % 2 == 1) fill(40, 96, 160, 128, kDark);
  if (Timer >= kTitleBlink) fade_toward(3);
  if (Timer == kTitleEnd) {
    Screen = screen::kLevelOpen;
    Timer = 0;
  }
}

void oMerrytideDrawer::level_card() {
  const merrytide::LevelRow& row = merrytide::level_row(Level);
  if (Timer == kCardFadeOutFrame && row.card_fade_out) {
    MusicVolume = 0;
    fade_songs(0, 0, kCardFadeOutMs);
  }
  fade_toward(Timer < kCardDarkFrom ? 0 : 3);
  if (Timer == kCallFrame && !PeacefulMode && row.call >= 0) {
    // Answered at once: the pick-up sound now, the clip a second later.
    for (oZeduzAdi_Nightmare* caller : rt::instances_of<oZeduzAdi_Nightmare>()) {
      caller->CallTimer = oZeduzAdi_Nightmare::kPickUpAt;
      caller->VoiceClip = row.call;
    }
  }
  fill(0, 0, kScreenWidth, kScreenHeight, kDark);
  text(8, 52, "LEVEL " + std::to_string(Level), kLight);
  text(8, 76, row.name, kLight);
  if (Timer >= kLevelStartFrame) start_level();
}

// ---- The level ----

void oMerrytideDrawer::load_level(int n) {
  if (const rt::Instance* guard = level_files::load_level(n)) {
    x = guard->x;
    y = guard->y;
  }
  if (const oCamera* c = rt::instance_first<oCamera>()) global::SavedBossTime = c->BossTimer;
}

void oMerrytideDrawer::start_level() {
  MusicVolume = kLevelMusicVolume;
  load_level(Level);
  LockZone = rt::noone;
  Timer = 0;
  Screen = screen::kLevel;
  const int ai = PeacefulMode ? 0 : merrytide::heat_row(global::Difficulty).ai_level;
  const merrytide::LevelRow& row = merrytide::level_row(Level);
  change_music(row.game_song, row.office_song);
  // Level 2 opens with the lights' flicker (on a night resumed there the heat is made after: no flicker).
  if (oNightmare* heat = rt::instance_first<oNightmare>(); heat && Level == 2)
    heat->Timer = oNightmare::kOpeningFlicker;
  if (!rt::instance_exists<oNightmare>()) rt::instance_create_depth<oNightmare>(0, 0, 0);
  wake_cast(ai);
  global::BossPhase = Level;
  set_cast_frozen(false);
}

void oMerrytideDrawer::wake_cast(int ai) {
  for (const merrytide::CastRow& row : merrytide::cast_rows()) {
    if (Level < row.from_level) continue;
    const bool own_level = Level == row.from_level;
    auto wake = [&](RosterObject* who, double* wait) {
      const bool late = !own_level && !row.every_level;
      if (late && (who->AI != 0 || row.late_wait < 0)) return;
      who->AI = ai;
      if (wait && row.wait >= 0) *wait = late ? row.late_wait : row.wait;
    };
    switch (row.id) {
      case anim::NightmareTobbin:
        for (oNightmareTobbin* t : rt::instances_of<oNightmareTobbin>()) wake(t, &t->NubbetCountdown);
        break;
      case anim::NightmareZibbet:
        for (oNightmareZibbet* z : rt::instances_of<oNightmareZibbet>()) wake(z, &z->WaitTime);
        break;
      case anim::NightmareVimsy:
        for (oNightmareVimsy* v : rt::instances_of<oNightmareVimsy>()) wake(v, &v->WaitTime);
        break;
      case anim::NightmareSkarvo:
        if (own_level)
          for (oNightmareSkarvo* s : rt::instances_of<oNightmareSkarvo>()) s->AI = ai;
        break;
      default:
        break;
    }
  }
}

void oMerrytideDrawer::draw_level() {
  fill(0, 0, kScreenWidth, kScreenHeight, kLight);
  rt::Instance* zone = level_view::camera_zone(LockZone, x, y);
  oMTD_Guard* guard = rt::instance_first<oMTD_Guard>();
  if (guard) level_view::follow(*this, *guard, zone);
  const double ox = kScreenWidth / 2 - x, oy = kScreenHeight / 2 - y;  // level point p is drawn at p + (ox, oy)

  if (const oMTD_CutsceneZone* goal = rt::instance_first<oMTD_CutsceneZone>()) {
    const double gx = goal->x + ox, gy = goal->y + oy;
    const int phase = (Timer / 30) % 2;
    rt::draw_sprite(sMTD_Kid, (Level - 1) * 2 + phase, gx + oMTD_CutsceneZone::kKidX, gy + oMTD_CutsceneZone::kKidY);
    if (Level == merrytide::kLevels) {
      rt::draw_sprite(sMTD_Balloon, phase, gx + 32, gy + 128);
      rt::draw_sprite(sMTD_Balloon, 1 - phase, gx + 128, gy + 128);
      rt::draw_sprite(sMTD_PartyBG, phase, gx - 128, gy + 64);
      rt::draw_sprite(sMTD_PartyBG, 1 - phase, gx - 288, gy + 64);
    }
  }
  if (guard) guard->sprite_index = GuardSprites;
  level_view::draw_objects(ox, oy);
}

void oMerrytideDrawer::kid_talk() {
  set_cast_frozen(true);
  fill(0, 0, kScreenWidth, 95, kDark);
  const size_t level = static_cast<size_t>(std::clamp(Level, 1, merrytide::kLevels) - 1);
  const std::vector<std::string> none;
  const std::vector<std::string>& lines = level < EndLevelDialogue.size() ? EndLevelDialogue[level] : none;
  if (TextNum < static_cast<int>(lines.size())) {
    fade_toward(0);
    type_line(lines[static_cast<size_t>(TextNum)], kKidY);
    return;
  }
  fade_toward(3);
  if (FadeVal == 3) {
    Timer = 0;
    Level += 1;
    Screen = screen::kLevelOpen;
    remove_level();
  }
}

// ---- The end ----

void oMerrytideDrawer::end_fight() {
  if (!rt::instance_exists<oNightmareTobbin>()) return;  // once
  if (oNightmare* heat = rt::instance_first<oNightmare>()) heat->end_flicker();
  rt::audio_stop_all();
  rt::instance_destroy_all<oNightmareTobbin>();
  rt::instance_destroy_all<oNightmareZibbet>();
  rt::instance_destroy_all<oNightmareVimsy>();
  rt::instance_destroy_all<oNightmareSkarvo>();
  update_boss_scores();
  if (global::Night.is_custom()) win_night();
}

void register_merrytide_drawer() {
  rt::register_type<oMerrytideDrawer>();
}

}  // namespace game
