// "EndingArgument": the ultimate route's last scene before the credits, an argument of three voices
// (The Boss, the Hooded Man, the White Rabbit) over the two figures its host draws. The first pages run
// by themselves and ignore confirm; the last three wait for it. Page actions turn the host's figures
// (marrit_switch, brevin_switch); the closing page hands over to the host, which closes its curtain and
// fades to the credits. There is no wipe and no talk-sprite actor.
#pragma once

namespace game {

// Registers the scene and reads its pages.
void register_ending_argument();

}  // namespace game
