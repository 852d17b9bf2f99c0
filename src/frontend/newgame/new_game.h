// A fresh run from the title menu: what the guard and difficulty entries start, and the types of the
// taxi cutscene that plays before the first night.
#pragma once

namespace game {

// Registers the taxi, the guard's silhouette and their pictures.
void register_new_game();

}  // namespace game
