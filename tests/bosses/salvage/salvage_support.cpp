// The salvage fight tests' rig.
#include "bosses/salvage/salvage_support.h"

#include "bosses/salvage/salvage_opener.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace salvagetest {

void SalvageFight::SetUp() {
  dir = rt::make_temp_dir("ng-salvage-");
}

void SalvageFight::TearDown() {
  // The harness goes before its save folder does, so no game is still running on the folder when
  // it is removed.
  h.reset();
  rt::remove_tree(dir);
}

void SalvageFight::start(const std::function<void()>& prepare, bool gl) {
  // A test may call this several times, so the last game is dropped before a new one boots on the
  // same folder.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = gl;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  // The run is set up after the boot and before the room is entered, because the fight starts in
  // the room's first frame. prepare comes last so that it can override these values.
  global::Night = game::NightValue(6);
  global::Route = 3;
  global::Difficulty = 1;
  global::BossPhase = 1;
  global::AllTimeSalvages.clear();
  if (prepare) prepare();
  h->goto_room("Office");
  h->run(1);
  if (global::BossPhase == 0) {
    // A first try plays the opening at the window: its Skip button starts the fight.
    h->click(320, rt::instance_first<game::oSalvageOpener_Manager>()->PhoneButtonY + 12);
    h->run(1);
  }
  ASSERT_NE(boss(), nullptr) << "the fight starts in the night's first frame (at the Skip on a first try)";
  // The opening's tool locks outlast it by a tenth of a second.
  h->run_until([] { return global::Tools == game::ToolsRecord{}; }, 10);
}

std::vector<std::string> SalvageFight::queued() const {
  std::vector<std::string> out;
  if (auto* p = rt::instance_first<oZeduzAdi_Salvage>()) {
    // sfxNOTHING stands for a silent phone and is left out; with no phone at all the list is
    // empty.
    if (p->CurrentSound != rt::audio_get_index("sfxNOTHING"))
      out.push_back(rt::audio_get_name(p->CurrentSound));
    for (int s : p->SoundQueue) out.push_back(rt::audio_get_name(s));
  }
  return out;
}

std::vector<std::vector<int>> SalvageFight::banners() {
  std::vector<std::vector<int>> out;
  for (oSalvage_Summoner* s : rt::instances_of<oSalvage_Summoner>()) out.push_back(s->Summons);
  return out;
}

void SalvageFight::watch(int cam) {
  // The monitor is tapped only when it is down, since the raised one needs no second tap.
  if (!global::CamUp) {
    h->tap(game::input_binding(game::slot::Monitor));
    h->run(2);
  }
  // Camera slots follow one another from Cam1, so camera 6 is Cam1 + 5.
  h->tap(game::input_binding(game::slot::Cam1 + cam - 1));
  h->run(2);
  ASSERT_EQ(global::CamUp, 1);
  ASSERT_EQ(global::Cam, cam);
}

void SalvageFight::enter_phase(int phase) {
  // Each phase is 20 HP deep: phase 2 starts at 80, phase 5 at 20.
  boss()->HP = 100 - 20 * (phase - 1);
  boss()->phase_transition();
  ASSERT_EQ(boss()->Phase, phase);
}

}  // namespace salvagetest
