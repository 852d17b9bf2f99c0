// Object types and instances: the base class every game object derives from, the per-type record
// (name, parent, handled events, reflected fields, live instances) and the handle type.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/reflect.h"
#include "runtime/value.h"

namespace rt {

using InstanceId = int;
constexpr InstanceId noone = -4;

class Instance;
class World;

// Events the frame loop dispatches. A type's mask says which of them it handles, so the loop skips
// instances whose type has nothing to do in an event.
enum class Ev : uint8_t {
  BeginStep,
  Step,
  EndStep,
  Alarm,
  KeyPress,
  KeyRelease,
  Async,
  PreDraw,
  DrawBegin,
  Draw,
  DrawEnd,
  PostDraw,
  GuiBegin,
  Gui,
  GuiEnd,
  RoomStart,
  RoomEnd,
  AnimationEnd,
  GameEnd,
  Count
};
constexpr uint32_t ev_bit(Ev e) {
  return 1u << static_cast<unsigned>(e);
}

// Data of an asynchronous event: its kind ("social", ...) and the map the handler reads.
struct AsyncEvent {
  std::string kind;
  ValueStruct data;
};

struct FieldEntry {
  std::function<Value(const Instance*)> get;
  std::function<bool(Instance*, const Value&, std::string&)> set;
  unsigned access = kReadWrite;
};

// What an addon dialogue script may do with an object type's instances, beyond writing the fields
// registered with kAddonWrite.
enum ScriptAccess : unsigned {
  kScriptCreate = 1,   // create and remove them, set their visibility, sprite and depth
  kScriptDepth = 2,    // move them in depth
  kScriptPicture = 4,  // change their sprite
};

// One object type. Created once per C++ class, on first use of its static_type().
class TypeInfo {
 public:
  std::string name;
  TypeInfo* parent = nullptr;
  std::vector<TypeInfo*> children;
  uint32_t events = 0;
  Instance* (*factory)() = nullptr;
  int index = -1;  // registration order
  // What addon dialogue scripts may do with the type (ScriptAccess bits); nothing by default.
  unsigned script = 0;

  // Instances of exactly this type, in creation order (destroyed ones until the next sweep).
  std::vector<Instance*> instances;

  bool is_a(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->parent)
      if (t == other) return true;
    return false;
  }
  bool handles(Ev e) const { return (events & ev_bit(e)) != 0; }

  // This type followed by every descendant.
  const std::vector<TypeInfo*>& family();

  // Registers a field that outside data may reach by name (for a name that is not the member's; listed
  // members need no call, see NG_FIELDS).
  template <class C, class T>
  TypeInfo& field(const std::string& fname, T C::*member, unsigned access = kReadWrite);
  void add_field(const std::string& fname, FieldEntry e) { fields_[fname] = std::move(e); }
  // Opens the type to addon dialogue scripts: what they may do with its instances (ScriptAccess bits),
  // and which of its registered fields they may write. A name the type does not register is a fault the
  // call writes as a debug line.
  TypeInfo& open_to_scripts(unsigned access, std::initializer_list<const char*> writable = {});
  // Looks the field up here and in the parents.
  const FieldEntry* find_field(const std::string& fname) const;
  std::vector<std::string> field_names() const;

 private:
  friend TypeInfo& root_type();
  std::vector<TypeInfo*> family_;
  bool family_valid_ = false;
  std::map<std::string, FieldEntry> fields_;
  friend void invalidate_families();
};

TypeInfo& root_type();
TypeInfo* find_type(const std::string& name);
std::vector<TypeInfo*> all_types();
// How many types are registered; types are only ever added.
size_t type_count();
TypeInfo& add_type(const std::string& name, TypeInfo* parent, uint32_t events, Instance* (*factory)());
void invalidate_families();

// Aligned to a cache line, so that what the frame loop reads of an instance (its first 128 bytes) takes two
// lines rather than three.
class alignas(64) Instance {
 public:
  Instance();
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  static TypeInfo& static_type() { return root_type(); }
  using ng_object_class_ = Instance;

 private:
  InstanceId id_ = noone;
  bool alive_ = true;
  bool active_ = true;
  bool created_ = false;
  bool destroying_ = false;
  TypeInfo* type_ = nullptr;
  uint64_t seq_ = 0;  // creation order; kept by an in-place change of type
  int filed_ = -1;    // its entry in its type's collision index, or -1 while it has none

 public:
  // Built-in fields. The frame loop walks every instance several times a frame and reads these first
  // ones each time (with the state kept privately above), so they come first, in one or two cache lines.
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  // Motion, applied after the step event: position += (hspeed, vspeed).
  double hspeed = 0, vspeed = 0;
  double depth = 0;
  int layer = -1;
  int sprite_index = -1;
  double image_speed = 1;
  double image_index = 0;
  bool visible = true;
  bool persistent = false;
  int mask_index = -1;
  double xstart = 0, ystart = 0;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  int image_blend = 0xFFFFFF;
  double image_alpha = 1;
  std::array<int, 12> alarm;

