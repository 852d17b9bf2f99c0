// The boss fights' registration table: the salvage boss fight's tables, object types and pictures.
#pragma once

namespace game {

void register_bosses();

}  // namespace game
