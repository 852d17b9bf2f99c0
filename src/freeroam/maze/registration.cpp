// Every object type of the locations' architecture, one line each, and its pictures.
//
// The type tree:
//   oMaze_Object                      every drawable the load zones show and hide
//     oMazeWallParent                 stops an upright guard, blocks the chaser; a crouching guard passes:
//       oMazeWall_Partial             the hanging wall
//       oMazeWall                     stops a crouching guard too
#include "freeroam/maze/registration.h"

#include "freeroam/maze/art/maze_art.h"
#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/partial_walls.h"

namespace game {

void register_maze() {
  rt::register_type<oMaze_Object>();
  rt::register_type<oMazeWallParent>();
  rt::register_type<oMazeWall>();
  rt::register_type<oMazeWall_Partial>();
  register_maze_art();
}

}  // namespace game
