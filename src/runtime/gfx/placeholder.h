// Generated pictures for sprites that have no art file yet: one image per frame at the manifest's size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"

namespace rt::gfx {

// The four base colours of four-colour art, lightest to darkest (#E0F8D0, #88C070, #346856, #002F33).
extern const int kFourColours[4];

// The distinct colour a name gets (r | g << 8 | b << 16).
int name_colour(const std::string& name);
// The name without its sprite prefix ("sOfficeWallFront" -> "OfficeWallFront").
std::string short_name(const std::string& name);

// A character figure filling img: ears, head, body, arms and legs in the body colour with a dark rim and
// eyes, at most three quarters as wide as high, centred; the pixels around it are left as they are.
void draw_figure(Image& img, uint32_t body, uint32_t rim);

// owner_colour gives a character's colour, or -1 when it has none.
std::vector<Image> make_placeholder(const SpriteInfo& info, const std::function<int(int)>& owner_colour);
// Frame f (0 to frames - 1) of the placeholder alone, as make_placeholder paints it.
Image make_placeholder_frame(const SpriteInfo& info, int frame, const std::function<int(int)>& owner_colour);

}  // namespace rt::gfx
