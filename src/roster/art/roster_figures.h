// The roster's placeholder art, drawn in code while no art file replaces it: standing figures in an ID's
// colour labelled with its name and a caption, owner-coloured shapes for office parts, and the camera
// pictures of src/roster/data/camera_art.json (one figure per frame of a camera sheet).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// A box in a picture's pixels, corners inclusive.
struct ArtBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A standing figure of the ID's colour filling the box, with the ID's name and, when given, the caption
// ("Zibbet - Dining Area") in outlined text under its head, over what is there.
void paint_roster_figure(rt::gfx::Image& img, const ArtBox& box, int id, const std::string& caption = "");
// An office part of the ID: a rounded shape of its colour filling the box, with a dark rim and the label
// ("Zibbet eyes") across its middle.
void paint_roster_shape(rt::gfx::Image& img, const ArtBox& box, int id, const std::string& label);
// The ID's colour, grey for an ID without a row.
int roster_colour(int id);
// The label a figure carries: the ID's name, then " - " and the caption when there is one.
std::string roster_label(int id, const std::string& caption);

// The sprites whose frames camera_art.json lists.
std::vector<std::string> camera_art_names();
// The frames of one of them at its manifest size: each listed frame its figure, the others clear.
std::vector<rt::gfx::Image> make_camera_art(const rt::SpriteInfo& sprite);
// Art of a camera sheet's frame that is not a plain figure (a curtain, a prop): a painter of the listed
// frames of a sheet, run over the frame after its figure. Added before the sheet's pictures are made.
using CameraFramePainter = std::function<void(rt::gfx::Image& img, int frame)>;
void add_camera_frame_painter(const std::string& sprite, const std::vector<int>& frames,
                              CameraFramePainter paint);
// Reads camera_art.json (once; start-up calls it before any picture is made).
void load_camera_art();
// Hands the roster's pictures to the sprite loader.
void register_roster_art();

}  // namespace game
