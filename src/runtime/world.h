// The world: every live instance, the current room, the frame loop and the instance functions the game
// calls (create, destroy, find, count, activate, change type, go to a room, restart, end).
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/instance.h"
#include "runtime/room.h"

namespace rt {

class World {
 public:
  // The one world. Inline: handlers ask for it thousands of times a frame.
  static World& get() {
    World* w = the_.load(std::memory_order_acquire);
    return w ? *w : make();
  }

  // Runs one frame: every step-family event, the removal of destroyed instances, every draw and GUI
  // event (headless too), then the pending room change, restart or end.
  void step_frame();

  // Start-up: enter the first room of the table.
  void start();
  // Clean-up of everything (instances' clean-up handlers run), for tests and shutdown.
  void shutdown();
  // Runs the game-end handlers, then stops the loop (window closed, game_end()).
  void end_game();
  bool ended() const { return ended_; }
  long frame() const { return frame_; }

  // Instances.
  Instance* create(TypeInfo& type, double x, double y, double depth, int layer = -1,
                   const ValueStruct* fields = nullptr,
                   const std::function<void(Instance*)>* pre_create = nullptr);
  void destroy(Instance* inst, bool run_destroy_handler = true);
  void change_type(Instance* inst, TypeInfo& type, bool run_events);
  void set_active(Instance* inst, bool active);
  Instance* find_by_id(InstanceId id) const;
  // Any instance, deactivated ones included (for activation by id).
  Instance* find_any_by_id(InstanceId id) const;

  // Calls fn for every live, active instance of the type and its children, in creation order,
  // over a snapshot taken at the call (instances created meanwhile are left out).
  void for_each(TypeInfo& type, const std::function<void(Instance*)>& fn);
  std::vector<Instance*> collect(TypeInfo& type, bool include_inactive = false);
  Instance* first(TypeInfo& type);
  Instance* nth(TypeInfo& type, int n);
  int count(TypeInfo& type);
  Instance* nearest(TypeInfo& type, double x, double y, const Instance* exclude = nullptr);
  Instance* furthest(TypeInfo& type, double x, double y);

  void deactivate_all(const Instance* except);
  void activate_all();
  void deactivate_type(TypeInfo& type, const Instance* except = nullptr);
  void activate_type(TypeInfo& type);

  // Rooms.
  const RoomDef& room() const { return *room_; }
  int room_index() const { return room_ ? room_->index : -1; }
  void goto_room(int index);
  void restart_room() { goto_room(room_index()); }
  void restart_game() { restart_pending_ = true; }
  bool room_change_pending() const { return next_room_ >= 0 || restart_pending_; }
  int layer_id(const std::string& name) const;
  const RoomLayer* layer(int id) const;
  RoomLayer* layer_mut(int id);
  int layer_create(double depth, const std::string& name = "");
  int layer_depth(int id) const;
  // Hooks around a layer's part of the normal draw pass (see layer_set_draw_hooks below).
  void set_layer_draw_hooks(int id, std::function<void()> begin, std::function<void()> end);

  // Applies a requested room change, restart or end now (the frame loop does this at the end of a frame).
  void apply_pending_changes();

  // The instance whose handler is running, or null outside handlers.
  Instance* current() const { return current_; }
  // Counts every moment from which code may reach instances other than the running handler's own: a
  // handler starting or ending into another or into the loop, and every call here that hands instances
  // out (find, first, nth, nearest, furthest, collect, for_each, all_instances). While it stays the same,
  // only the running handler's code has run, with the instances it already held.
  uint64_t reach_serial() const { return reach_serial_; }

  // Automatic drawing of the application surface at the end of the draw events.
  bool app_surface_auto_draw = true;

  // Lets an instance run before every other instance in one draw-family event (pre-draw to GUI end),
  // whatever its depth: instances holding the claim run first, among themselves in the usual draw
  // order. The claim belongs to the instance (it survives depth changes, deactivation and a change of
  // type) and lapses when the instance is gone. Step-family events ignore it (debug message).
  void set_runs_first(Instance* inst, Ev ev, bool first = true);
  bool runs_first(const Instance* inst, Ev ev) const;

  // Async events queued for the next frame's asynchronous phase.
  void post_async(AsyncEvent e);

  size_t instance_count() const;
  std::vector<Instance*> all_instances() const;
  // Calls fn for every live, active instance in creation order, without making a list.
  template <class F>
  void for_each_instance(F&& fn) const {
    ++reach_serial_;
    for (Instance* i : instances_)
      if (i->alive() && i->active()) fn(i);
  }

 private:
  World() = default;
  template <class F>
  void dispatch(Ev ev, F&& call);
  template <class F>
  void dispatch_draw(Ev ev, F&& call);
  void run_alarms();
  void run_motion_and_animation();
  void sweep();
  void enter_room(int index);
  void leave_room(bool keep_persistent);
  void sort_draw_order();
  void run_handler(Instance* inst, const std::function<void(Instance*)>& call);
  void clean_up_instance(Instance* inst);

  void rebuild_draw_lists();

