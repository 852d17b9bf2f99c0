// What a solved code lock does to the dialogue: every open box goes and a new one opens the lock's
// success scene.
#pragma once

#include <string>

namespace game {

// Destroys every dialogue box and opens the scene in a new one.
void open_lock_result(const std::string& scene);

}  // namespace game
