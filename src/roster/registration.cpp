// Every content table and object type of the roster, one line each.
#include "roster/registration.h"

#include "foundation/save_data.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "roster/door_attackers/art/door_attacker_art.h"
#include "roster/door_attackers/jollock_skarvo.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "roster/door_attackers/molten_tobbin.h"
#include "roster/door_attackers/withered_tobbin.h"
#include "roster/haunts/art/haunts_art.h"
#include "roster/haunts/nightmare_grumwald.h"
#include "roster/haunts/plkmoijnbu.h"
#include "roster/haunts/toy_vimsy.h"
#include "roster/haunts/vespereen.h"
#include "roster/intruders/art/intruder_art.h"
#include "roster/intruders/gnarlfang.h"
#include "roster/intruders/gnarlfang_rig.h"
#include "roster/intruders/mossby.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "roster/monitor_costs/vexhop.h"
#include "roster/nuisances/art/nuisance_art.h"
#include "roster/nuisances/music_man.h"
#include "roster/nuisances/pippit.h"
#include "roster/nuisances/quillon.h"
#include "roster/nuisances/snerkle.h"
#include "roster/onetimers/art/onetimers_art.h"
#include "roster/onetimers/coffee.h"
#include "roster/onetimers/doravel.h"
#include "roster/onetimers/hexlark.h"
#include "roster/onetimers/jollock_vimsy.h"
#include "roster/onetimers/pixbrat.h"
#include "roster/platformer/art/platformer_cast_art.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "roster/platformer/nubbet.h"
#include "roster/risers/art/risers_art.h"
#include "roster/risers/endoskeleton.h"
#include "roster/risers/grislow.h"
#include "roster/risers/grislow_candy.h"
#include "roster/risers/window.h"
#include "roster/risers/withered_skarvo.h"
#include "roster/salvage_data.h"
#include "roster/stage/art/stage_art.h"
#include "roster/stage/coilwick.h"
#include "roster/stage/eyed_walkers.h"
#include "roster/stage/skarvo.h"
#include "roster/stage/stage_data.h"
#include "roster/stage/tobbin.h"
#include "roster/strikers/art/counter_art.h"
#include "roster/strikers/carnivelle.h"
#include "roster/strikers/gnawley.h"
#include "roster/strikers/toy_tobbin.h"
#include "roster/suitspot/art/suitspot_art.h"
#include "roster/suitspot/candy.h"
#include "roster/suitspot/golden_tobbin.h"
#include "roster/suitspot/klonkle.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/suit_spot.h"
#include "roster/suitspot/withered_zibbet.h"
#include "roster/vents/art/vent_art.h"
#include "roster/vents/bb.h"
#include "roster/vents/jj.h"
#include "roster/vents/mr_gorrum.h"
#include "roster/vents/plain_crawlers.h"
#include "roster/vents/sinnet.h"
#include "roster/watchers/art/watchers_art.h"
#include "roster/watchers/watchers.h"

