// Room definitions: the fixed room index table, room files (size, views, layers, placed instances) and
// the C++ creation code registered for rooms and placed instances.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

class Instance;

struct RoomView {
  bool enabled = true;
  double x = 0, y = 0, w = 640, h = 360;
};

struct RoomLayer {
  int id = -1;
  std::string name;
  double depth = 0;
  bool visible = true;
};

struct PlacedInstance {
  std::string type;
  double x = 0, y = 0;
  std::string layer;
  ValueStruct fields;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  std::optional<double> depth;  // its own depth; none: its layer's
  double image_index = 0;       // the frame it is placed with
  std::string code;  // name of registered instance creation code, or empty
};

struct RoomDef {
  std::string name;
  int index = -1;
  double width = 640, height = 360;
  bool defined = false;  // false: a table entry without a room file (an empty stand-in room)
  RoomView view;
  std::vector<RoomLayer> layers;
  std::vector<PlacedInstance> instances;
};

using RoomCode = std::function<void()>;
using InstanceCode = std::function<void(Instance*)>;

namespace rooms {

// Loads the room table and every room file (embedded at build time). Errors are collected, not thrown.
void load_all();
std::vector<std::string> load_errors();
int count();
const RoomDef* by_index(int index);
const RoomDef* by_name(const std::string& name);
int index_of(const std::string& name);  // -1 when unknown

// Creation code: for a room (after its placed instances), or for a placed instance (after its create).
void register_room_code(const std::string& room, RoomCode code);
void register_instance_code(const std::string& name, InstanceCode code);
const RoomCode* room_code(const std::string& room);
const InstanceCode* instance_code(const std::string& name);

// For tests: defines or replaces a room at run time.
int define(RoomDef def);
// For tests: defines or replaces a room from the text of a room file; -1 when the text is no room file.
int define_from_text(const std::string& name, const std::string& text);

}  // namespace rooms

}  // namespace rt
