// The world: instance bookkeeping, type queries, rooms and the fixed event order of a frame.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "runtime/collision.h"
#include "runtime/gfx/frame.h"
#include "runtime/input.h"
#include "runtime/log.h"

namespace rt {

// Instances by id, asked for many times a frame (every handle resolved). Open addressing on the id itself:
// ids are handed out in order, so the live ones mostly take neighbouring slots of their own. Linear
// probing, at most half full; an erase moves the entries after it back, so no slot is left marked.
struct World::IdMap {
  // This id marks a free slot, so it can never be a key: find, put and erase all turn it away
  // before they probe.
  static constexpr InstanceId kEmpty = std::numeric_limits<InstanceId>::min();
  struct Slot {
    InstanceId id = kEmpty;
    Instance* inst = nullptr;
  };
  // The size is zero or a power of two (256, then doubled), which is what lets size - 1 serve as
  // the probing mask.
  std::vector<Slot> slots;
  size_t used = 0;

  // The low bits of the id: with 256 slots, id 1000 starts at slot 232 (1000 & 255). The cast to
  // unsigned keeps a negative id inside the table as well.
  size_t home(InstanceId id, size_t mask) const {
    return static_cast<size_t>(static_cast<unsigned>(id)) & mask;
  }

  // The probe stops at the id or at the first free slot. It needs no step limit, because put keeps
  // at least half the slots free. The empty-table test comes first because a size of 0 gives no
  // usable mask.
  Instance* find(InstanceId id) const {
    if (slots.empty() || id == kEmpty) return nullptr;
    const size_t mask = slots.size() - 1;
    for (size_t k = home(id, mask);; k = (k + 1) & mask) {
      if (slots[k].id == id) return slots[k].inst;
      if (slots[k].id == kEmpty) return nullptr;
    }
  }

  // An id already present has its pointer replaced and is not counted again; change_type relies on
  // this to point an id at the new object.
  void put(InstanceId id, Instance* inst) {
    if (id == kEmpty) return;
    // Checked before the insert: at 256 slots the 129th entry makes (128 + 1) * 2 = 258, so the
    // table grows first. With no slots yet, the first put allocates them.
    if ((used + 1) * 2 > slots.size()) grow();
    const size_t mask = slots.size() - 1;
    size_t k = home(id, mask);
    while (slots[k].id != kEmpty && slots[k].id != id) k = (k + 1) & mask;
    if (slots[k].id == kEmpty) ++used;
    slots[k] = Slot{id, inst};
  }

  void erase(InstanceId id) {
    if (slots.empty() || id == kEmpty) return;
    const size_t mask = slots.size() - 1;
    size_t hole = home(id, mask);
    while (slots[hole].id != id) {
      if (slots[hole].id == kEmpty) return;
      hole = (hole + 1) & mask;
    }
    // Each later entry of the run that may sit in the hole (its home is not between the hole and it)
    // moves into it, and its own slot becomes the hole.
    for (size_t j = (hole + 1) & mask; slots[j].id != kEmpty; j = (j + 1) & mask) {
      // Distances are taken modulo the table size, so a run that wraps past the last slot works
      // too. With the hole at 10, an entry at 12 whose home is 10 has from_home 2, not less than
      // 2, and moves. One whose home is 11 has from_home 1 and stays, since at 10 a probe starting
      // from 11 would miss it.
      const size_t from_home = (j - home(slots[j].id, mask)) & mask;
      if (from_home >= ((j - hole) & mask)) {
        slots[hole] = slots[j];
        hole = j;
      }
    }
    slots[hole] = Slot{};
    --used;
  }

  void clear() {
    std::fill(slots.begin(), slots.end(), Slot{});
    used = 0;
  }

 private:
  // Every entry is put again, because the wider mask changes its home. The doubled table is at
  // most a quarter full, so the puts here do not come back into grow.
  void grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(std::max<size_t>(256, old.size() * 2), Slot{});
    used = 0;
    for (const Slot& e : old)
      if (e.id != kEmpty) put(e.id, e.inst);
  }
};

namespace {

// The first usable instance of each type (by its registration index), kept while no instance is made,
// goes, changes type or is activated or deactivated: the monitor's controls and the painters ask for the
// same few types many times a frame. Every such change counts one more membership change.
struct FirstKept {
  // The value of membership_changes when first was found. Zero is never current, as the counter
  // starts at 1, so a fresh entry is looked up on its first use.
  uint64_t membership = 0;
  // May be null: that a type has no usable instance is kept as an answer too.
  Instance* first = nullptr;
};
// One counter for all types, so a change to any instance makes every kept answer stale. Code that
// alters alive_, active_ or a type's list has to call membership_changed, or World::first goes on
// handing out the old pointer.
uint64_t membership_changes = 1;
std::vector<FirstKept> first_kept;

inline void membership_changed() {
  ++membership_changes;
}

}  // namespace

// The id map is in place before the pointer is published with release order, so a thread that
// reads the_ with acquire order finds ids_ set.
World& World::make() {
  static World w;
  static std::once_flag made;
  std::call_once(made, [] {
    w.ids_ = std::make_unique<IdMap>();
    the_.store(&w, std::memory_order_release);
  });
  return w;
}

// ---- instances ----

