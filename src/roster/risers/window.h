// The front window that Endoskeleton, Withered Skarvo and Grislow share: none of them starts to rise
// while another is up (src/roster/risers/data/window_exclusion.json names the modes that let it).
#pragma once

#include <string>
#include <vector>

namespace game {

// The three that rise at the front window.
enum class WindowRiser { Endoskeleton, WitheredSkarvo, Grislow };

// How many of the other risers keep this one from rising now; one that does not exist keeps no one.
int window_blockers(WindowRiser riser);
// True when nothing keeps the riser from rising.
inline bool window_free_for(WindowRiser riser) {
  return window_blockers(riser) == 0;
}
// The modes of the other riser in which it lets this one rise (empty when the table has no row).
const std::vector<std::string>& window_modes_allowing(WindowRiser riser, WindowRiser other);
// Reads the table (once; start-up calls it).
void load_window_exclusion();

}  // namespace game
