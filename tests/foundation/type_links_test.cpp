// Links to types not built yet: while a linked type is absent every call finds nothing and does nothing;
// once a type of that name is registered the link acts on it, and its fields read by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/shared_probe.h"
#include "foundation/type_links.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace {

// Has one field of each kind the links are tested on: number, bool, text and list. They are plain
// members, so a test can set and check them without going through the link.
class oLinkedProbe : public rt::Instance {
  NG_OBJECT(oLinkedProbe, rt::Instance)
  double Num = 0;
  bool Flag = false;
  std::string Name;
  std::vector<double> List;
  NG_FIELDS(Num, Flag, Name, List)
};

// Adds nothing of its own; it is there to show that a link to the parent type also reaches
// instances of derived types.
class oLinkedProbeChild : public oLinkedProbe {
  NG_OBJECT(oLinkedProbeChild, oLinkedProbe)
};

// Missing names a field the probe does not have, so a failed lookup can be tested on a live
// instance and not just on an absent type.
struct ProbeLink : game::TypeLink {
  using TypeLink::TypeLink;
  const game::FieldLink Num = field("Num");
  const game::FieldLink Flag = field("Flag");
  const game::FieldLink Name = field("Name");
  const game::FieldLink List = field("List");
  const game::FieldLink Missing = field("Missing");
};

// Called by the tests that need it and not in a shared set-up, because one test needs the name to
// be unknown when its link first looks.
void register_probe() {
  rt::register_type<oLinkedProbe>();
  rt::register_type<oLinkedProbeChild>();
}

using TypeLinks = sharedtest::Game;

TEST_F(TypeLinks, ALinkToAnAbsentTypeFindsNothingAndDoesNothing) {
  const ProbeLink absent{"oLinkedNeverRegistered"};
  // Taken before the calls, so the later comparison shows that create, destroy_all and
  // activate_all left the world as it was.
  const size_t before = rt::World::get().instance_count();
  EXPECT_EQ(absent.type(), nullptr);
  EXPECT_EQ(absent.create(10, 20, 0), nullptr);
  EXPECT_EQ(absent.first(), nullptr);
  EXPECT_FALSE(absent.exists());
  EXPECT_TRUE(absent.all().empty());
  int visits = 0;
  absent.each([&](rt::Instance*) { ++visits; });
  EXPECT_EQ(visits, 0);
  absent.destroy_all();
  absent.activate_all();
  EXPECT_EQ(rt::World::get().instance_count(), before);
  // Its fields on the instance it did not find: the fallbacks, and writes go nowhere.
  EXPECT_EQ(absent.Num.number(absent.first(), -1), -1);
  EXPECT_EQ(absent.Num.integer(absent.first(), 7), 7);
  EXPECT_FALSE(absent.Flag.truthy(absent.first()));
  EXPECT_EQ(absent.Name.text(absent.first()), "");
  EXPECT_TRUE(absent.List.array(absent.first()).empty());
  absent.Num.set(absent.first(), 3);
}

TEST_F(TypeLinks, ATypeRegisteredAfterTheLinkLookedIsFoundWithItsChildren) {
  const ProbeLink link{"oLinkedProbe"};
  // This first look matters: a link that remembered the failure would still give null after the
  // registration below.
  ASSERT_EQ(link.type(), nullptr) << "looked for before it exists";
  register_probe();
  ASSERT_EQ(link.type(), &oLinkedProbe::static_type()) << "a miss is not kept";

  rt::Instance* made = link.create(10, 20, -3);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->is<oLinkedProbe>());
  EXPECT_EQ(made->x, 10);
  EXPECT_EQ(made->depth, -3);
  auto* child = rt::instance_create_depth<oLinkedProbeChild>(0, 0, 0);
  EXPECT_EQ(link.first(), made);
  EXPECT_EQ(link.all(), (std::vector<rt::Instance*>{made, child}));
  std::vector<rt::Instance*> visited;
  link.each([&](rt::Instance* i) { visited.push_back(i); });
  EXPECT_EQ(visited, (std::vector<rt::Instance*>{made, child}));

  // activate_all has to reach an instance that is switched off, which a search through active ones
  // alone would miss.
  rt::instance_deactivate(child);
  link.activate_all();
  EXPECT_TRUE(child->active());
  link.destroy_all();
  // Both pointers are read before another frame runs, while the destroyed instances can still be
  // asked.
  EXPECT_FALSE(made->alive());
  EXPECT_FALSE(child->alive());
  EXPECT_FALSE(link.exists());
}

