// QUIZ!'s setting: the question's box at the chain's speed, then the boss's billboard and the locker.
#include "minigames/maze/quiz.h"

#include "dialogue/box/text_box_grumwald.h"
#include "minigames/maze/boss_talk.h"

namespace game {

void oMicrogame_Quiz::on_create() {
  turn_.begin(object_name());
  oTextBox_Grumwald* box = open_boss_box("Microgame_Quiz");
  box->TextSpeed = pace::speed();
  face_the_boss();
}

void register_quiz() {
  rt::register_type<oMicrogame_Quiz>();
}

}  // namespace game
