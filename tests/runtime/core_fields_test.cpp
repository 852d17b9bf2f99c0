// Fields declared next to their members: which type gets which list (its own, a shared plain base's,
// its parent's through the parent), read-only lists, and reads and writes reaching the members.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_objects.h"
#include "runtime/log.h"

using namespace rt;
using namespace coretest;

namespace {

// A plain base shared by two object types: its fields belong to each of them.
template <int N>
class Counted : public Instance {
 public:
  int Count = N;
  std::string Serial = N == 1 ? "first" : "second";
  NG_FIELDS(Count)
  NG_READ_FIELDS(Serial)
};

// With a list of its own beside the shared base's.
class oFieldsOwn : public Counted<1> {
  NG_OBJECT(oFieldsOwn, Counted<1>)
  double Own = 0.5;
  std::vector<int> Pair{1, 2};
  NG_FIELDS(Own,
            Pair)  // a list broken over lines
};

// With no list of its own.
class oFieldsBare : public Counted<2> {
  NG_OBJECT(oFieldsBare, Counted<2>)
  int Hidden = 7;  // not listed: not reachable by name
};

// A child object type: its parent's fields come through the parent.
class oFieldsChild : public oFieldsOwn {
  NG_OBJECT(oFieldsChild, oFieldsOwn)
  bool Extra = false;
  NG_READ_FIELDS(Extra)
};

// A type that addon scripts may create, with one field opened to them and one kept from them.
class oFieldsScripted : public Instance {
  NG_OBJECT(oFieldsScripted, Instance)
  int Open = 0;
  int Kept = 0;
  NG_FIELDS(Open, Kept)
};

std::vector<std::string> sorted_names(const TypeInfo& t) {
  std::vector<std::string> n = t.field_names();
  std::sort(n.begin(), n.end());
  return n;
}

class Fields_ : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(core_boot());
    ASSERT_TRUE(h->boot()) << h->error();
    register_type<oFieldsOwn>();
    register_type<oFieldsBare>();
    register_type<oFieldsChild>();
  }
  std::unique_ptr<Harness> h;
};

TEST_F(Fields_, EachTypeGetsItsOwnListTheSharedBasesListsAndItsParentsThroughTheParent) {
  struct Case {
    const TypeInfo& type;
    std::vector<std::string> names;
  } cases[] = {
      {oFieldsOwn::static_type(), {"Count", "Own", "Pair", "Serial"}},
      {oFieldsBare::static_type(), {"Count", "Serial"}},
      {oFieldsChild::static_type(), {"Count", "Extra", "Own", "Pair", "Serial"}},
  };
  for (const Case& c : cases) EXPECT_EQ(sorted_names(c.type), c.names) << c.type.name;
  // The child reaches its parent's entries through the parent instead of copies of its own.
  const TypeInfo& child = oFieldsChild::static_type();
  EXPECT_EQ(child.find_field("Own"), oFieldsOwn::static_type().find_field("Own"));
  EXPECT_EQ(child.find_field("Count"), oFieldsOwn::static_type().find_field("Count"));
  EXPECT_NE(child.find_field("Extra"), nullptr);
  EXPECT_EQ(oFieldsOwn::static_type().find_field("Extra"), nullptr) << "a child's field stays the child's";
}

TEST_F(Fields_, ListedFieldsReachTheMembersAndReadOnlyOnesRefuseWrites) {
  auto* own = instance_create_depth<oFieldsOwn>(0, 0, 0);
  auto* bare = instance_create_depth<oFieldsBare>(0, 0, 0);
  auto* child = instance_create_depth<oFieldsChild>(0, 0, 0);
  std::string err;

  EXPECT_EQ(own->get_field("Count")->number(), 1);
  EXPECT_EQ(bare->get_field("Count")->number(), 2) << "each type reads its own base's member";
  EXPECT_TRUE(bare->set_field("Count", Value(9.0), &err)) << err;
  EXPECT_EQ(bare->Count, 9);
  EXPECT_EQ(own->Count, 1);

  EXPECT_TRUE(child->set_field("Pair", Value(ValueArray{Value(3.0), Value(4.0)}), &err)) << err;
  EXPECT_EQ(child->Pair, (std::vector<int>{3, 4}));
  EXPECT_FALSE(child->set_field("Own", Value("half"), &err));
  EXPECT_EQ(child->Own, 0.5) << "a value of the wrong kind changes nothing";

  struct ReadOnly {
    Instance* who;
    const char* field;
    Value value;
  } read_only[] = {{own, "Serial", Value("new")}, {child, "Extra", Value(true)}};
  for (const ReadOnly& r : read_only) {
    std::optional<Value> before = r.who->get_field(r.field);
    ASSERT_TRUE(before) << r.field;
    EXPECT_FALSE(r.who->set_field(r.field, r.value, &err)) << r.field;
    EXPECT_NE(err.find("may not be written"), std::string::npos) << err;
    EXPECT_EQ(r.who->get_field(r.field)->dump(), before->dump()) << r.field;
  }
  EXPECT_EQ(own->get_field("Serial")->str(), "first");

  EXPECT_FALSE(bare->get_field("Hidden", &err)) << "an unlisted member is not reachable";
}

TEST_F(Fields_, OpeningATypeToScriptsMarksOnlyTheNamedFieldsOfItsOwn) {
  TypeInfo& t = register_type<oFieldsScripted>();
  EXPECT_EQ(t.script, 0u) << "closed until opened";
  clear_logs();
  t.open_to_scripts(kScriptCreate, {"Open", "Missing"});
  oFieldsChild::static_type().open_to_scripts(kScriptDepth, {"Own"});
  EXPECT_EQ(t.script, static_cast<unsigned>(kScriptCreate));
  auto* i = instance_create_depth<oFieldsScripted>(0, 0, 0);
  std::string err;
  EXPECT_TRUE(i->set_field("Open", Value(3.0), &err, kAddonWrite)) << err;
  EXPECT_FALSE(i->set_field("Kept", Value(3.0), &err, kAddonWrite));
  EXPECT_EQ(i->Open, 3);
  EXPECT_EQ(i->Kept, 0);
  EXPECT_TRUE(i->set_field("Kept", Value(4.0), &err)) << "the harness still writes it";
  EXPECT_EQ(oFieldsOwn::static_type().find_field("Own")->access & kAddonWrite, 0u)
      << "a child opens none of its parent's fields";
  const std::vector<std::string>& lines = debug_lines();
  for (const char* fault :
       {"oFieldsScripted registers no field Missing", "oFieldsChild registers no field Own"})
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fault) != std::string::npos; }),
              lines.end())
        << fault;
}

}  // namespace
