// The platformer boss night's host: the handheld game the guard plays in the office on the good route's
// night 6 (and its rematch). Each pre-draw it paints the 160x144 handheld screen (global::MinigameSurface)
// in the four base colours through the recolour shader: the maker's splash, the typed opening story, the
// title, a level card, the level around the platformer guard, and a talk with the kid at each goal. It
// crossfades each level's pair of songs as the handheld goes up and down, cools the office between levels,
// answers the level cards' phone calls and wakes the office cast level by level.
//
// The night controller makes it asleep and wakes it at the first raise of the handheld (at once on a
// resumed or rematch night, on a level card's last frame). The position x, y is the camera centre in level
// coordinates. The platformer guard ends the fight through end_fight() at the last level's goal.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

namespace merrytide_screen {
inline constexpr const char* kSplash = "TessalySoft";
inline constexpr const char* kStory = "OpeningScene";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kTitleStart = "TitleStart";
inline constexpr const char* kLevelOpen = "LevelOpen";
inline constexpr const char* kLevel = "Level";
inline constexpr const char* kKidTalk = "KidTalk";
}  // namespace merrytide_screen

class oMerrytideDrawer : public rt::Instance {
  NG_OBJECT(oMerrytideDrawer, rt::Instance)
 public:
  static constexpr int kScreenWidth = 160, kScreenHeight = 144;
  // The level card's frame that starts the level, and the frame the card answers the caller.
  static constexpr int kLevelStartFrame = 180, kCallFrame = 175;

  std::string Screen = merrytide_screen::kSplash;
  int Timer = 0;  // frames since the screen began
  int Level = 1;  // 1 to 5
  rt::InstanceId LockZone = rt::noone;  // the camera zone bounding the camera, set by the guard
  std::vector<std::string> TextStorage;                // the opening story, a line a page
  std::vector<std::vector<std::string>> EndLevelDialogue;  // the kid's lines after levels 1 to 5
  int TextNum = 0;       // the line shown
  double TextType = 0;   // characters typed so far, in halves
  double FadeVal = 0;    // the palette shift, -3 (all light) to 3 (all dark)
  std::vector<int> Pal;  // the four base colours, lightest first
  int CurrentGameSong = -1, CurrentOfficeSong = -1;  // the pair playing: raised, lowered
  double MusicVolumeDefault = 0.3;
  double MusicVolume = 0.3;
  bool InGame = false;  // the handheld is raised (the night controller's HandheldUp)
  int GuardSprites = -1;  // the guard sheet, four frames a guard, the addon guards' after the built-in ones
  bool PeacefulMode = false;  // no heat, no penalty, no cast from the host, no calls
  NG_FIELDS(Screen, Timer, Level, LockZone, TextNum, TextType, FadeVal, CurrentGameSong, CurrentOfficeSong,
            MusicVolumeDefault, MusicVolume, InGame, GuardSprites, PeacefulMode)
  NG_READ_FIELDS(TextStorage, EndLevelDialogue, Pal)

  // Base colour i (0 to 3) shifted by the fade: Pal at i + FadeVal rounded, kept within the four.
  int col(int i) const;
  // Starts a new pair of songs together (the handheld's, then the office's), each at its share of
  // MusicVolume by InGame; the pair playing is stopped. Nothing happens when the pair is the one playing.
  void change_music(int game_song, int office_song);
  // Replaces the level objects with level n's and puts the camera on the guard; stores the night's boss
  // timer in global::SavedBossTime. A level without a file is empty.
  void load_level(int n);
  // The end of the fight at the last level's goal, once while the cast is there: the heat off and the
  // lights' last flicker started, all sound stopped, the cast gone, the boss time recorded, and on a
  // "Custom" night the night won.
  void end_fight();

  void on_create() override;
  void on_pre_draw() override;
  void on_clean_up() override;

 private:
  // The playing sounds of the pair (the handles play_music gave).
  rt::SoundId game_song_playing_ = -1, office_song_playing_ = -1;

  void fade_songs(double game_gain, double office_gain, double ms);
  void fade_toward(double target);
  // The typed line at (8, y): the blip of each character, the typing from frame 60, and confirm (with
  // the handheld raised) completing or advancing it.
  void type_line(const std::string& line, double y);
  void run_screen();
  void splash();
  void story();
  void title();
  void level_card();
  void start_level();
  void wake_cast(int ai);
  void draw_level();
  void kid_talk();
  // The recolour shader mapping each base colour onto col() of it.
  void apply_palette() const;
  // A rectangle, and a text (wrapped at width when it is above 0), in base shade 0 to 3 as faded.
  void fill(double x1, double y1, double x2, double y2, int shade) const;
  void text(double x, double y, const std::string& s, int shade, double width = 0) const;
};

void register_merrytide_drawer();

}  // namespace game
