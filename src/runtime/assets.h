// Names of assets used by code (sprites, sounds, shaders), resolved to indices on first use and checked
// all at once at start-up: a name missing from its manifest is an error in debug builds and in tests.
#pragma once

#include <string>
#include <vector>

namespace rt {

enum class AssetKind { Sprite, Sound, Shader, Count };

class AssetRef {
 public:
  AssetRef(AssetKind kind, const char* name);
  AssetRef(const AssetRef&) = delete;
  AssetRef& operator=(const AssetRef&) = delete;
  // The asset's index, or -1 when the name is unknown.
  int id() const;
  const char* name() const { return name_; }
  AssetKind kind() const { return kind_; }
  void reset() const { id_ = -2; }

 private:
  AssetKind kind_;
  const char* name_;
  mutable int id_ = -2;  // -2: not resolved yet
};

// inline const SpriteRef sCupcake{"sCupcake"}; then draw_sprite(sCupcake, 0, x, y).
struct SpriteRef : AssetRef {
  explicit SpriteRef(const char* name) : AssetRef(AssetKind::Sprite, name) {}
  operator int() const { return id(); }
};
struct SoundRef : AssetRef {
  explicit SoundRef(const char* name) : AssetRef(AssetKind::Sound, name) {}
  operator int() const { return id(); }
};
struct ShaderRef : AssetRef {
  explicit ShaderRef(const char* name) : AssetRef(AssetKind::Shader, name) {}
  operator int() const { return id(); }
};

namespace assets {

using Resolver = int (*)(const std::string& name);
// Each asset module installs the lookup of its kind (the sprite registry, the sound bank, the shaders).
void set_resolver(AssetKind kind, Resolver r);
// Every referenced name that its manifest lacks, as "kind name" texts.
std::vector<std::string> missing_refs();
// Forgets resolved indices (after a manifest reload in tests).
void reset_refs();

}  // namespace assets

}  // namespace rt
