// Which names outside data (a room file, an addon) may write on a type's instances.
#pragma once

#include <string>

namespace rt {

class TypeInfo;

// True for a field registered on the type or a parent, and for a writable built-in (x, depth, visible,
// sprite_index...).
bool declares_field(const TypeInfo& type, const std::string& fname);

}  // namespace rt
