// shFog, the fog of the 3D rooms: textured drawing times the vertex colour, faded toward black with the
// distance of each vertex from the eye (through the world and view matrices in use), linearly from the
// uniform "fogStart" (no fade) to "fogEnd" (black), in world units; clear texels leave no mark, nor depth.
// fogStart may be negative: the fade then already stands at -fogStart / (fogEnd - fogStart) at the eye,
// so a whole scene seen from above lies in a haze that thickens with distance and never clears. An end not
// beyond the start is taken as a step from unfaded to black at the start.
#pragma once

#include "runtime/assets.h"

namespace rt {

inline const ShaderRef shFog{"shFog"};

// Registers shFog (again: the same shader anew, its uniforms back to 0) and returns its index.
int register_fog_shader();

}  // namespace rt
