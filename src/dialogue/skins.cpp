// The animatronic-skin readers in their no-skin form: skins are not read from the addons folder yet.
#include "dialogue/skins.h"

#include "runtime/gfx/sprites.h"

namespace game {

int skin_sprite(int builtin, int /*id*/, const std::vector<std::string>& /*files*/, int /*frames*/,
                double /*xorig*/, double /*yorig*/) {
  if (builtin < 0) return -1;
  return rt::sprite_duplicate(builtin);
}

rt::SoundId skin_sound(rt::SoundId builtin, int /*id*/, const std::string& /*stem*/) {
  return builtin;
}

}  // namespace game
