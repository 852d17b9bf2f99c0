// The description table and the templates of the roster's mechanics texts (read from their data file).
#include "roster/descriptions.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "roster/animatronic_table.h"
#include "runtime/reflect.h"

namespace global {
std::vector<std::array<std::string, 2>> Descriptions;
}

namespace game {

namespace {

constexpr int kTemplatedIds = 47;  // IDs 0 to 46
const char* const kUnused = "UNUSED";

constexpr const char* kTablePath = "src/roster/data/descriptions.json";

// The pronoun sets by their names in the table.
const tables::Names kPronounNames = {"He", "She", "It", "They", "SheHim"};
const PronounSet* const kPronounSets[] = {&kPronounsHe, &kPronounsShe, &kPronounsIt, &kPronounsThey,
                                          &kPronounsSheHim};

// The forms a template's slot may name: S subject, O object, P possessive, V subject with verb
// (capitalised as they open a sentence, lower case inside one), E1 and E2 the extra words.
const std::vector<std::string> kSlotForms = {"S", "O", "P", "V", "s", "o", "p", "v", "E1", "E2"};

// One row of the table. For IDs 0 to 46 a template: the pronoun set and extra words the table uses, the
// forms filling {0}, {1}, ... in order, and the text (without slots it is fixed). Later IDs: a fixed text.
struct Template {
  bool listed = false;  // the table has a row for the ID
  const PronounSet* pronouns = &kPronounsIt;
  std::string extra1 = kUnused, extra2 = kUnused;
  std::vector<std::string> slots;
  std::string text;
};

// Every {n} of the text must have its slot.
void check_placeholders(tables::Row& row, const std::string& text, size_t slots) {
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    size_t close = text.find('}', at);
    if (close == std::string::npos) break;
    const std::string digits = text.substr(at + 1, close - at - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    if (std::stoul(digits) >= slots)
      row.problem("text", "{" + digits + "} has no slot (\"slots\" fills " + std::to_string(slots) + ")");
  }
}

Template read_row(tables::Row& row, int id) {
  Template t;
  t.listed = true;
  if (id >= 0 && id < kTemplatedIds) {
    t.pronouns = kPronounSets[static_cast<size_t>(std::max(0, row.one_of("pronouns", kPronounNames, 2)))];
    if (row.has("extra1")) t.extra1 = row.text("extra1");
    if (row.has("extra2")) t.extra2 = row.text("extra2");
    std::istringstream slots(row.text("slots"));
    for (std::string slot; slots >> slot;) {
      if (std::find(kSlotForms.begin(), kSlotForms.end(), slot) == kSlotForms.end())
        row.problem("slots", "\"" + slot + "\" is not one of S O P V s o p v E1 E2");
      t.slots.push_back(slot);
    }
  }
  t.text = row.text("text");
  check_placeholders(row, t.text, t.slots.size());
  return t;
}

const tables::Registry<Template>& templates() {
  static const tables::Registry<Template> t = tables::load_shipped<Template>(
      kTablePath,
      [](tables::File& file, tables::Registry<Template>& into) -> const std::vector<std::string>& {
        into.fill_by_id(file, tables::names_of(anim::kIdNames), false, Template{}, read_row);
        for (int id = 0; id < kTemplatedIds; ++id)
          if (!into.at(id).listed)
            file.problem("no template for ID " + std::to_string(id) + " (" + into.key_at(id) + ")");
        return file.finish();
      });
  return t;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string slot_value(const std::string& slot, const PronounSet& p, const std::string& e1,
                       const std::string& e2) {
  if (slot == "E1") return e1;
  if (slot == "E2") return e2;
  const char* form = "";
  switch (std::toupper(static_cast<unsigned char>(slot[0]))) {
    case 'S':
      form = p.subject;
      break;
    case 'O':
      form = p.object;
      break;
    case 'P':
      form = p.possessive;
      break;
    case 'V':
      form = p.subject_verb;
      break;
    default:
      return "";
  }
  return std::isupper(static_cast<unsigned char>(slot[0])) ? std::string(form) : lower(form);
}

// Fills {0}, {1}, ... from the argument list; a placeholder without an argument stays as it is.
std::string fill(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size() + 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t close = text.find('}', i);
      if (close != std::string::npos && close > i + 1) {
        std::string digits = text.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
        size_t n = numeric ? std::stoul(digits) : args.size();
        if (n < args.size()) {
          out += args[n];
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string update_description(int id, const PronounSet& pronouns, const std::string& extra1,
                               const std::string& extra2) {
  if (id < 0 || id >= kTemplatedIds) return "ERROR!";
  const Template& t = templates().at(id);
  std::vector<std::string> args;
  for (const std::string& slot : t.slots) args.push_back(slot_value(slot, pronouns, extra1, extra2));
  return fill(t.text, args);
}

const PronounSet& description_pronouns(int id) {
  if (id < 0 || id >= kTemplatedIds) return kPronounsIt;
  return *templates().at(id).pronouns;
}

std::array<std::string, 2> description_extras(int id) {
  if (id < 0 || id >= kTemplatedIds) return {kUnused, kUnused};
  const Template& t = templates().at(id);
  return {t.extra1, t.extra2};
}

void reset_descriptions() {
  global::Descriptions.assign(anim::kCount, {"UNKNOWN", "No info available."});
  for (int id = 0; id < kTemplatedIds; ++id) {
    const Template& t = templates().at(id);
    global::Descriptions[static_cast<size_t>(id)] = {animatronic_table_name(id),
                                                     update_description(id, *t.pronouns, t.extra1, t.extra2)};
  }
  for (int id = kTemplatedIds; id < anim::kCount; ++id)
    global::Descriptions[static_cast<size_t>(id)] = {animatronic_table_name(id), ""};
  for (int id = kTemplatedIds; id < anim::kCount && id < templates().size(); ++id)
    if (templates().at(id).listed) global::Descriptions[static_cast<size_t>(id)][1] = templates().at(id).text;
}

void load_descriptions() {
  templates();
}

std::string display_name(int id) {
  if (id < 0 || id >= static_cast<int>(global::Descriptions.size())) return "UNKNOWN";
  return global::Descriptions[static_cast<size_t>(id)][0];
}

void register_descriptions() {
  NG_GLOBAL(Descriptions);
}

}  // namespace game