  std::vector<Instance*> instances_;  // creation order; owned
  std::vector<Instance*> draw_order_;
  // Per event, the instances whose type handles it: step-family events in creation order, draw events
  // in draw order. The loop walks only these.
  std::array<std::vector<Instance*>, static_cast<size_t>(Ev::Count)> event_lists_;
  bool draw_lists_dirty_ = true;
  std::vector<std::unique_ptr<Instance>> graveyard_;
  bool draw_order_dirty_ = true;
  bool need_sweep_ = false;
  const RoomDef* room_ = nullptr;
  std::vector<RoomLayer> layers_;
  int next_room_ = -1;
  bool restart_pending_ = false;
  bool ended_ = false;
  bool end_pending_ = false;
  long frame_ = 0;
  InstanceId next_id_ = 100000;
  uint64_t next_seq_ = 1;
  Instance* current_ = nullptr;
  mutable uint64_t reach_serial_ = 0;
  void set_current(Instance* inst) {
    current_ = inst;
    ++reach_serial_;
  }
  std::vector<AsyncEvent> async_queue_;
  struct IdMap;
  std::unique_ptr<IdMap> ids_;
  static inline std::atomic<World*> the_{nullptr};  // set by the first get()
  static World& make();
  // Draw-family events (bits of ev_bit) that an instance claims to run first in, by id.
  std::unordered_map<InstanceId, uint32_t> runs_first_;
  // The begin and end hooks of layers in the normal draw pass, by layer id; they go with the room.
  struct LayerDrawHooks {
    std::function<void()> begin, end;
  };
  std::unordered_map<int, LayerDrawHooks> layer_hooks_;
  void run_layer_hook(int layer, bool begin);
  friend void game_end();
};

// ---- The flat instance API the game uses ----

template <class T>
T* instance_create_depth(double x, double y, double depth) {
  return static_cast<T*>(World::get().create(T::static_type(), x, y, depth));
}
// Creates an instance with fields set before its create handler runs.
template <class T>
T* instance_create_depth(double x, double y, double depth, const std::function<void(T*)>& before_create) {
  std::function<void(Instance*)> pre = [&](Instance* i) { before_create(static_cast<T*>(i)); };
  return static_cast<T*>(World::get().create(T::static_type(), x, y, depth, -1, nullptr, &pre));
}
Instance* instance_create_layer(double x, double y, const std::string& layer, TypeInfo& type);
template <class T>
T* instance_create_layer(double x, double y, const std::string& layer) {
  return static_cast<T*>(instance_create_layer(x, y, layer, T::static_type()));
}

void instance_destroy(Instance* inst, bool run_destroy_handler = true);
void instance_destroy(InstanceId id, bool run_destroy_handler = true);
void instance_destroy(TypeInfo& type, bool run_destroy_handler = true);
template <class T>
void instance_destroy_all(bool run_destroy_handler = true) {
  instance_destroy(T::static_type(), run_destroy_handler);
}

bool instance_exists(InstanceId id);
bool instance_exists(const Instance* inst);
template <class T>
bool instance_exists() {
  return World::get().first(T::static_type()) != nullptr;
}
template <class T>
int instance_number() {
  return World::get().count(T::static_type());
}
template <class T>
T* instance_first() {
  return static_cast<T*>(World::get().first(T::static_type()));
}
template <class T>
T* instance_find(int n) {
  return static_cast<T*>(World::get().nth(T::static_type(), n));
}
template <class T>
T* instance_nearest(double x, double y) {
  return static_cast<T*>(World::get().nearest(T::static_type(), x, y));
}
template <class T>
T* instance_furthest(double x, double y) {
  return static_cast<T*>(World::get().furthest(T::static_type(), x, y));
}
// with (T) { ... }: every instance of T and its children.
template <class T, class F>
void with(F&& fn) {
  World::get().for_each(T::static_type(), [&](Instance* i) { fn(static_cast<T*>(i)); });
}
template <class T>
std::vector<T*> instances_of() {
  std::vector<T*> out;
  for (Instance* i : World::get().collect(T::static_type())) out.push_back(static_cast<T*>(i));
  return out;
}

void instance_deactivate_all(const Instance* except);
void instance_activate_all();
template <class T>
void instance_deactivate_object() {
  World::get().deactivate_type(T::static_type());
}
template <class T>
void instance_activate_object() {
  World::get().activate_type(T::static_type());
}
void instance_deactivate(Instance* inst);
void instance_activate(InstanceId id);
// Changes an instance's type in place: id, built-in fields and same-named reflected fields stay.
void instance_change(Instance* inst, TypeInfo& type, bool run_events);

// Hooks on a named layer of the current room for the normal draw pass only: begin runs just before the
// layer's instances draw in the draw event and end just after them (the other draw-family events, pre-draw
// to GUI end, pass the layer by without them). They wrap each unbroken run of the layer's instances in
// the draw order, which is once a frame while they keep the layer's depth; a frame in which none of them
// draws runs neither. Either hook may be empty. They belong to the room: entering a room, restarting it
// included, drops them (its creation code sets them again). An unknown layer gets a debug line and
// returns false.
bool layer_set_draw_hooks(const std::string& layer, std::function<void()> begin, std::function<void()> end);

void room_goto(int index);
void room_goto(const std::string& name);
void room_restart();
void game_restart();
void game_end();
int room_current();
const std::string& room_name();

template <class T>
T* Ref<T>::get() const {
  Instance* i = World::get().find_by_id(id);
  if (!i || !i->template is<T>()) return nullptr;
  return static_cast<T*>(i);
}

}  // namespace rt