  InstanceId id() const { return id_; }
  TypeInfo& type() const { return *type_; }
  const std::string& object_name() const { return type_->name; }
  bool is_a(const TypeInfo& t) const { return type_->is_a(&t); }
  template <class T>
  bool is() const {
    return type_->is_a(&T::static_type());
  }
  bool alive() const { return alive_; }
  bool active() const { return active_; }
  uint64_t seq() const { return seq_; }
  int sprite_frame_count() const;

  // Speed and direction as views of hspeed and vspeed (degrees, y down).
  double speed() const;
  double direction() const;
  void set_motion(double direction, double speed);

  // Event handlers; a type overrides only those it has. A parent's handler is one call away
  // (Parent::on_step()).
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_clean_up() {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_alarm(int /*index*/) {}
  virtual void on_key_press(int /*key*/) {}
  virtual void on_key_release(int /*key*/) {}
  virtual void on_async(const AsyncEvent& /*e*/) {}
  virtual void on_pre_draw() {}
  virtual void on_draw_begin() {}
  virtual void on_draw();  // default: draw_self()
  virtual void on_draw_end() {}
  virtual void on_post_draw() {}
  virtual void on_gui_begin() {}
  virtual void on_gui() {}
  virtual void on_gui_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_animation_end() {}
  virtual void on_game_end() {}

  // Draws the instance's sprite with its frame, scales, angle, blend and alpha.
  void draw_self() const;

  // Reflected field access by name (fields registered on the type or its parents).
  std::optional<Value> get_field(const std::string& name, std::string* err = nullptr) const;
  bool set_field(const std::string& name, const Value& v, std::string* err = nullptr, unsigned need = kWrite);

  friend class World;
  friend struct CollisionFiling;
};

// Computes which events a type overrides, at compile time.
template <class T>
constexpr uint32_t handled_events() {
  uint32_t m = 0;
#define NG_EV_CHECK(fn, ev) \
  if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Instance::fn)>) m |= ev_bit(Ev::ev);
  NG_EV_CHECK(on_begin_step, BeginStep)
  NG_EV_CHECK(on_step, Step)
  NG_EV_CHECK(on_end_step, EndStep)
  NG_EV_CHECK(on_alarm, Alarm)
  NG_EV_CHECK(on_key_press, KeyPress)
  NG_EV_CHECK(on_key_release, KeyRelease)
  NG_EV_CHECK(on_async, Async)
  NG_EV_CHECK(on_pre_draw, PreDraw)
  NG_EV_CHECK(on_draw_begin, DrawBegin)
  NG_EV_CHECK(on_draw_end, DrawEnd)
  NG_EV_CHECK(on_post_draw, PostDraw)
  NG_EV_CHECK(on_gui_begin, GuiBegin)
  NG_EV_CHECK(on_gui, Gui)
  NG_EV_CHECK(on_gui_end, GuiEnd)
  NG_EV_CHECK(on_room_start, RoomStart)
  NG_EV_CHECK(on_room_end, RoomEnd)
  NG_EV_CHECK(on_animation_end, AnimationEnd)
  NG_EV_CHECK(on_game_end, GameEnd)
#undef NG_EV_CHECK
  // Every instance may draw (its own sprite by default).
  m |= ev_bit(Ev::Draw);
  return m;
}

// Lists, inside a class and after its members, the members that outside data may reach by name; the
// reflected name is the member's own: NG_FIELDS(Alpha, FadeSeconds). NG_READ_FIELDS lists read-only ones.
// The type's registration picks both lists up. A plain base class shared by several object types (a
// class template) may list fields too: each object type derived from it gets them. Such a base finds
// the bases above it through `Parent`.
#define NG_FIELDS(...) NG_FIELD_LIST_(ng_fields_, __VA_ARGS__)
#define NG_READ_FIELDS(...) NG_FIELD_LIST_(ng_read_fields_, __VA_ARGS__)

// clang-format off
#define NG_FIELD_LIST_(list, ...)                                         \
  friend struct ::rt::FieldLists;                                         \
  auto list() { return std::tie(__VA_ARGS__); }                           \
  auto list() const { return std::tie(__VA_ARGS__); }                     \
  auto list##owner_() const -> decltype(this);                            \
  static constexpr const char* list##names_() { return #__VA_ARGS__; }
// clang-format on

// Registers the members a class lists with NG_FIELDS and NG_READ_FIELDS on an object type.
struct FieldLists {
  // The lists of T and of the plain bases between T and the object type above it.
  template <class T>
  static void add_to(TypeInfo& t) {
    using Above = typename T::Parent::ng_object_class_;
    walk<Fields, T, Above>(t);
    walk<ReadFields, T, Above>(t);
  }

 private:
  struct Fields {
    static constexpr unsigned kAccess = kReadWrite;
  };
  struct ReadFields {
    static constexpr unsigned kAccess = kRead;
  };

