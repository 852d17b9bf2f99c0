// The animatronic-skin readers: the pictures, sounds, death quips and names a roster object takes from a
// player's skin folder (save folder + "skins/", "NN_name" for ID NN - 1) when global::Skins selects one.
// Every entry is -1 in the running game, so each reader gives the built-in art and the folder is never
// read; the game never creates it. What a reader returns is the caller's to free.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogue/subtitles/subtitle_table.h"
#include "runtime/audio/audio.h"

namespace game {

// The skin folders of an ID (its number + 1 in two digits, "_", any name), sorted by name.
std::vector<std::string> skin_folders(int id);
// The folder global::Skins selects for the ID: none for -1, an ID outside the table or a number beyond
// its folders.
std::optional<std::string> skin_folder(int id);

// A new sprite for the ID: the skin's sprites/ files in order (each cut into frames with the origin, a
// missing later file replaced by a copy of the whole built-in sprite, all at the first file's frame size);
// a copy of the built-in sprite with no skin or no first file. -1 when the built-in sprite is unknown.
int skin_sprite(int builtin, int id, const std::vector<std::string>& files, int frames = 1, double xorig = 0,
                double yorig = 0);
// A new 47-frame sprite of the built-in one's size: frame ID is the ID's skin picture file, or frame ID
// of the built-in sprite when the ID has no skin or the file is missing.
int skin_hybrid_sprite(int builtin, const std::string& file = "icon.png");
// The skin's sounds/(name).ogg as a new stream, or the built-in sound with no skin or no such file.
rt::SoundId skin_sound(rt::SoundId builtin, int id, const std::string& name);
// The skin's quip files sounds/(prefix)_*.ogg, sorted by name, as paths inside the skins folder
// ("01_x/sounds/voc_deathquip_1.ogg"); with no skin, only "sfxNOTHING".
std::vector<std::string> skin_sound_array(int id, const std::string& prefix);
// The subtitle track beside a quip file (its name with ".txt"): [texts, start seconds]. A file that is
// missing, does not parse or is not a track (lists of unequal length, no pieces, starts that are not
// rising numbers from 0 up) gives [["No subtitles found."], [0]].
SubtitleTrack skin_sound_subtitles(const std::string& path);
// Opens a quip file given by skin_sound_array as a stream; -1 when it cannot be read.
rt::SoundId skin_stream(const std::string& path);
// Rebuilds the description table, then gives each skinned ID 0 to 46 the name and pronouns of its skin
// file ({"Name", "Pronouns": {"He", "Him", "His", "Hes", "Extra1", "Extra2"}}); an ID whose file is
// missing, does not parse or lacks a member keeps its built-in entry.
void skin_replace_descriptions(const std::string& file = "data.txt");

}  // namespace game
