// Every content table and object type of the menus, one line each.
#include "frontend/registration.h"

#include "frontend/art/menu_art.h"
#include "frontend/art/title_art.h"
#include "frontend/customnight/custom_night_menu.h"
#include "frontend/diorama/diorama.h"
#include "frontend/menu/title_menu.h"
#include "frontend/newgame/new_game.h"
#include "frontend/title/title_camera.h"
#include "frontend/title/title_special_character.h"
#include "frontend/title/title_stars.h"
#include "frontend/viewer/camera_main_building.h"
#include "runtime/instance.h"

namespace game {

void register_frontend() {
  register_title_menu();
  register_title_art();
  register_menu_art();
  // Also loads the pose and text tables into function-local statics, so their files are read here
  // and not during the title's first frame.
  register_title_camera();
  rt::register_type<oTitleStars>();
  rt::register_type<oTitle_SpecialCharacter>();
  register_diorama();
  // Covers the taxi, created by the title camera when its Frame reaches 30 in the cutscene move,
  // and the silhouette, created by the taxi at its own frame 140.
  register_new_game();
  register_camera_main_building();
  register_custom_night();
}

}  // namespace game
