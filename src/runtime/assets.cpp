// Resolution of asset names used by code.
#include "runtime/assets.h"

#include <array>

#include "runtime/gfx/sprite_registry.h"

namespace rt {

namespace {

// Turns asset names into IDs on first use, through one resolver per asset kind. Each AssetRef adds
// itself to a shared list when constructed, and that list lets all references be reset or checked
// together. Both tables are function-local statics, so they exist even when a global AssetRef is
// constructed before this file's own globals.
std::vector<AssetRef*>& all_refs() {
  static std::vector<AssetRef*> v;
  return v;
}

std::array<assets::Resolver, static_cast<size_t>(AssetKind::Count)>& resolvers() {
  static std::array<assets::Resolver, static_cast<size_t>(AssetKind::Count)> r = {
      [](const std::string& n) { return sprite_find(n); }, nullptr, nullptr};
  return r;
}

const char* kind_text(AssetKind k) {
  switch (k) {
    case AssetKind::Sprite:
      return "sprite";
    case AssetKind::Sound:
      return "sound";
    case AssetKind::Shader:
      return "shader";
    default:
      return "asset";
  }
}

}  // namespace

AssetRef::AssetRef(AssetKind kind, const char* name) : kind_(kind), name_(name) {
  all_refs().push_back(this);
}

int AssetRef::id() const {
  // -2 means not yet looked up. A resolver's answer is cached even when negative, so a failed name
  // isn't retried until a reset.
  if (id_ == -2) {
    assets::Resolver r = resolvers()[static_cast<size_t>(kind_)];
    if (!r) return -1;  // its module is not up yet: try again later
    id_ = r(name_);
  }
  return id_;
}

namespace assets {

void set_resolver(AssetKind kind, Resolver r) {
  resolvers()[static_cast<size_t>(kind)] = r;
  // IDs cached from the previous resolver may not fit the new one.
  reset_refs();
}

std::vector<std::string> missing_refs() {
  std::vector<std::string> out;
  // Kinds without a resolver are skipped, as every reference of theirs would give -1 and look
  // missing. Calling id() here also caches the IDs.
  for (AssetRef* r : all_refs())
    if (resolvers()[static_cast<size_t>(r->kind())] && r->id() < 0)
      out.push_back(std::string(kind_text(r->kind())) + " " + r->name());
  return out;
}

void reset_refs() {
  for (AssetRef* r : all_refs()) r->reset();
}

}  // namespace assets

}  // namespace rt