namespace {

// Copies neither identity nor state flags: change_type carries over the id, the sequence number
// and the active flag itself.
void copy_builtins(const Instance& from, Instance& to) {
  to.x = from.x;
  to.y = from.y;
  to.xstart = from.xstart;
  to.ystart = from.ystart;
  to.xprevious = from.xprevious;
  to.yprevious = from.yprevious;
  to.depth = from.depth;
  to.layer = from.layer;
  to.sprite_index = from.sprite_index;
  to.mask_index = from.mask_index;
  to.image_index = from.image_index;
  to.image_speed = from.image_speed;
  to.image_xscale = from.image_xscale;
  to.image_yscale = from.image_yscale;
  to.image_angle = from.image_angle;
  to.image_blend = from.image_blend;
  to.image_alpha = from.image_alpha;
  to.visible = from.visible;
  to.persistent = from.persistent;
  to.hspeed = from.hspeed;
  to.vspeed = from.vspeed;
  to.alarm = from.alarm;
}

// Declared ahead because change_type places instances by it before its definition below.
bool by_seq(const Instance* a, const Instance* b);

// Draw events run in depth order, so their lists are rebuilt from draw_order_ by
// rebuild_draw_lists. create and change_type use this test to leave those lists alone.
bool is_draw_event(Ev e) {
  switch (e) {
    case Ev::PreDraw:
    case Ev::DrawBegin:
    case Ev::Draw:
    case Ev::DrawEnd:
    case Ev::PostDraw:
    case Ev::GuiBegin:
    case Ev::Gui:
    case Ev::GuiEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The order matters: room fields are set first, then pre_create runs, then the instance is filed
// for collisions, and on_create comes last and so sees all of it. The handler may destroy the
// instance; the pointer returned is then dead but stays allocated until the next sweep, so callers
// that go on using it check alive_, as enter_room does.
Instance* World::create(TypeInfo& type, double x, double y, double depth, int layer,
                        const ValueStruct* fields, const std::function<void(Instance*)>* pre_create) {
  if (!type.factory) {
    show_debug_message("cannot create an instance of \"" + type.name + "\": it is not an object type");
    return nullptr;
  }
  Instance* inst = type.factory();
  inst->id_ = next_id_++;
  // Sequence numbers only rise, so appending to the lists below keeps them in creation order.
  // by_seq, collect and first depend on that.
  inst->seq_ = next_seq_++;
  inst->type_ = &type;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->depth = depth;
  inst->layer = layer;
  instances_.push_back(inst);
  type.instances.push_back(inst);
  membership_changed();
  ids_->put(inst->id_, inst);
  for (size_t e = 0; e < event_lists_.size(); ++e)
    if (!is_draw_event(static_cast<Ev>(e)) && (type.events & ev_bit(static_cast<Ev>(e))))
      event_lists_[e].push_back(inst);
  // The instance is not put in the draw order here; sort_draw_order collects it before the next
  // draw event.
  draw_order_dirty_ = true;
  if (fields) {
    for (const auto& [name, value] : *fields) {
      std::string err;
      // A field that is refused is logged and skipped; the remaining fields and the instance
      // itself go ahead.
      if (!inst->set_field(name, value, &err))
        show_debug_message("room field " + type.name + "." + name + ": " + err);
    }
  }
  if (pre_create) (*pre_create)(inst);
  collision_filing::joined(inst);
  inst->created_ = true;
  // create is often called from another instance's handler, so that instance is made current again
  // afterwards.
  Instance* prev = current_;
  set_current(inst);
  inst->on_create();
  set_current(prev);
  return inst;
}

// During on_destroy the instance is still alive and can be found by id; by on_clean_up it is
// neither. Only the bookkeeping ends here: the object stays in the lists, marked dead, until sweep
// deletes it, so walks in progress keep valid pointers.
void World::destroy(Instance* inst, bool run_destroy_handler) {
  if (!inst || !inst->alive_ || inst->destroying_) return;
  // Set before the handler runs, so an on_destroy that destroys its own instance returns at the
  // guard above and does not recurse.
  inst->destroying_ = true;
  Instance* prev = current_;
  set_current(inst);
  if (run_destroy_handler) inst->on_destroy();
  inst->alive_ = false;
  membership_changed();
  collision_filing::left(inst);
  ids_->erase(inst->id_);
  inst->on_clean_up();
  set_current(prev);
  need_sweep_ = true;
}

// The way out for instances that go with their room or at shutdown: on_clean_up runs but
// on_destroy does not.
void World::clean_up_instance(Instance* inst) {
  if (!inst->alive_) return;
  inst->alive_ = false;
  membership_changed();
  collision_filing::left(inst);
  ids_->erase(inst->id_);
  Instance* prev = current_;
  set_current(inst);
  inst->on_clean_up();
  set_current(prev);
  need_sweep_ = true;
}

// A type is fixed in the C++ object, so the change builds a new object and puts it in the old
// one's place under the same id. With run_events the old object gets on_destroy and on_clean_up
// and the new one on_create; without it no handler runs. A dead instance, a type without a factory
// or the type it already has leaves everything as it was.
void World::change_type(Instance* inst, TypeInfo& type, bool run_events) {
  if (!inst || !inst->alive_ || !type.factory || &type == inst->type_) return;
  if (run_events) {
    Instance* prev = current_;
    set_current(inst);
    inst->on_destroy();
    inst->on_clean_up();
    set_current(prev);
  }
  Instance* next = type.factory();
  next->type_ = &type;
  copy_builtins(*inst, *next);
  // Same-named reflected fields carry over.
  for (const std::string& name : type.field_names()) {
    if (!inst->type_->find_field(name)) continue;
    if (auto v = inst->get_field(name)) next->set_field(name, *v);
  }
  // Keeping the id lets handles held elsewhere resolve to the new object. Keeping the sequence
  // number holds its place in creation order, which the sorted inserts below need.
  next->id_ = inst->id_;
  next->seq_ = inst->seq_;
  next->type_ = &type;
  next->active_ = inst->active_;
  next->created_ = true;
  std::replace(instances_.begin(), instances_.end(), inst, next);
  std::replace(draw_order_.begin(), draw_order_.end(), inst, next);
  // Event lists: the new object takes the old one's place where both handle the event; the old entry
  // stays (dead) until the sweep elsewhere.
  for (size_t e = 0; e < event_lists_.size(); ++e) {
    if (is_draw_event(static_cast<Ev>(e)) || !(type.events & ev_bit(static_cast<Ev>(e)))) continue;
    auto& list = event_lists_[e];
    // The old object may be missing from this list because its type did not handle the event. The
    // new one then goes in by sequence number: in a list with 3, 8 and 12, number 9 lands before
    // 12.
    auto it = std::find(list.begin(), list.end(), inst);
    if (it != list.end())
      *it = next;
    else
      list.insert(std::upper_bound(list.begin(), list.end(), next, by_seq), next);
  }
  draw_lists_dirty_ = true;
  // Removed at once: sweep finds the types to tidy through the dead entries of instances_, and the
  // old object has just been replaced there.
  auto& old_list = inst->type_->instances;
  old_list.erase(std::remove(old_list.begin(), old_list.end(), inst), old_list.end());
  auto& new_list = type.instances;
  new_list.insert(std::upper_bound(new_list.begin(), new_list.end(), next, by_seq), next);
  membership_changed();
  // Overwrites the old pointer under the same id, so the id is never absent from the map.
  ids_->put(next->id_, next);
  collision_filing::left(inst);
  collision_filing::joined(next);
  // The old object may still be running a handler (a page action changing its owner): free it later.
  inst->alive_ = false;
  membership_changed();
  // With its id gone, the old object no longer shares one with its replacement, which now owns it.
  inst->id_ = noone;
  // No longer in instances_, so sweep's loop over that list would not delete it; the graveyard
  // holds it until sweep clears it.
  graveyard_.emplace_back(inst);
  need_sweep_ = true;
  if (run_events) {
    Instance* prev = current_;
    set_current(next);
    next->on_create();
    set_current(prev);
  }
}

// No event runs and no list changes: the walks test the flag on each entry, so an instance
// deactivated during an event is passed over from then on.
void World::set_active(Instance* inst, bool active) {
  if (!inst || !inst->alive_) return;
  inst->active_ = active;
  membership_changed();
}

// A deactivated instance counts as absent here; find_any_by_id returns it as well.
Instance* World::find_by_id(InstanceId id) const {
  ++reach_serial_;
  Instance* i = ids_->find(id);
  return i && i->active_ ? i : nullptr;
}

// Needed for reactivation: instance_activate could not reach its target through find_by_id.
Instance* World::find_any_by_id(InstanceId id) const {
  ++reach_serial_;
  return ids_->find(id);
}

namespace {
bool by_seq(const Instance* a, const Instance* b) {
  return a->seq() < b->seq();
}
inline bool usable(const Instance* i) {
  return i->alive() && i->active();
}
}  // namespace

// The result is a copy in creation order, so callers may create or destroy while walking it. Its
// pointers hold until the next sweep.
std::vector<Instance*> World::collect(TypeInfo& type, bool include_inactive) {
  ++reach_serial_;
  std::vector<Instance*> out;
  const auto& fam = type.family();
  // Each type's list is already in creation order: merge the lists as they come, which costs one pass
  // per type that has instances rather than a sort of the whole family.
  for (TypeInfo* t : fam) {
    const size_t mid = out.size();
    for (Instance* i : t->instances)
      if (i->alive() && (include_inactive || i->active())) out.push_back(i);
    // Merging is needed only when the new part starts before the old part ends. After 1, 4 the
    // list 6, 9 is already in order, while 3, 9 has to be merged to give 1, 3, 4, 9.
    if (mid > 0 && out.size() > mid && by_seq(out[mid], out[mid - 1]))
      std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(mid), out.end(), by_seq);
  }
  return out;
}

// Instances that fn creates are not visited, and those it destroys or deactivates before their
// turn are skipped.
void World::for_each(TypeInfo& type, const std::function<void(Instance*)>& fn) {
  ++reach_serial_;
  const auto& fam = type.family();
  if (fam.size() == 1) {
    // One list: iterate by index over the entries present at the call.
    auto& list = type.instances;
    // The length is fixed and entries are read by index because fn may create instances, and the
    // growing vector may move its storage.
    size_t n = list.size();
    for (size_t k = 0; k < n; ++k) {
      Instance* i = list[k];
      if (usable(i)) fn(i);
    }
    return;
  }
  // Ids are kept, not pointers, so each is looked up again just before its call and one that went
  // meanwhile comes back null.
  std::vector<InstanceId> snapshot;
  for (Instance* i : collect(type)) snapshot.push_back(i->id());
  for (InstanceId id : snapshot)
    if (Instance* i = find_by_id(id)) fn(i);
}

// Returns the earliest created usable instance of the family, or null. A type with a negative
// index has no place in first_kept, so it is searched for on each call.
Instance* World::first(TypeInfo& type) {
  ++reach_serial_;
  FirstKept* kept = nullptr;
  if (type.index >= 0) {
    const size_t at = static_cast<size_t>(type.index);
    if (first_kept.size() <= at) first_kept.resize(at + 1);
    kept = &first_kept[at];
    if (kept->membership == membership_changes) return kept->first;
  }
  Instance* best = nullptr;
  if (type.children.empty()) {
    // A type without children is its own family: its first usable instance, without the family's walk.
    for (Instance* i : type.instances)
      if (usable(i)) {
        best = i;
        break;
      }
  } else {
    for (TypeInfo* t : type.family()) {
      for (Instance* i : t->instances) {
        if (!usable(i)) continue;
        if (!best || i->seq() < best->seq()) best = i;
        // Each list is in creation order, so its first usable entry is its earliest and the rest
        // need no look; what remains is to compare that one with the best of the other types.
        break;
      }
    }
  }
  if (kept) *kept = FirstKept{membership_changes, best};
  return best;
}

// n counts from 0 in creation order; a negative n or one past the end gives null. In the
// single-list loop the count falls only on usable entries: for usable, dead, usable, usable and n
// = 2 the fourth entry is returned.
Instance* World::nth(TypeInfo& type, int n) {
  ++reach_serial_;
  if (n < 0) return nullptr;
  const auto& fam = type.family();
  if (fam.size() == 1) {
    for (Instance* i : type.instances)
      if (usable(i) && n-- == 0) return i;
    return nullptr;
  }
  auto all = collect(type);
  return n < static_cast<int>(all.size()) ? all[n] : nullptr;
}

int World::count(TypeInfo& type) {
  int c = 0;
  for (TypeInfo* t : type.family())
    for (Instance* i : t->instances)
      if (usable(i)) ++c;
  return c;
}

// Squared distances order the same way as real ones, so no root is taken. At equal distance the
// walk keeps the instance created first, since only a smaller distance replaces it.
Instance* World::nearest(TypeInfo& type, double x, double y, const Instance* exclude) {
  Instance* best = nullptr;
  // Through the index for a large family (it keeps what it hands out in view); the walk hands out all.
  if (collision_filing::nearest(type, x, y, exclude, best)) return best;
  ++reach_serial_;
  double best_d = 0;
  for (Instance* i : collect(type)) {
    if (i == exclude) continue;
    double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
    if (!best || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

Instance* World::furthest(TypeInfo& type, double x, double y) {
  ++reach_serial_;
  Instance* best = nullptr;
  // Below any squared distance, so an instance exactly at the point (distance 0) can still be
  // chosen.
  double best_d = -1;
  for (Instance* i : collect(type)) {
    double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
    if (d > best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

// Deactivated instances keep their ids and places in the lists, and no handler runs. A null except
// spares none.
void World::deactivate_all(const Instance* except) {
  for (Instance* i : instances_)
    if (i->alive_ && i != except) i->active_ = false;
  membership_changed();
}

void World::activate_all() {
  for (Instance* i : instances_)
    if (i->alive_) i->active_ = true;
  membership_changed();
}

void World::deactivate_type(TypeInfo& type, const Instance* except) {
  for (TypeInfo* t : type.family())
    for (Instance* i : t->instances)
      if (i->alive_ && i != except) i->active_ = false;
  membership_changed();
}

// Goes through the types' own lists, because collect in its usual form and for_each leave out the
// very instances this has to reach.
void World::activate_type(TypeInfo& type) {
  for (TypeInfo* t : type.family())
    for (Instance* i : t->instances)
      if (i->alive_) i->active_ = true;
  membership_changed();
}

// Nothing runs yet: step_frame delivers the queue after the begin-step event.
void World::post_async(AsyncEvent e) {
  async_queue_.push_back(std::move(e));
}

size_t World::instance_count() const {
  size_t n = 0;
  for (const Instance* i : instances_)
    if (usable(i)) ++n;
  return n;
}

std::vector<Instance*> World::all_instances() const {
  ++reach_serial_;
  std::vector<Instance*> out;
  for (Instance* i : instances_)
    if (usable(i)) out.push_back(i);
  return out;
}

// ---- layers ----

int World::layer_id(const std::string& name) const {
  for (const auto& l : layers_)
    if (l.name == name) return l.id;
  return -1;
}

// Layer ids are their places in the room's layer list.
const RoomLayer* World::layer(int id) const {
  return id >= 0 && id < static_cast<int>(layers_.size()) ? &layers_[id] : nullptr;
}

RoomLayer* World::layer_mut(int id) {
  return id >= 0 && id < static_cast<int>(layers_.size()) ? &layers_[id] : nullptr;
}

// The new id is the current length, which keeps ids equal to places as layer() requires. An empty
// name becomes "_layer_" and the id, such as "_layer_3". Names are not checked for duplicates, and
// layer_id returns the first match.
int World::layer_create(double depth, const std::string& name) {
  int id = static_cast<int>(layers_.size());
  layers_.push_back(RoomLayer{id, name.empty() ? "_layer_" + std::to_string(id) : name, depth, true});
  return id;
}

// Passing two empty functions removes the hooks; a single empty one is kept and passed over when
// its turn comes. An unknown layer id is ignored.
void World::set_layer_draw_hooks(int id, std::function<void()> begin, std::function<void()> end) {
  if (!layer(id)) return;
  if (!begin && !end) {
    layer_hooks_.erase(id);
    return;
  }
  layer_hooks_[id] = LayerDrawHooks{std::move(begin), std::move(end)};
}

int World::layer_depth(int id) const {
  const RoomLayer* l = layer(id);
  // The fraction is cut toward zero, so -10.5 gives -10. An unknown layer also gives 0, so 0 does
  // not prove that the layer exists.
  return l ? static_cast<int>(l->depth) : 0;
}

// ---- the frame ----

namespace {
// The frame's walks touch each instance once per event, and between two walks the handlers' own work
// has mostly pushed the instances out of the nearer caches. So each walk asks for the lines it will read
// (the front 128 bytes of an instance, two aligned lines) a few instances ahead of the one it is at.
constexpr size_t kPrefetchAhead = 4;
inline void prefetch_ahead(const std::vector<Instance*>& list, size_t k) {
  // Near the end nothing is asked for: in a list of 10, k = 5 fetches entry 9 and k = 6 fetches
  // none.
  if (k + kPrefetchAhead < list.size()) {
    const char* p = reinterpret_cast<const char*>(list[k + kPrefetchAhead]);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
  }
}
}  // namespace

// Restores the previous current instance, unlike dispatch, which leaves none, so it can be used
// while another handler is running.
void World::run_handler(Instance* inst, const std::function<void(Instance*)>& call) {
  Instance* prev = current_;
  set_current(inst);
  call(inst);
  set_current(prev);
}

template <class F>
void World::dispatch(Ev ev, F&& call) {
  auto& list = event_lists_[static_cast<size_t>(ev)];
  // The length is taken once: an instance created by a handler is appended beyond n and first gets
  // this event at the next dispatch. Entries are read by index since such an append may move the
  // list's storage.
  const size_t n = list.size();
  for (size_t k = 0; k < n; ++k) {
    prefetch_ahead(list, k);
    Instance* i = list[k];
    if (!i->alive_ || !i->active_) continue;
    set_current(i);
    call(i);
  }
  set_current(nullptr);
}

void World::rebuild_draw_lists() {
  for (size_t e = 0; e < event_lists_.size(); ++e) {
    if (!is_draw_event(static_cast<Ev>(e))) continue;
    auto& list = event_lists_[e];
    list.clear();
    const uint32_t bit = ev_bit(static_cast<Ev>(e));
    for (Instance* i : draw_order_)
      if (i->type_->events & bit) list.push_back(i);
    if (!runs_first_.empty()) {
      // Instances that claimed this event come first, and the stable partition keeps depth order
      // within both groups: A, B, C, D with C claimed becomes C, A, B, D.
      std::stable_partition(list.begin(), list.end(), [&](const Instance* i) {
        auto it = runs_first_.find(i->id_);
        return it != runs_first_.end() && (it->second & bit);
      });
    }
  }
  draw_lists_dirty_ = false;
}

// Claims are kept by id, so they survive change_type; sweep drops them with the instance.
void World::set_runs_first(Instance* inst, Ev ev, bool first) {
  if (!inst || !inst->alive_) return;
  if (!is_draw_event(ev)) {
    show_debug_message("set_runs_first: only the draw events can be claimed (" + inst->object_name() + ")");
    return;
  }
  // The lookup creates an entry with no bits when there is none. An entry left without bits is
  // erased again, so the map stays empty while nobody claims anything, which the quick tests in
  // sweep and rebuild_draw_lists use.
  uint32_t& bits = runs_first_[inst->id_];
  bits = first ? bits | ev_bit(ev) : bits & ~ev_bit(ev);
  if (!bits) runs_first_.erase(inst->id_);
  draw_lists_dirty_ = true;
}

bool World::runs_first(const Instance* inst, Ev ev) const {
  if (!inst) return false;
  auto it = runs_first_.find(inst->id_);
  return it != runs_first_.end() && (it->second & ev_bit(ev));
}

// Two flags drive this: draw_order_dirty_ means instances have to be collected again,
// draw_lists_dirty_ means the event lists no longer match the order. The sort itself runs on each
// call, because depth is a plain field and changing it raises no flag.
void World::sort_draw_order() {
  if (draw_order_dirty_) {
    draw_order_.clear();
    for (Instance* i : instances_)
      if (i->alive_) draw_order_.push_back(i);
    draw_order_dirty_ = false;
    draw_lists_dirty_ = true;
  }
  // Higher depth first; ties in creation order. Insertion sort: the order rarely changes between frames.
  auto before = [](const Instance* a, const Instance* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->seq_ < b->seq_;
  };
  for (size_t k = 1; k < draw_order_.size(); ++k) {
    prefetch_ahead(draw_order_, k);
    Instance* v = draw_order_[k];
    size_t j = k;
    while (j > 0 && before(v, draw_order_[j - 1])) {
      draw_order_[j] = draw_order_[j - 1];
      --j;
    }
    // Only a real move makes the event lists stale, so a frame in which nothing changed depth
    // costs one pass and no rebuild.
    if (j != k) draw_lists_dirty_ = true;
    draw_order_[j] = v;
  }
  if (draw_lists_dirty_) rebuild_draw_lists();
}

template <class F>
void World::dispatch_draw(Ev ev, F&& call) {
  // Instances created by earlier draw events join in depth order.
  if (draw_order_dirty_ || draw_lists_dirty_) sort_draw_order();
  auto& list = event_lists_[static_cast<size_t>(ev)];
  const size_t n = list.size();
  // Only the normal draw pass walks the layers' hooks; open is the hooked layer whose run is drawing.
  const bool hooked = ev == Ev::Draw && !layer_hooks_.empty();
  int open = -1;
  for (size_t k = 0; k < n; ++k) {
    prefetch_ahead(list, k);
    Instance* i = list[k];
    if (!i->alive_ || !i->active_ || !i->visible) continue;
    // An instance on no layer (-1) skips this test and is drawn; one whose layer is hidden is
    // passed over.
    if (i->layer >= 0) {
      const RoomLayer* l = layer(i->layer);
      if (l && !l->visible) continue;
    }
    // Hooks bracket each unbroken run of a layer, not the layer as a whole. With hooks on layer 2
    // and instances on layers 2, 2, -1, 2, the calls are begin, two draws, end, one draw, begin,
    // one draw, end. A layer with nothing drawn gets no hook call.
    if (hooked && i->layer != open) {
      if (open >= 0) run_layer_hook(open, false);
      open = layer_hooks_.count(i->layer) ? i->layer : -1;
      if (open >= 0) run_layer_hook(open, true);
    }
    set_current(i);
    call(i);
  }
  set_current(nullptr);
  // The last run has no following instance to close it, so its end hook is called here.
  if (open >= 0) run_layer_hook(open, false);
}

void World::run_layer_hook(int layer, bool begin) {
  auto it = layer_hooks_.find(layer);
  // A begin hook, or a draw handler after it, may have removed the hooks; the end call then finds
  // none and does nothing.
  if (it == layer_hooks_.end()) return;
  // A copy: the hook may set the hooks again.
  const std::function<void()> hook = begin ? it->second.begin : it->second.end;
  // Hooks belong to no instance, so none is current while they run.
  set_current(nullptr);
  if (hook) hook();
}

void World::run_alarms() {
  auto& list = event_lists_[static_cast<size_t>(Ev::Alarm)];
  const size_t n = list.size();
  for (size_t k = 0; k < n; ++k) {
    prefetch_ahead(list, k);
    Instance* i = list[k];
    if (!i->alive_ || !i->active_) continue;
    // Slots are counted down in order within one pass, so a handler that sets a later slot sees it
    // counted this same frame: alarm 2 setting alarm 5 to 1 makes alarm 5 fire right after it.
    for (int a = 0; a < 12; ++a) {
      // An earlier alarm of this instance may have destroyed it, and the remaining ones must not
      // fire then.
      if (!i->alive_) break;
      int& al = i->alarm[a];
      if (al > 0) {
        // An alarm set to 3 before this pass fires on the third pass. The slot is set to -1 before
        // the handler, not after, so that the handler can set its own alarm again.
        if (--al == 0) {
          al = -1;
          set_current(i);
          i->on_alarm(a);
          set_current(nullptr);
        }
      } else if (al == 0) {
        // An alarm set to 0 goes idle without firing; negative values are idle already.
        al = -1;
      }
    }
  }
}

// Only applies the speeds; image_index is advanced in step_frame after the end-step event.
void World::run_motion_and_animation() {
  const size_t n = instances_.size();
  for (size_t k = 0; k < n; ++k) {
    prefetch_ahead(instances_, k);
    Instance* i = instances_[k];
    if (!i->alive_ || !i->active_) continue;
    if (i->hspeed != 0 || i->vspeed != 0) {
      i->x += i->hspeed;
      i->y += i->vspeed;
    }
  }
}

// Every list has to lose its dead entries before an object is deleted, since the filter reads
// alive_ through those pointers. It must not run during a walk over instances or while a handler
// of a dead instance is still active; step_frame calls it between events.
void World::sweep() {
  if (!need_sweep_) return;
  need_sweep_ = false;
  // The types are noted while the dead are still in instances_, so only the lists of types that
  // lost an instance are filtered.
  std::unordered_set<TypeInfo*> touched;
  std::vector<Instance*> dead;
  for (Instance* i : instances_)
    if (!i->alive_) {
      touched.insert(i->type_);
      dead.push_back(i);
    }
  auto gone = [](const Instance* i) { return !i->alive_; };
  instances_.erase(std::remove_if(instances_.begin(), instances_.end(), gone), instances_.end());
  draw_order_.erase(std::remove_if(draw_order_.begin(), draw_order_.end(), gone), draw_order_.end());
  for (auto& list : event_lists_) list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  for (TypeInfo* t : touched)
    t->instances.erase(std::remove_if(t->instances.begin(), t->instances.end(), gone), t->instances.end());
  membership_changed();
  for (Instance* i : dead) {
    if (!runs_first_.empty()) runs_first_.erase(i->id_);
    delete i;
  }
  // Comes after the event lists are filtered, because objects replaced by change_type may still
  // have entries there.
  graveyard_.clear();
}

// Logic runs first, then drawing, then requested room changes, so no handler of this frame has its
// room replaced under it. Once the game has ended the call does nothing.
void World::step_frame() {
  if (ended_) return;
  ++frame_;
  // Taken before any handler runs, so xprevious and yprevious hold the position at the start of
  // the frame. Deactivated instances are updated too.
  for (size_t k = 0; k < instances_.size(); ++k) {
    prefetch_ahead(instances_, k);
    Instance* i = instances_[k];
    i->xprevious = i->x;
    i->yprevious = i->y;
  }

  dispatch(Ev::BeginStep, [](Instance* i) { i->on_begin_step(); });
  if (!async_queue_.empty()) {
    std::vector<AsyncEvent> events;
    // The queue is swapped out first, so an event posted by an async handler waits for the next
    // frame and does not disturb this loop.
    events.swap(async_queue_);
    for (const AsyncEvent& e : events) dispatch(Ev::Async, [&e](Instance* i) { i->on_async(e); });
  }
  run_alarms();
  // One full dispatch for each key: with two keys pressed, every handler sees the first before any
  // sees the second.
  for (int key : input::pressed_keys()) dispatch(Ev::KeyPress, [key](Instance* i) { i->on_key_press(key); });
  for (int key : input::released_keys())
    dispatch(Ev::KeyRelease, [key](Instance* i) { i->on_key_release(key); });
  dispatch(Ev::Step, [](Instance* i) { i->on_step(); });
  // Placed between step and end step, so a speed set in on_step moves the instance this frame and
  // on_end_step sees the new position.
  run_motion_and_animation();
  dispatch(Ev::EndStep, [](Instance* i) { i->on_end_step(); });

  // Animation: image_index advances by image_speed and wraps; the animation-end event fires on a wrap.
  {
    const size_t n = instances_.size();
    for (size_t k = 0; k < n; ++k) {
      prefetch_ahead(instances_, k);
      Instance* i = instances_[k];
      if (!i->alive_ || !i->active_ || i->sprite_index < 0 || i->image_speed == 0) continue;
      int frames = i->sprite_frame_count();
      if (frames <= 0) continue;
      i->image_index += i->image_speed;
      bool wrapped = false;
      if (i->image_index >= frames) {
        // fmod keeps the part beyond the end: with 8 frames, 7.5 advanced by 1 gives 8.5 and wraps
        // to 0.5. Running backwards, -0.5 becomes 7.5 in the branch below.
        i->image_index = std::fmod(i->image_index, frames);
        wrapped = true;
      } else if (i->image_index < 0) {
        i->image_index = std::fmod(i->image_index, frames) + frames;
        wrapped = true;
      }
      if (wrapped && i->type_->handles(Ev::AnimationEnd))
        run_handler(i, [](Instance* x) { x->on_animation_end(); });
    }
  }

  // Instances destroyed during the logic are deleted before the draw order is sorted.
  sweep();

  sort_draw_order();
  gfx::frame_begin();
  dispatch_draw(Ev::PreDraw, [](Instance* i) { i->on_pre_draw(); });
  gfx::world_begin(room_ ? room_->view : RoomView{});
  dispatch_draw(Ev::DrawBegin, [](Instance* i) { i->on_draw_begin(); });
  dispatch_draw(Ev::Draw, [](Instance* i) { i->on_draw(); });
  dispatch_draw(Ev::DrawEnd, [](Instance* i) { i->on_draw_end(); });
  gfx::world_end();
  dispatch_draw(Ev::PostDraw, [](Instance* i) { i->on_post_draw(); });
  if (app_surface_auto_draw) gfx::present_app_surface();
  gfx::gui_begin();
  dispatch_draw(Ev::GuiBegin, [](Instance* i) { i->on_gui_begin(); });
  dispatch_draw(Ev::Gui, [](Instance* i) { i->on_gui(); });
  dispatch_draw(Ev::GuiEnd, [](Instance* i) { i->on_gui_end(); });
  gfx::frame_end();

  // Room changes delete instances, so they wait until the last draw event is over.
  apply_pending_changes();
  sweep();
}

// At most one request is carried out a frame: ending wins over restarting, and restarting wins
// over a room change and cancels it.
void World::apply_pending_changes() {
  if (end_pending_) {
    end_pending_ = false;
    end_game();
    return;
  }
  if (restart_pending_) {
    restart_pending_ = false;
    next_room_ = -1;
    // A restart keeps nothing, so persistent instances are cleaned up as well.
    leave_room(false);
    enter_room(0);
    return;
  }
  if (next_room_ >= 0) {
    int target = next_room_;
    // Cleared before the new room is entered, so a room_goto made by its creation code or
    // room-start handlers is kept for the next frame.
    next_room_ = -1;
    leave_room(true);
    enter_room(target);
  }
}

void World::leave_room(bool keep_persistent) {
  if (room_) dispatch(Ev::RoomEnd, [](Instance* i) { i->on_room_end(); });
  // Instances that do not persist are cleaned up (no destroy handler), deactivated ones included.
  std::vector<Instance*> snapshot = instances_;
  for (Instance* i : snapshot)
    if (i->alive_ && !(keep_persistent && i->persistent)) clean_up_instance(i);
  set_current(nullptr);
  sweep();
  draw_order_dirty_ = true;
}

// An unknown index falls back to room 0; if that is missing too, the world is left as it stands.
// Layers are set up before instances are placed, and the room-start event comes last, reaching
// carried and new instances alike.
void World::enter_room(int index) {
  const RoomDef* def = rooms::by_index(index);
  if (!def) {
    show_debug_message("room " + std::to_string(index) + " does not exist");
    def = rooms::by_index(0);
    if (!def) return;
  }
  // Persistent instances keep their layer by name; the layer is made in the new room when missing.
  std::vector<std::pair<Instance*, RoomLayer>> carried;
  // The layer is copied, not pointed to, because layers_ is cleared before the copies are used.
  for (Instance* i : instances_)
    if (i->alive_ && i->layer >= 0)
      if (const RoomLayer* l = layer(i->layer)) carried.emplace_back(i, *l);
  room_ = def;
  layers_.clear();
  layer_hooks_.clear();
  int next_layer = 0;
  for (const RoomLayer& l : def->layers)
    layers_.push_back(RoomLayer{next_layer++, l.name, l.depth, l.visible});
  for (auto& [inst, old] : carried) {
    int id = layer_id(old.name);
    if (id < 0) id = layer_create(old.depth, old.name);
    inst->layer = id;
  }
  if (!def->defined) show_debug_message("room \"" + def->name + "\" has no room file yet: it stands empty");

  for (const PlacedInstance& p : def->instances) {
    TypeInfo* type = find_type(p.type);
    if (!type) {
      show_debug_message("room \"" + def->name + "\" places unknown object type \"" + p.type + "\"");
      continue;
    }
    int lid = layer_id(p.layer);
    // The instance's own depth wins, then its layer's, then 0: one without a depth on a layer at
    // 300 is created at 300.
    double depth = p.depth ? *p.depth : lid >= 0 ? layer(lid)->depth : 0;
    // Passed as pre_create, so scale, angle and frame are set before on_create reads them. The
    // reference to p is good because create calls it before returning.
    std::function<void(Instance*)> pre = [&p](Instance* i) {
      i->image_xscale = p.image_xscale;
      i->image_yscale = p.image_yscale;
      i->image_angle = p.image_angle;
      i->image_index = p.image_index;
    };
    Instance* inst = create(*type, p.x, p.y, depth, lid, &p.fields, &pre);
    // on_create may have destroyed the instance, and its creation code must not run then.
    if (inst && inst->alive_ && !p.code.empty()) {
      if (const InstanceCode* code = rooms::instance_code(p.code)) {
        run_handler(inst, *code);
      } else {
        show_debug_message("room \"" + def->name + "\": no creation code named \"" + p.code + "\"");
      }
    }
  }
  // Room code runs once every placed instance exists and before any room-start handler.
  if (const RoomCode* code = rooms::room_code(def->name)) (*code)();
  dispatch(Ev::RoomStart, [](Instance* i) { i->on_room_start(); });
}

void World::start() {
  ended_ = false;
  end_pending_ = false;
  enter_room(0);
}

// Only notes the request, which is carried out at the end of the frame. A later valid call
// replaces an earlier one; a bad number leaves the earlier one standing.
void World::goto_room(int index) {
  if (index < 0 || index >= rooms::count()) {
    show_debug_message("room_goto: no room numbered " + std::to_string(index));
    return;
  }
  next_room_ = index;
}

void World::end_game() {
  if (ended_) return;
  dispatch(Ev::GameEnd, [](Instance* i) { i->on_game_end(); });
  // Set after the game-end handlers, and checked above, so they run once; from then on step_frame
  // returns at once.
  ended_ = true;
}

// Returns the world to its state before start. Instances get on_clean_up but no room-end or
// game-end event. Ids and sequence numbers are not reset, so a handle kept from before does not
// match an instance made later.
void World::shutdown() {
  std::vector<Instance*> snapshot = instances_;
  for (Instance* i : snapshot)
    if (i->alive_) clean_up_instance(i);
  sweep();
  instances_.clear();
  draw_order_.clear();
  for (auto& list : event_lists_) list.clear();
  for (TypeInfo* t : all_types()) t->instances.clear();
  membership_changed();
  collision_filing::forget_all();
  ids_->clear();
  room_ = nullptr;
  layers_.clear();
  layer_hooks_.clear();
  next_room_ = -1;
  restart_pending_ = false;
  end_pending_ = false;
  ended_ = false;
  frame_ = 0;
  async_queue_.clear();
  app_surface_auto_draw = true;
  runs_first_.clear();
  draw_order_dirty_ = true;
}

// ---- flat API ----

Instance* instance_create_layer(double x, double y, const std::string& layer, TypeInfo& type) {
  World& w = World::get();
  int id = w.layer_id(layer);
  if (id < 0) {
    show_debug_message("instance_create_layer: no layer \"" + layer + "\" in this room; using depth 0");
    return w.create(type, x, y, 0, -1);
  }
  return w.create(type, x, y, w.layer(id)->depth, id);
}

void instance_destroy(Instance* inst, bool run_destroy_handler) {
  World::get().destroy(inst, run_destroy_handler);
}
// Looks among active instances only, so a deactivated one is not destroyed through its id.
void instance_destroy(InstanceId id, bool run_destroy_handler) {
  World::get().destroy(World::get().find_by_id(id), run_destroy_handler);
}
// Takes in the type's whole family, and passes over deactivated instances as for_each does.
void instance_destroy(TypeInfo& type, bool run_destroy_handler) {
  World::get().for_each(type, [&](Instance* i) { World::get().destroy(i, run_destroy_handler); });
}
bool instance_exists(InstanceId id) {
  return World::get().find_by_id(id) != nullptr;
}
// Reads the id through the pointer, so the object must not have been freed yet. Comparing pointers
// matters after instance_change: the old object is no longer the one its id leads to.
bool instance_exists(const Instance* inst) {
  return inst && World::get().find_by_id(inst->id()) == inst;
}

void instance_deactivate_all(const Instance* except) {
  World::get().deactivate_all(except);
}
void instance_activate_all() {
  World::get().activate_all();
}
void instance_deactivate(Instance* inst) {
  World::get().set_active(inst, false);
}
void instance_activate(InstanceId id) {
  World::get().set_active(World::get().find_any_by_id(id), true);
}
void instance_change(Instance* inst, TypeInfo& type, bool run_events) {
  World::get().change_type(inst, type, run_events);
}

// Hooks last until another room is entered, which clears them. Returns true whenever the layer
// exists, also when the call removes its hooks.
bool layer_set_draw_hooks(const std::string& layer, std::function<void()> begin, std::function<void()> end) {
  World& w = World::get();
  const int id = w.layer_id(layer);
  if (id < 0) {
    show_debug_message("layer_set_draw_hooks: no layer \"" + layer + "\" in this room");
    return false;
  }
  w.set_layer_draw_hooks(id, std::move(begin), std::move(end));
  return true;
}

void room_goto(int index) {
  World::get().goto_room(index);
}
void room_goto(const std::string& name) {
  int index = rooms::index_of(name);
  if (index < 0) {
    show_debug_message("room_goto: unknown room \"" + name + "\"");
    return;
  }
  World::get().goto_room(index);
}
void room_restart() {
  World::get().restart_room();
}
void game_restart() {
  World::get().restart_game();
}
// Takes effect at the end of the frame, so the remaining events and drawing still run.
void game_end() {
  World::get().end_pending_ = true;
}
int room_current() {
  return World::get().room_index();
}
const std::string& room_name() {
  // Static because a reference is returned: with no room, callers get this empty string, which
  // outlives the call.
  static const std::string none;
  World& w = World::get();
  return w.room_index() >= 0 ? w.room().name : none;
}

}  // namespace rt
