// The character gallery's entry viewer, oExtras_AnimatronicGallery: the page the grid opens on one entry.
// A panel slides in from the left with the entry's name, back, previous and next, a "Description" and a
// "Developer Notes" tab over a scrolling text (with the debut line on the description), the jumpscare
// replay buttons and a scrolling grid of voice buttons with a stop button and a progress bar; the
// portrait sways on the right, with the playing line's subtitle under it. Clicking the portrait (or
// Shift) enters a view mode that slides the panel away, centres the portrait, zooms it around the mouse
// with the wheel and pans it with the right button. Entry 55's description shows his fidget on black,
// with the music silenced. Its create event builds the gallery database (gallery_database.h).
#pragma once

#include <string>
#include <vector>

#include "extras/gallery/gallery_database.h"
#include "runtime/instance.h"

namespace game {

class oExtras_AnimatronicGallery : public rt::Instance {
  NG_OBJECT(oExtras_AnimatronicGallery, rt::Instance)

  int CurrentChar = 0;              // the gallery index shown
  std::vector<bool> UnlockedArray;  // the grid's unlock flags; previous and next skip the locked ones
  int DescriptionMode = 0;          // 0 the description, 1 the developer notes
  int CurrentSound = -1;            // the voice clip selected (sfxNOTHING for none)
  int SoundPlaying = -1;            // its playing sound
  std::vector<std::string> SubtitleList;
  std::vector<double> SubtitleTimingList;
  int SubtitleEntry = 0;
  double ImageSize = 0;  // the portrait's fitted scale, eased toward its target
  int PreviousImage = -1;
  double PreviousImageSize = 0;
  double DefaultImageX = 430, ImageX = 430;  // the portrait's resting and current centre x (y is 180)
  double ImageOffsetX = 0, ImageOffsetY = 0, ImageOffsetSize = 0;  // view mode's pan and extra zoom
  double LastMouseX = 0, LastMouseY = 0;
  double AngleOffset = 0;  // the portraits' sway
  double DescOffset = 0;
  bool DescDragged = false;
  double VoiceOffset = 0;
  bool VoiceDragged = false;
  int Frame = 0;
  bool ViewMode = false;
  std::vector<int> CustomPortraits;  // the addon guards' portraits, owned
  int OverGUISurf = -1;              // the overlay the subtitles and the replay paint into
  std::vector<GalleryEntry> ExtrasDatabase;
  NG_FIELDS(CurrentChar, UnlockedArray, DescriptionMode, SubtitleEntry, ImageSize, PreviousImageSize, ImageX,
            ImageOffsetX, ImageOffsetY, ImageOffsetSize, AngleOffset, DescOffset, VoiceOffset, Frame,
            ViewMode)
  NG_READ_FIELDS(CurrentSound, SoundPlaying, SubtitleList, SubtitleTimingList, PreviousImage, CustomPortraits,
                 OverGUISurf, ExtrasDatabase)

  // The database built and the final boss's jumpscare art loaded.
  void on_create() override;
  // The addon portraits deleted, the music back, the overlay freed and the art let go.
  void on_clean_up() override;
  // The page's frame, in the order of its parts (see the class comment).
  void on_draw() override;
  // The two portraits, then the overlay.
  void on_gui() override;

  // The entry shown (a blank one while CurrentChar is out of the database).
  const GalleryEntry& entry() const;
  // Entry 55's description: his scene instead of the page.
  bool scary_mode() const;
  // The panel is back in place (within 8 pixels): the keys and the tabs, voice and replay buttons act.
  bool faded_in() const;
  // The running number each voice button of an entry shows (miscellaneous lines and death quips count
  // apart from 1), 0 for a button without one.
  static std::vector<int> button_numbers(const GalleryEntry& e);
  // Steps to the previous (-1) or next (+1) unlocked entry, as the header's buttons do.
  void step_entry(int direction);

 private:
  void take_view_mode_switches();
  void fit_portrait();
  double draw_text_panel(const GalleryEntry& e, bool scary);  // gives the scroll content's height
  void draw_voice_buttons(const GalleryEntry& e, bool faded_in);
  void play_line(int clip);
  void stop_line(bool scary);
  void draw_subtitle(const GalleryEntry& e);
  bool take_header(bool faded_in);  // false once the viewer has closed
  void draw_tabs(bool faded_in, bool scary);
  void draw_jumpscare_buttons(const GalleryEntry& e, bool faded_in, bool scary);
  void draw_progress();
  void move();
};

void register_animatronic_gallery();

}  // namespace game
