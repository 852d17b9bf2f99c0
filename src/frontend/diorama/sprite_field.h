// A prop's texture sprite as a reflected field: rooms name the sprite ("sTitleTex_Tree"), code and tests
// may give its index.
#pragma once

#include <string>

#include "runtime/gfx/sprite_registry.h"
#include "runtime/reflect.h"

namespace game {

struct SpriteField {
  int id = -1;
  SpriteField() = default;
  SpriteField(int sprite) : id(sprite) {}  // NOLINT: a sprite index reads as the field
  operator int() const { return id; }      // NOLINT
};

}  // namespace game

namespace rt {

template <>
struct ValueTraits<game::SpriteField> {
  static Value to(const game::SpriteField& s) { return Value(static_cast<double>(s.id)); }
  // A name the sprites lack is refused with its name, so the prop keeps its own sprite.
  static bool from(const Value& v, game::SpriteField& out, std::string& err) {
    if (v.is_string()) {
      const int id = sprite_find(v.str());
      if (id < 0) {
        err = "no sprite is named \"" + v.str() + "\"";
        return false;
      }
      out.id = id;
      return true;
    }
    return ValueTraits<int>::from(v, out.id, err);
  }
};

}  // namespace rt
