// The other wall blocks.
#include "freeroam/maze/wall_blocks.h"

#include "frontend/diorama/diorama_textures.h"
#include "office/props/office_props.h"
#include "runtime/gfx/shader.h"

namespace game {

namespace {

// Blocks of differing height are set up once with a texture, footprint and depth, then drawn as
// textured sides between a bottom and a top height. The instance's scales double as texture
// repeats, one scale unit being 32 units of floor. The table fetches its side texture through a
// virtual call, so the stage changes only that and shares the rest.
rt::Texture tex0(int sprite) {
  return rt::sprite_get_texture(sprite, 0);
}

}  // namespace

void oMazeWall_Dark::on_create() {
  oMazeWall::on_create();
  Texture = tex0(sMazeTex_Ceiling);
}

// Read only in on_create, so a subtype's override takes effect at creation and a later change of
// result would not reach Texture.
int oMazeWall_Table::side_sprite() const {
  return sMazeTex_TableCloth;
}

void oMazeWall_Table::on_create() {
  give_own_picture(*this, sMazeBlockTop);
  fix_footprint(tex0(side_sprite()));
  depth = kMazeTableTop;
}

void oMazeWall_Table::on_draw() {
  draw_sides_and_top(kMazeTableTop, kMazeFloor, 0, 1, image_xscale, image_yscale, Texture, Texture, Texture,
                     Texture);
}

int oMazeWall_Stage::side_sprite() const {
  return sMazeTex_Wood;
}

void oMazeWall_OfficeTable::on_create() {
  sprite_index = sMazeTex_Ceiling;
  fix_footprint(tex0(sMazeTex_OfficeTable));
  depth = kMazeTableTop;
}

void oMazeWall_OfficeTable::on_draw() {
  // The long faces take one picture per 96 units, the ends the plain repeat of the dark texture; the kit's
  // single pair of repeats cannot carry both, so the two pairs go as two calls in the kit's face order.
  begin_block_sides();
  const rt::Texture dark = tex0(sMazeTex_Ceiling);
  // Scale 3 is 96 units, so a desk scaled 6 along x gets 6 / 3 = 2 pictures on a long face.
  draw_cropped_sides(corners(), kMazeTableTop, kMazeFloor, 0, 1, image_xscale / 3, image_yscale, Texture,
                     rt::kNoTexture, rt::kNoTexture, rt::kNoTexture);
  draw_cropped_sides(corners(), kMazeTableTop, kMazeFloor, 0, 1, image_xscale / 3, image_yscale, rt::kNoTexture,
                     dark, rt::kNoTexture, rt::kNoTexture);
  draw_cropped_sides(corners(), kMazeTableTop, kMazeFloor, 0, 1, image_xscale / 3, image_yscale, rt::kNoTexture,
                     rt::kNoTexture, Texture, dark);
  end_block_sides();
  draw_self();
}

void oMazeWall_Shelf::on_create() {
  give_own_picture(*this, sMazeBlockTop);
  fix_footprint(tex0(sMazeTex_ShelfWall));
  depth = kMazeShelfTop;
}

void oMazeWall_Shelf::on_draw() {
  // Doubling the scales gives the 16-unit repeat: a wall scaled 3 is 96 units long and takes 6.
  draw_sides_and_top(kMazeShelfTop, kMazeFloor, 0, 1, 2 * image_xscale, 2 * image_yscale, Texture, Texture,
                     Texture, Texture);
}

void oMazeWall_Window::on_draw() {
  depth = kMazeTableTop;
  begin_block_sides();
  const rt::Texture bottom = tex0(sMazeTex_WallBottom), top = tex0(sMazeTex_WallTop);
  draw_cropped_sides(corners(), kMazeTableTop, kMazeFloor, 0, 1, image_xscale, image_yscale, bottom, bottom,
                     bottom, bottom);
  // Leaving 32 to 96 undrawn between the two calls is what makes the opening.
  draw_cropped_sides(corners(), kMazeCeiling, kMazeLintel, 0, 1, image_xscale, image_yscale, top, top, top, top);
  end_block_sides();
  draw_self();
}

}  // namespace game
