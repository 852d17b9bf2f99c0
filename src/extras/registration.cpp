// Every content table and object type of the extras, one line each.
#include "extras/registration.h"

#include "extras/art/concept_art_art.h"
#include "extras/art/extras_art.h"
#include "extras/art/gallery_art.h"
#include "extras/art/music_player_art.h"
#include "extras/art/records_art.h"
#include "extras/conceptart/concept_art_gallery.h"
#include "extras/gallery/animatronic_gallery.h"
#include "extras/gallery/animatronic_select.h"
#include "extras/gallery/gallery_database.h"
#include "extras/gallery/jumpscare_test.h"
#include "extras/hub/extras_hub.h"
#include "extras/hub/extras_page.h"
#include "extras/music/music_player.h"
#include "extras/pages/building_viewer_page.h"
#include "extras/pages/credits_page.h"
#include "extras/pages/endless_selector.h"
#include "extras/pages/minigames_page.h"
#include "extras/pages/statistics_page.h"
#include "extras/pages/trophies_page.h"
#include "extras/rematch/boss_rematch.h"

namespace game {

// Runs the extras' start-up registrations one after another in a fixed order and returns nothing,
// keeping no flag of its own, so the once-per-process rule rests with the caller.
void register_extras() {
  register_extras_art();
  register_records_art();
  register_extras_pages();
  register_credits_page();
  register_building_viewer_page();
  // Covers two types, the page and its custom picker, together with the rematch tables, so the
  // picker needs no line of its own.
  register_boss_rematch();
  register_endless_selector();
  register_statistics_page();
  // Reads the trophy records too, so they have no separate load call here.
  register_trophies_page();
  register_minigames_page();
  register_concept_art_gallery();
  register_concept_art_art();
  register_music_player();
  register_music_player_art();
  register_gallery_art();
  // The gallery's tables load through their own call, placed ahead of the select, gallery and
  // jumpscare test registrations.
  load_gallery_tables();
  register_animatronic_select();
  register_animatronic_gallery();
  register_jumpscare_test();
  register_extras_hub();
}

}  // namespace game