namespace game {

// Sets up the whole roster in one straight pass without branches. Data tables and spoken lines are
// loaded first, then the salvage list gets its ID check, then the shared data and the art go in,
// and last come the object types. Most types are registered directly through rt::register_type;
// groups that have a registration function of their own are called by that instead. Nothing is
// returned, so the effect lies wholly in the tables and registries the calls fill.
void register_roster() {
  load_animatronic_table();
  load_descriptions();
  load_camera_art();
  load_score_targets();
  load_music_man_cues();
  load_quillon_lines();
  load_vent_crawler_params();
  load_phantom_lists();
  load_rigs();
  load_stage_tables();
  load_jollock_tobbin_lines();
  load_gnarlfang_rig();
  load_mossby_parts();
  load_window_exclusion();
  // Forces the function-local static in grislow.cpp, so the clip lists are read at this point and
  // not at the first spoken line. Calling it again reads nothing, since the static is already
  // built.
  load_grislow_lines();
  load_cupcake_spots();
  load_nubbet_slots();
  load_salvage_data();
  // The run file's salvage list names rows of the ID table.
  set_id_table("_Salvages", [](int id) { return animatronic_row(id) != nullptr; });

  // Registration starts only after the load calls above, so code called from here on can rely on
  // their tables.
  register_animatronic_data();
  register_roster_contract();
  register_descriptions();
  register_stage_art();  // before the camera sheets, which it paints on
  register_roster_art();
  register_striker_art();
  register_nuisance_art();
  register_vent_art();
  register_suitspot_art();
  register_door_attacker_art();
  register_intruder_art();
  // Hands over painting functions keyed by sprite name. Each takes the size, origin and frame
  // count from the sprite info it is given, and the body painters look up their colours by
  // animatronic ID.
  register_risers_art();

  rt::register_type<oToyTobbin>();
  rt::register_type<oGnawley>();
  rt::register_type<oBaby>();
  rt::register_type<oWumbit>();
  rt::register_type<oDazuvodezo>();
  rt::register_type<oVexhop>();
  rt::register_type<oSnerkle>();
  rt::register_type<oPippit>();
  rt::register_type<oPippitPopup>();
  rt::register_type<oMusicMan>();
  register_quillon();  // with its outline shader
  rt::register_type<oToyZibbet>();
  rt::register_type<oWitheredVimsy>();
  rt::register_type<oBB>();
  rt::register_type<oJJ>();
  rt::register_type<oMrGorrum>();
  rt::register_type<oSinnet>();
  rt::register_type<oSkrindle>();
  rt::register_type<oPhantoms>();
  rt::register_type<oNightmareBB>();
  rt::register_type<oJunkabelle>();
  rt::register_type<oRufflin>();
  rt::register_type<oFizzlewick>();
  // The watchers, one-timers, haunts and platformer cast have their art registered beside their
  // types, not in the art block above.
  register_watchers_art();
  rt::register_type<oGoldenTobbin>();
  rt::register_type<oShadowTobbin>();
  rt::register_type<oKlonkle>();
  rt::register_type<oWitheredZibbet>();
  rt::register_type<oWitheredZibbetTest>();
  rt::register_type<oCandy>();
  // Passes the function itself; place_klonkle is not called on this line.
  add_office_placement(place_klonkle);
  rt::register_type<oTobbin>();
  rt::register_type<oZibbet>();
  rt::register_type<oVimsy>();
  rt::register_type<oSkarvo>();
  rt::register_type<oCoilwick>();
  register_doravel();
  register_coffee();
  register_pixbrat();
  register_hexlark();
  register_jollock_vimsy();
  register_onetimers_art();
  rt::register_type<oWitheredTobbin>();
  rt::register_type<oJollockTobbin>();
  rt::register_type<oJollockSkarvo>();
  rt::register_type<oMoltenTobbin>();
  rt::register_type<oGnarlfang>();
  rt::register_type<oMossby>();
  rt::register_type<oEndoskeleton>();
  rt::register_type<oWitheredSkarvo>();
  rt::register_type<oGrislow>();
  // oGrislow::reset() creates these in pairs, left and right, and its release() destroys them.
  // They are instances in the world and not parts of Grislow's rig, so they need a type of their
  // own.
  rt::register_type<oCandyBowl>();
  // While one of these exists, Grislow's jaw and brow follow the pointer instead of idling.
  rt::register_type<oGrislowCandy>();
  rt::register_type<oVespereen>();
  rt::register_type<oToyVimsy>();
  rt::register_type<oCupcake>();
  rt::register_type<oPLKMOIJNBU>();
  rt::register_type<oNightmareGrumwald>();
  register_haunts_art();
  rt::register_type<oNightmareTobbin>();
  // Covers two types, the Nubbet in its wall slot and the large one latched over the screen.
  register_nubbets();
  register_nightmare_zibbet();
  rt::register_type<oNightmareVimsy>();
  rt::register_type<oNightmareSkarvo>();
  register_platformer_cast_art();
}

}  // namespace game
