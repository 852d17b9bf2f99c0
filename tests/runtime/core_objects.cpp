// Registration of the runtime tests' object types and globals.
#include "core_objects.h"

#include "runtime/reflect.h"

namespace coretest {

namespace {
double g_test_counter = 0;
std::vector<double> g_test_list = {1, 2, 3, 4};
std::string g_test_text = "hello";
std::vector<double> g_test_bag = {5, 6, 7};
}  // namespace

void register_core_types() {
  rt::register_type<oLogger>();
  rt::register_type<oChildLogger>();
  rt::register_type<oDrawer>();
  rt::register_type<oPlain>();
  rt::register_type<oActor>();
  rt::reflect::global("TestCounter", g_test_counter);
  rt::reflect::global("TestList", g_test_list);
  // Registered with read access alone, so a write by name fails and the text stays "hello".
  rt::reflect::global("TestText", g_test_text, rt::kRead);
  // kList makes the length part of the value: writing [1] leaves one element here, while writing
  // [9,8] to TestList gives [9,8,3,4].
  rt::reflect::global("TestBag", g_test_bag, rt::kReadWrite | rt::kList);
}

const rt::GameBoot& core_boot() {
  static const rt::GameBoot boot{register_core_types, [] {}};
  return boot;
}

}  // namespace coretest
