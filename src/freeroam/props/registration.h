// The salvage locations' props: their object types, table and pictures.
#pragma once

namespace game {

void register_props();

}  // namespace game
