// Sprite assets made or changed at run time, and the texture groups. Manifest sprites (sprite_registry.h)
// take their pictures from assets/art/<name>.png (a horizontal strip of frames) or, without a file,
// from a generated placeholder: a distinct colour per name, a figure for characters, the short name and
// the frame number. Pixels are known on the CPU too, so fonts and collisions work without a GPU; once a
// sprite is on the GPU its CPU copy is kept only when the game reads it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {

struct SpriteInfo;

// The pixels of a frame (art file or placeholder, made on first use), known without a GPU: for precise
// collision masks and tests. Null when the sprite does not exist; the frame wraps.
const gfx::Image* sprite_frame_pixels(int sprite, double frame);

// Loads an image file as a sprite of `frames` frames side by side, origin (xorig, yorig). A missing,
// broken or oversized file shows a message and gives a fallback sprite (a marked placeholder).
int sprite_add(const std::string& file, int frames, double xorig, double yorig);
// A run-time sprite from pictures (all drawn at the first one's size), origin (xorig, yorig).
int sprite_create_from_images(const std::string& name, std::vector<gfx::Image> frames, double xorig,
                              double yorig);
// A copy of a sprite (frames, origin, box) that can be changed and deleted.
int sprite_duplicate(int sprite);
// Appends pictures to a run-time sprite as frames, each stretched to its size.
bool sprite_append_images(int into, std::vector<gfx::Image> frames);
// Appends the frames of `from` to `into` (a run-time sprite), stretched to its size.
bool sprite_merge(int into, int from);
// A sprite of one frame from a rectangle of a surface; removeback clears the colour of the rectangle's
// bottom-left pixel, smooth softens the edges left by it.
int sprite_create_from_surface(int surf, int x, int y, int w, int h, bool removeback, bool smooth,
                               double xorig, double yorig);
// A frame from a surface rectangle appended to a run-time sprite.
bool sprite_add_from_surface(int sprite, int surf, int x, int y, int w, int h, bool removeback, bool smooth);
// A sprite from a rectangle of the screen, in GUI pixels.
int sprite_create_from_screen(int x, int y, int w, int h, bool removeback, bool smooth, double xorig,
                              double yorig);
// Deletes a run-time sprite (manifest sprites stay).
bool sprite_delete(int sprite);
void sprite_set_offset(int sprite, double xorig, double yorig);

// Pictures made in code for a manifest sprite, used in place of the generic placeholder while the sprite
// has no art file (a fitting assets/art/<name>.png still wins). make gets the manifest entry; frames of
// another size or count are refused (with a debug message) for the generic placeholder.
void sprite_set_generated_art(const std::string& name,
                              std::function<std::vector<gfx::Image>(const SpriteInfo&)> make);
// The names of the sprites that have pictures made in code, sorted.
std::vector<std::string> sprite_generated_art_names();
// The pictures the sprite's maker paints, made anew (none when the sprite has no maker); no fit check.
std::vector<gfx::Image> sprite_make_generated_art(const SpriteInfo& info);

// Texture groups only prefetch: load makes the group's pictures ready on the GPU now, unload frees them
// (they come back on their next use). False for an unknown group. Big placeholder sheets (a frame a
// character) are made a frame at a time on first draw instead.
bool texturegroup_load(const std::string& group);
bool texturegroup_unload(const std::string& group);
// Uploads what the picture worker has made of the group for about budget_ms of the calling thread, and
// has it make a bounded lead of the rest: true once the whole group is on the GPU (or nothing is drawn).
bool texturegroup_load_within(const std::string& group, double budget_ms);
// Which sprites marked only_while_owner_acts the loads above make now (the game knows who can act); the
// others are left to their first draw. All of them without a filter.
void texturegroup_set_owner_filter(std::function<bool(int owner)> may_act);

namespace gfx {

// The colour of a character (a manifest's "owner" ID) for character placeholders; the game gives it.
void set_owner_colour_hook(std::function<int(int owner)> hook);
// Forgets generated pictures so the next use makes them again (after art files changed, in tests).
void forget_sprite_pixels();
// The bytes of the sprites' textures now on the GPU (their sheets' pages and frames of their own).
size_t sprite_texture_bytes();

}  // namespace gfx

}  // namespace rt
