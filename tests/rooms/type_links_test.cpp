// The links to types not built yet, against the whole game: once a linked type is part of the game its
// callers must use its class, and a linked field must exist on the type it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/type_links.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/reflect.h"

namespace {

TEST(TypeLinks, NoLinkNamesATypeOfTheGameAndEachStandsOnce) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const game::TypeLink probe{"oLinkToNothingBuilt"};
  const std::vector<const game::TypeLink*>& links = game::type_links();
  ASSERT_NE(std::find(links.begin(), links.end(), &probe), links.end()) << "every link is listed";
  EXPECT_EQ(game::link_faults(), std::vector<std::string>{});
}

// A type built since its link was declared: a parent with one field, and the type itself with another.
class oLinkBuiltParent : public rt::Instance {
  NG_OBJECT(oLinkBuiltParent, rt::Instance)
  double Inherited = 0;
  NG_FIELDS(Inherited)
};
class oLinkBuilt : public oLinkBuiltParent {
  NG_OBJECT(oLinkBuilt, oLinkBuiltParent)
  double Own = 0;
  NG_FIELDS(Own)
};

struct BuiltLink : game::TypeLink {
  using TypeLink::TypeLink;
  const game::FieldLink Own = field("Own");
  const game::FieldLink Inherited = field("Inherited");
  const game::FieldLink Gone = field("Gone");
  const game::FieldLink OwnAgain = field("Own");
};

TEST(TypeLinks, ALinkedTypeThatIsRegisteredAndAFieldItLacksAreFaults) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const BuiltLink built{"oLinkBuilt"};
  const game::TypeLink twice{"oLinkNotYetBuilt"}, again{"oLinkNotYetBuilt"};
  EXPECT_EQ(game::link_faults(), (std::vector<std::string>{
                                     "oLinkBuilt declares field Own twice",
                                     "oLinkNotYetBuilt is linked twice: link it once",
                                 }))
      << "before the type is registered only the declarations are at fault";

  rt::register_type<oLinkBuilt>();  // and its parent with it
  EXPECT_EQ(game::link_faults(), (std::vector<std::string>{
                                     "oLinkBuilt declares field Own twice",
                                     "oLinkBuilt is a registered type now: reach it through its class",
                                     "oLinkBuilt has no field Gone",
                                     "oLinkNotYetBuilt is linked twice: link it once",
                                 }));
}

}  // namespace
