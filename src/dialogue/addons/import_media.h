// The addon guards' pictures, sounds and texts made into the game's own: sprites with one frame group
// per guard folder after a built-in base, streamed sounds, the intro and ending texts and the gallery
// entries. Each call reads the folders anew; what it returns is the caller's to free.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/audio/audio.h"

namespace game {

// A copy of base (its frames, size and origin) followed by `frames` frames for each addon folder in
// listing order: save folder + "addons/" + folder + "/" + file cut into that many frames, or frames 0 to
// frames - 1 of fallback (sKlonkle when -1; the numbers wrap) when the picture is missing or refused.
// Every frame takes base's size. Also rebuilds the guard names and sets global::GuardAmount. -1 when
// base does not exist.
int import_sprites(const std::string& file, int base, int frames = 1, int fallback = -1);
// import_sprites for one of the game's guard pictures, by its key in data/guard_sprites.json
// ("Selection", "Reflection", ...); -1 with a debug line for an unknown key.
int import_guard_sprites(const std::string& key);
// The office's mask overlay: four copies of sMask (two frames for each built-in guard), then mask.png.
int initialize_mask_sprites();
// One sprite per addon folder in listing order: its portrait.png, or a copy of sKlonkle.
std::vector<int> import_portraits();

// The guard's sound file streamed (no sound group; its volume is master x effects), or the built-in talk
// sound voc_tsDefault when the file is missing, refused or does not decode. Loop points in seconds apply
// when they lie inside the sound. The caller frees a stream (rt::audio_is_stream) with
// rt::audio_destroy_stream and never the built-in sound.
rt::SoundId import_sound(int guard, const std::string& file = "/talksound.ogg",
                         std::optional<std::pair<double, double>> loop = std::nullopt);
// The same, telling whether the guard's file was used and whether its loop points were set.
struct ImportedSound {
  rt::SoundId sound = -1;
  bool stream = false, looped = false;
};
ImportedSound import_guard_sound(int guard, const std::string& file,
                                 std::optional<std::pair<double, double>> loop = std::nullopt);

// The lines of an intro or ending talk (opening_dialogue.txt, SPOILERS/cutscenes/ending_dialogue.txt).
struct ImportedDialogue {
  std::vector<std::string> dialogue;  // "DIALOGUE": one page each
  bool first_person = false;          // "FIRST_PERSON" is "true" in any case: the guard speaks them
  std::string photo_caption;          // "PHOTO_CAPTION"
  // The speaker of the pages: the guard's nickname when first person, else "" (the narrator).
  std::string speaker() const;
};
// The record used when a file is missing or damaged, and for each member of the wrong type.
const ImportedDialogue& substitute_dialogue();
// The guard's dialogue file (file starts with "/"). A damaged file shows "ERR: <full name>'s <file> file
// appears to be incorrectly formatted. Data could not be imported." (once per launch) and, like a missing
// one, gives the substitute.
ImportedDialogue import_dialogue(int guard, const std::string& file = "/opening_dialogue.txt");
// The file's JSON value as it is (any value), or the substitute as JSON, for the script reader.
nlohmann::json import_dialogue_value(int guard, const std::string& file);

// An addon guard's gallery entry (extras_info.txt).
struct ExtrasInfo {
  std::string full_name, dev_notes, description;  // "FULL_NAME", "DEV_NOTES", "DESCRIPTION"
};
const ExtrasInfo& substitute_extras();
// One entry per addon folder in listing order; a damaged file shows its message box once per launch.
std::vector<ExtrasInfo> import_extras();

// A full-screen death picture: black, then frame 1 of the sprite as a one-pixel dark-red outline and
// frame 0 in the red tint, centred.
void draw_imported_deathscreen(int sprite);
// Registers the death picture's tint shader and reads the table of guard pictures.
void register_guard_media();

}  // namespace game
