// Sprite metadata from the manifests (assets/sprites/*.json): size, frames, origin, collision box,
// texture group, owner. Known without a GPU, so layout and collisions work headless.
#pragma once

#include <string>
#include <vector>

namespace rt {

struct SpriteInfo {
  std::string name;
  int width = 1, height = 1, frames = 1;
  double xorigin = 0, yorigin = 0;
  // Collision box in sprite pixels, inclusive (the whole image by default).
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
  std::string texture_group = "Default";
  int owner = -1;                     // ID of the character whose colour the placeholder takes, or -1
  std::vector<int> frame_owners;      // shared sheets: each frame's owner (-1: the sprite's own)
  std::vector<std::string> captions;  // one per frame for shared sheets (placeholder labels)
  std::string kind;      // placeholder style hint: "", "character", "font", "wall", "handheld", ...
  std::string glyphs;    // font strips: the character of each frame, in order (UTF-8)
  int colour = -1;       // placeholder colour (glyph colour of fonts); -1: from the name
  bool dynamic = false;  // made at run time (from a surface, a file, a duplicate)
  // Drawn only while its owner acts: a texture group's load may leave it out (sprites.h).
  bool only_while_owner_acts = false;
  // Drawn turned or as the texture of a shape (sprite_get_texture), which take whole frames: its frames
  // go on the GPU uncropped with its group, so that those draws need no frame texture of their own.
  bool whole_frames = false;
};

namespace sprites {

// Loads every manifest (embedded at build time). Errors are collected.
void load_manifests();
std::vector<std::string> manifest_errors();
// Adds a sprite at run time and returns its index.
int add(SpriteInfo info);
// Removes a run-time sprite; manifest sprites cannot be deleted.
bool remove(int id);
// The entry of a live sprite, to change (origin, frames of a run-time sprite); null otherwise.
SpriteInfo* info_mut(int id);
int count();

}  // namespace sprites

int sprite_find(const std::string& name);  // -1 when unknown
const SpriteInfo* sprite_info(int id);     // null when the index is not a sprite
bool sprite_exists(int id);
int sprite_get_number(int id);
int sprite_get_width(int id);
int sprite_get_height(int id);
double sprite_get_xoffset(int id);
double sprite_get_yoffset(int id);
const std::string& sprite_get_name(int id);

}  // namespace rt
