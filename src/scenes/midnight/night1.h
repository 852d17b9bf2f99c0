// "Midnight_Night1": the boss's call after the first night, which sends every guard on to the salvage
// locations. Below Lunatic its closing page adds BB to the run's salvages (a Lunatic run starts with
// him); then the wipe to the first location.
#pragma once

namespace game {

void register_night1_call();

}  // namespace game
