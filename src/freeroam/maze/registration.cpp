// Every object type of the locations' architecture, one line each, its table and its pictures.
//
// The type tree (a crouching guard is stopped only by oMazeWall and its children, so boards, locked
// doors and the round stages' rings bar the way crouched too; the swinging door stays out of the wall set,
// so the chaser's paths and sight pass doorways):
//   oMaze_Object                      every drawable the load zones show and hide
//     oMazeWallParent                 stops an upright guard, blocks the chaser; a crouching guard passes:
//       oMazeWall_Partial             the hanging wall
//       oMazeWall_Vent                the vent duct
//       oMazeWall                     the plain wall; stops a crouching guard too
//         oMazeWall_Dark, oMazeWall_Table (oMazeWall_Stage), oMazeWall_OfficeTable, oMazeWall_Shelf,
//         oMazeWall_Window, oMazeWall_PartialBottom
//         oMazeWall_Flat, oMazeWall_Invisible, oMazeWall_VentSeal, oMazeWall_Flat_Loop
//         oMazeDoor_Unmoving          the locked door (changed in place into oMazeDoor by the lock scenes)
//     oMazeDoor                       the swinging door
//     oMazeSign (oMazeSign_Poster, oMazeSign_Looping)
//     oMazeFloor, oMazeFloorDecoration (oMazeFloorDecoration_Hatchet), oMazeCeiling, oMazeVent,
//     oMazeFloor_Vent, oMazeShelf
//   oLoadZone                         a load zone (no drawable)
#include "freeroam/maze/registration.h"

#include "freeroam/maze/art/circus_art.h"
#include "freeroam/maze/art/house_art.h"
#include "freeroam/maze/art/maze_art.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/partial_walls.h"
#include "freeroam/maze/shelf_board.h"
#include "freeroam/maze/strips.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/vent_duct.h"
#include "freeroam/maze/wall_blocks.h"

namespace game {

void register_maze() {
  rt::register_type<oMaze_Object>();
  rt::register_type<oMazeWallParent>();
  rt::register_type<oMazeWall>();
  rt::register_type<oMazeWall_Partial>();
  rt::register_type<oMazeWall_Vent>();
  rt::register_type<oMazeWall_Dark>();
  rt::register_type<oMazeWall_Table>();
  rt::register_type<oMazeWall_Stage>();
  rt::register_type<oMazeWall_OfficeTable>();
  rt::register_type<oMazeWall_Shelf>();
  rt::register_type<oMazeWall_Window>();
  rt::register_type<oMazeWall_PartialBottom>();
  rt::register_type<oMazeWall_Flat>();
  rt::register_type<oMazeWall_Invisible>();
  rt::register_type<oMazeWall_VentSeal>();
  rt::register_type<oMazeWall_Flat_Loop>();
  rt::register_type<oMazeDoor_Unmoving>();
  rt::register_type<oMazeDoor>();
  rt::register_type<oMazeSign>();
  rt::register_type<oMazeSign_Poster>();
  rt::register_type<oMazeSign_Looping>();
  rt::register_type<oMazeFloor>();
  rt::register_type<oMazeFloorDecoration>();
  rt::register_type<oMazeFloorDecoration_Hatchet>();
  rt::register_type<oMazeCeiling>();
  rt::register_type<oMazeVent>();
  rt::register_type<oMazeFloor_Vent>();
  rt::register_type<oMazeShelf>();
  rt::register_type<oLoadZone>();
  load_unload_zones();
  register_maze_art();
  register_circus_art();
  register_house_art();
}

}  // namespace game