TEST_F(TypeLinks, FieldsReadAsTheirKindOrGiveTheFallback) {
  register_probe();
  const ProbeLink link{"oLinkedProbe"};
  auto* p = rt::instance_create_depth<oLinkedProbe>(0, 0, 0);
  p->Name = "Hallway";
  p->List = {4, 5};
  struct Case {
    double num;
    bool flag;
    // A pointer to member lets one loop run each row against a different field of the same link.
    const game::FieldLink ProbeLink::*field;
    double number;  // with fallback -9
    int integer;    // with fallback -9
    bool truthy;
    std::string text;
    size_t array_size;
  };
  // Text and lists do not convert to numbers: they give the fallback -9 and are not truthy even
  // when filled. In the same way a number gives empty text, not its digits.
  const Case cases[] = {
      {2.7, false, &ProbeLink::Num, 2.7, 2, true, "", 0},
      {-2.5, false, &ProbeLink::Num, -2.5, -3, false, "", 0},  // rounded down, not toward zero
      {0.4, false, &ProbeLink::Num, 0.4, 0, false, "", 0},     // truthy from above a half
      {0, true, &ProbeLink::Flag, 1, 1, true, "", 0},          // a bool counts as a number
      {0, false, &ProbeLink::Flag, 0, 0, false, "", 0},
      {0, false, &ProbeLink::Name, -9, -9, false, "Hallway", 0},
      {0, false, &ProbeLink::List, -9, -9, false, "", 2},
      {1, true, &ProbeLink::Missing, -9, -9, false, "", 0},
  };
  for (const Case& c : cases) {
    // Both are set for each row, so nothing carries over from the row before; Name and List stay
    // as filled above.
    p->Num = c.num;
    p->Flag = c.flag;
    const game::FieldLink& f = link.*c.field;
    SCOPED_TRACE(f.name() + " with Num " + std::to_string(c.num) + ", Flag " + std::to_string(c.flag));
    EXPECT_EQ(f.number(p, -9), c.number);
    EXPECT_EQ(f.integer(p, -9), c.integer);
    EXPECT_EQ(f.truthy(p), c.truthy);
    EXPECT_EQ(f.text(p), c.text);
    EXPECT_EQ(f.array(p).size(), c.array_size);
    // value tells an absent field from one of the wrong kind: Name gives -9 as a number but still
    // has a value.
    EXPECT_EQ(f.value(p).has_value(), c.field != &ProbeLink::Missing);
  }
}

TEST_F(TypeLinks, WritesReachTheFieldAndARefusedValueChangesNothing) {
  register_probe();
  const ProbeLink link{"oLinkedProbe"};
  auto* p = rt::instance_create_depth<oLinkedProbe>(0, 0, 0);
  link.Num.set(p, 4);
  link.Flag.set(p, true);
  link.Name.set(p, "Doorway");
  EXPECT_EQ(p->Num, 4);
  EXPECT_TRUE(p->Flag);
  EXPECT_EQ(p->Name, "Doorway");
  // The refusal must keep the 4 written above and not reset the field to 0.
  link.Num.set(p, "many");  // not a number: refused
  EXPECT_EQ(p->Num, 4);
  link.Missing.set(p, 1);  // a field the type lacks
  // Writing to an unknown name must not create a field on the instance either.
  EXPECT_FALSE(p->get_field("Missing").has_value());
}

}  // namespace
