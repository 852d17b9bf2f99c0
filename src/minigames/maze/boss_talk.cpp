// The boss's billboard, the locker and the boss's boxes.
#include "minigames/maze/boss_talk.h"

#include "bosses/grumwald/maze_camera_locker.h"
#include "dialogue/box/text_box_grumwald.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

const char* const kBossSpeaker = "Grumwald";

}  // namespace

// The box comes back with its scene already loaded, so a caller can still tune it, as QUIZ! does
// with its TextSpeed.
oTextBox_Grumwald* open_boss_box(const std::string& key) {
  auto* box = rt::instance_create_depth<oTextBox_Grumwald>(0, 0, 0);
  game_text(*box, key);
  return box;
}

oTextBox_Grumwald* open_instruction_box(const std::string& instruction) {
  auto* box = rt::instance_create_depth<oTextBox_Grumwald>(0, 0, 0);
  box->add_page("", "");
  // Must run before the instruction is added: TextPageNumber then still names the place the next
  // page takes, so the lock falls on the instruction.
  box->set_lock(box->TextPageNumber, true);
  box->add_page(instruction, kBossSpeaker);
  box->add_page("", "");
  return box;
}

void face_the_boss() {
  rt::instance_create_depth<o3DMaze_CameraLocker>(0, 0, 0);
  auto* boss = rt::instance_create_depth<oInteraction_Animatronic>(
      kBossBillboardX, kBossBillboardY, 0, [](oInteraction_Animatronic* b) { b->AnimatronicID = kBossPortrait; });
  // Set after creation, because the spot takes its portrait's height while being created and would
  // overwrite an earlier value.
  boss->Height = kBossBillboardHeight;
}

void show_cracked(rt::InstanceId instruction_box) {
  rt::instance_destroy(instruction_box);
  open_boss_box("Grumwald_Cracked");
}

}  // namespace game
