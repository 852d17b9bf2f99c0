// Every prop type of the locations, one line each, its table and its pictures.
//
// The type tree (under oMaze_Object, so the zones show and hide them; see prop_sets.h):
//   oMaze_PropSolid (a member of the wall set)   furniture: stops the guard, upright or crouched, and
//                                                blocks the chaser over its own picture
//     oMazeProp_Chair, oMazeProp_Bed, oMazeProp_BedThin, oMazeProp_Fridge, oMazeProp_Oven,
//     oMazeProp_KitchenCounter                   the table's boxes (box_props.h)
//     oMazeProp_TavikTV, oMazeProp_Dresser, oMazeProp_Stairs, oMazeProp_CircusControls, oMazeProp_Sofa
//     oMazeProp_ArcadeCabinet, oMazeProp_GiftBox,
//     oMazeProp_Speaker, oMazeProp_MonitorTiny,
//     oMazeProp_Monitor (under MazeFacedBox)     their own pictures as placed
//     oMazeProp_Carousel, oMazeProp_ControlModule  over the platform's and the body's squares, unturned
//     oMazeProp_PartsBox, oMazeProp_PuppetBox    no picture of their own: they block nothing as placed
//   oMaze_PropWalkthrough                        walked through or under
//     oMazeProp_KitchenCupboard                  hangs from 72 to 120, over the guard's eye
//     oMazeDoorway, oMaze_Window                 frames, no picture of their own
//     oMazeProp_HouseRoof                        from the eaves at 128 up
//     oMazeProp_PiratesCove, oMazeProp_JollockStage,
//     oMazeProp_Elevator (under MazeRingProp)    they block only by the flat walls of their rings
#include "freeroam/props/registration.h"

#include "freeroam/props/arcade_cabinet.h"
#include "freeroam/props/art/props_art.h"
#include "freeroam/props/box_props.h"
#include "freeroam/props/carousel.h"
#include "freeroam/props/circus_controls.h"
#include "freeroam/props/control_module.h"
#include "freeroam/props/dresser.h"
#include "freeroam/props/faced_boxes.h"
#include "freeroam/props/frames.h"
#include "freeroam/props/gift_box.h"
#include "freeroam/props/house_roof.h"
#include "freeroam/props/open_boxes.h"
#include "freeroam/props/prop_sets.h"
#include "freeroam/props/round_stages.h"
#include "freeroam/props/sofa.h"
#include "freeroam/props/stairs.h"
#include "freeroam/props/television.h"

namespace game {

void register_props() {
  rt::register_type<oMaze_PropSolid>();
  rt::register_type<oMaze_PropWalkthrough>();
  rt::register_type<oMazeProp_Chair>();
  rt::register_type<oMazeProp_Bed>();
  rt::register_type<oMazeProp_BedThin>();
  rt::register_type<oMazeProp_Fridge>();
  rt::register_type<oMazeProp_Oven>();
  rt::register_type<oMazeProp_KitchenCounter>();
  rt::register_type<oMazeProp_KitchenCupboard>();
  rt::register_type<oMazeProp_TavikTV>();
  rt::register_type<oMazeProp_Dresser>();
  rt::register_type<oMazeProp_PartsBox>();
  rt::register_type<oMazeProp_PuppetBox>();
  rt::register_type<oMazeProp_Stairs>();
  rt::register_type<oMazeProp_CircusControls>();
  rt::register_type<oMazeDoorway>();
  rt::register_type<oMaze_Window>();
  rt::register_type<oMazeProp_HouseRoof>();
  rt::register_type<oMazeProp_Sofa>();
  rt::register_type<oMazeProp_ArcadeCabinet>();
  rt::register_type<oMazeProp_GiftBox>();
  rt::register_type<MazeFacedBox>();
  rt::register_type<oMazeProp_Speaker>();
  rt::register_type<oMazeProp_MonitorTiny>();
  rt::register_type<oMazeProp_Monitor>();
  load_box_props();
  rt::register_type<oMazeProp_Carousel>();
  rt::register_type<oMazeProp_ControlModule>();
  rt::register_type<MazeRingProp>();
  rt::register_type<oMazeProp_PiratesCove>();
  rt::register_type<oMazeProp_JollockStage>();
  rt::register_type<oMazeProp_Elevator>();
  load_faced_boxes();
  load_carousel();
  load_control_module();
  register_props_art();
}

}  // namespace game