  template <class C>
  static auto members(Fields, C& c) -> decltype(c.ng_fields_()) {
    return c.ng_fields_();
  }
  template <class C>
  static auto members(ReadFields, C& c) -> decltype(c.ng_read_fields_()) {
    return c.ng_read_fields_();
  }
  template <class C>
  static auto owner(Fields, const C& c) -> decltype(c.ng_fields_owner_());
  template <class C>
  static auto owner(ReadFields, const C& c) -> decltype(c.ng_read_fields_owner_());
  template <class C>
  static const char* names(Fields) {
    return C::ng_fields_names_();
  }
  template <class C>
  static const char* names(ReadFields) {
    return C::ng_read_fields_names_();
  }

  // The class whose list C sees (its own or a base's), or void when it sees none.
  template <class List, class C, class = void>
  struct Owner {
    using type = void;
  };
  template <class List, class C>
  struct Owner<List, C, std::void_t<decltype(owner(List{}, std::declval<const C&>()))>> {
    using type = std::remove_cv_t<std::remove_pointer_t<decltype(owner(List{}, std::declval<const C&>()))>>;
  };

  template <class List, class O>
  using Members = decltype(members(List{}, std::declval<O&>()));

  // C's Parent, or void when it names none (a plain base right on Instance).
  template <class C, class = void>
  struct ParentOf {
    using type = void;
  };
  template <class C>
  struct ParentOf<C, std::void_t<typename C::Parent>> {
    using type = typename C::Parent;
  };

  // Registers the list C sees unless the object type above has it already, then the lists above that.
  template <class List, class C, class Above>
  static void walk(TypeInfo& t) {
    using O = typename Owner<List, C>::type;
    if constexpr (!std::is_void_v<O>) {
      if constexpr (!std::is_base_of_v<O, Above>) {
        add_list<List, O>(t, std::make_index_sequence<std::tuple_size_v<Members<List, O>>>{});
        using Up = typename ParentOf<O>::type;
        if constexpr (!std::is_void_v<Up>) walk<List, Up, Above>(t);
      }
    }
  }

  template <class List, class O, size_t... I>
  static void add_list(TypeInfo& t, std::index_sequence<I...>) {
    std::vector<std::string> listed = split_names(names<O>(List{}));
    (add_one<List, O, I>(t, listed[I]), ...);
  }

  template <class List, class O, size_t I>
  static void add_one(TypeInfo& t, const std::string& name) {
    using T = std::remove_cvref_t<std::tuple_element_t<I, Members<List, O>>>;
    FieldEntry e;
    e.get = [](const Instance* i) {
      return ValueTraits<T>::to(std::get<I>(members(List{}, *static_cast<const O*>(i))));
    };
    e.set = [](Instance* i, const Value& v, std::string& err) {
      T& member = std::get<I>(members(List{}, *static_cast<O*>(i)));
      T tmp = member;
      if (!ValueTraits<T>::from(v, tmp, err)) return false;
      member = std::move(tmp);
      return true;
    };
    e.access = List::kAccess;
    t.add_field(name, std::move(e));
  }

  // "Alpha, FadeSeconds" -> {"Alpha", "FadeSeconds"}.
  static std::vector<std::string> split_names(const char* list);
};

template <class T>
TypeInfo& make_type(const char* name) {
  static_assert(std::is_base_of_v<Instance, T>);
  TypeInfo* parent = &T::Parent::static_type();
  TypeInfo& t = add_type(name, parent, handled_events<T>(), []() -> Instance* { return new T(); });
  FieldLists::add_to<T>(t);
  return t;
}

// Declares an object type inside its class: NG_OBJECT(oExample, oExampleParent).
#define NG_OBJECT(Name, ParentT)                             \
 public:                                                     \
  using Parent = ParentT;                                    \
  using ng_object_class_ = Name;                             \
  static ::rt::TypeInfo& static_type() {                     \
    static ::rt::TypeInfo& t = ::rt::make_type<Name>(#Name); \
    return t;                                                \
  }                                                          \
                                                             \
 public:

// Registers a type by touching it, so that rooms, the console and the harness find it by name; its
// listed fields come with it.
template <class T>
TypeInfo& register_type() {
  return T::static_type();
}

template <class C, class T>
TypeInfo& TypeInfo::field(const std::string& fname, T C::*member, unsigned access) {
  FieldEntry e;
  e.get = [member](const Instance* i) { return ValueTraits<T>::to(static_cast<const C*>(i)->*member); };
  e.set = [member](Instance* i, const Value& v, std::string& err) {
    T tmp = static_cast<C*>(i)->*member;
    if (!ValueTraits<T>::from(v, tmp, err)) return false;
    static_cast<C*>(i)->*member = std::move(tmp);
    return true;
  };
  e.access = access;
  add_field(fname, std::move(e));
  return *this;
}

// A handle to an instance that may be destroyed: resolves to null once it is gone.
template <class T = Instance>
struct Ref {
  InstanceId id = noone;
  Ref() = default;
  Ref(InstanceId i) : id(i) {}
  Ref(const T* p) : id(p ? p->id() : noone) {}
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return id == o.id; }
};

}  // namespace rt
