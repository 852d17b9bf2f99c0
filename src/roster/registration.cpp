// Every content table and object type of the roster, one line each.
#include "roster/registration.h"

#include "foundation/save_data.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "roster/monitor_costs/vexhop.h"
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

namespace game {

void register_roster() {
  load_animatronic_table();
  load_descriptions();
  load_camera_art();
  load_score_targets();
  load_rigs();
  // The run file's salvage list names rows of the ID table.
  set_id_table("_Salvages", [](int id) { return animatronic_row(id) != nullptr; });

  register_animatronic_data();
  register_roster_contract();
  register_descriptions();
  register_roster_art();
  register_striker_art();
  register_suitspot_art();

  rt::register_type<oToyTobbin>();
  rt::register_type<oGnawley>();
  rt::register_type<oBaby>();
  rt::register_type<oWumbit>();
  rt::register_type<oDazuvodezo>();
  rt::register_type<oVexhop>();
  rt::register_type<oGoldenTobbin>();
  rt::register_type<oShadowTobbin>();
  rt::register_type<oKlonkle>();
  rt::register_type<oWitheredZibbet>();
  rt::register_type<oWitheredZibbetTest>();
  rt::register_type<oCandy>();
  add_office_placement(place_klonkle);
}

}  // namespace game
