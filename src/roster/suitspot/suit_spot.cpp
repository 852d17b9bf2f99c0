// The office parts, the lowering roll and the rigs shared by the suit-spot visitors and the mask threats.
#include "roster/suitspot/suit_spot.h"

#include <tuple>

#include "foundation/block_script.h"
#include "foundation/tables.h"
#include "office/night/night_state.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kRigsPath = "src/roster/suitspot/data/rigs.json";

// The table is a function-local static, so the file is read on the first call and later calls
// return the same object. References into it can therefore be kept.
tables::Registry<RigPart>& rigs() {
  static tables::Registry<RigPart> table = tables::load_keyed<RigPart>(kRigsPath, [](tables::Row& row) {
    RigPart p;
    p.sprite = row.text("sprite");
    p.parent = row.text("parent");
    std::tie(p.dx, p.dy) = row.pair("offset", {p.dx, p.dy});
    p.depth = row.number("depth");
    return p;
  });
  return table;
}

}  // namespace

oOfficeSprite* make_office_part(double x, double y, const char* layer, int sprite, double draw_depth) {
  auto* part =
      static_cast<oOfficeSprite*>(rt::instance_create_layer(x, y, layer, oOfficeSprite::static_type()));
  part->sprite_index = sprite;
  part->image_speed = 0;
  part->DrawDepth = draw_depth;
  return part;
}

oOfficeSprite* office_part(rt::InstanceId id) {
  return rt::Ref<oOfficeSprite>(id).get();
}

void drop_part(rt::InstanceId id) {
  if (oOfficeSprite* part = office_part(id)) rt::instance_destroy(part);
}

// A part that is already gone counts as fully faded, so a caller waiting for true is not held up
// by it. From alpha 1 with step 0.25, three calls return false and the fourth reaches 0, destroys
// the part and returns true.
bool fade_part(rt::InstanceId id, double step) {
  oOfficeSprite* part = office_part(id);
  if (!part) return true;
  part->image_alpha -= step;
  if (part->image_alpha > 0) return false;
  rt::instance_destroy(part);
  return true;
}

void show_sprite(rt::InstanceId id, int sprite) {
  if (oOfficeSprite* part = office_part(id)) part->sprite_index = sprite;
}

// The answer stays true on each call with the monitor down until the caller changes the mode, so a
// caller that rolls must move it on at once or it rolls again next frame.
bool lowered_after_raise(std::string& mode) {
  if (global::CamUp && mode == "WaitForCam") mode = "Wait";
  return !global::CamUp && mode == "Wait";
}

// Only the offset turns with the parent; the angle is the part's own and is not added to the
// parent's. A part given 3 degrees under a parent turned 10 ends at 3, not 13.
PartPose hang(const PartPose& parent, const RigPart& part, double angle) {
  return {parent.x + rot_x(part.dx, part.dy, parent.angle), parent.y + rot_y(part.dx, part.dy, parent.angle),
          angle};
}

void place_part(rt::InstanceId id, const PartPose& pose) {
  oOfficeSprite* part = office_part(id);
  if (!part) return;
  part->x = pose.x;
  part->y = pose.y;
  part->image_angle = -pose.angle;
}

const RigPart& rig_part(std::string_view key) {
  // Static because a reference to it is returned for unknown keys.
  static const RigPart none;
  const RigPart* p = rigs().find(key);
  return p ? *p : none;
}

std::vector<std::string> rig_keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < rigs().size(); ++i) keys.push_back(rigs().key_at(i));
  return keys;
}

void load_rigs() {
  rigs();
}

}  // namespace game
