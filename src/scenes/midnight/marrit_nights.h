// The evil route's conversations, "Midnight_Night2_Marrit" to "Midnight_Night5_Marrit": after nights 2
// to 5 Marrit, shown as "White Rabbit", meets the guard in the parking lot while the guard keeps
// bringing her the special scraps. Each closes by stopping her music and wiping to the next location;
// the night-5 one, which she opens herself, fixes the evil route on its first page and skips the fifth
// location for the salvage results, or, with Tillwick's files, ends in the boss's call, whose choice
// decides between the boss and the rabbit.
#pragma once

namespace game {

void register_marrit_nights();

}  // namespace game
