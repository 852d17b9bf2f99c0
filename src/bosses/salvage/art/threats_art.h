// The salvage boss's threats' pictures drawn in code: his head in a doorway, the wire hanging into the
// office and the strands of his wire tangle.
#pragma once

namespace game {

void register_salvage_threats_art();

}  // namespace game
