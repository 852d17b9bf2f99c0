// The description table: per animatronic ID its display name and its mechanics text. The mechanics texts
// of the roster are built from one template per ID with a pronoun set and extra words, so that a text can
// be reworded for another name.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// The four forms of a pronoun set, capitalised as they open a sentence.
struct PronounSet {
  const char* subject;
  const char* object;
  const char* possessive;
  const char* subject_verb;  // "He's"
};

inline constexpr PronounSet kPronounsHe{"He", "Him", "His", "He's"};
inline constexpr PronounSet kPronounsShe{"She", "Her", "Her", "She's"};
inline constexpr PronounSet kPronounsIt{"It", "It", "Its", "It's"};
inline constexpr PronounSet kPronounsThey{"They", "Them", "Their", "They're"};
inline constexpr PronounSet kPronounsSheHim{"She", "Him", "Her", "He's"};

// The mechanics text of roster ID 0 to 46 built from its template with these pronouns and extra words.
// IDs with a fixed text return it whatever the arguments; any other ID gives "ERROR!".
std::string update_description(int id, const PronounSet& pronouns, const std::string& extra1 = "UNUSED",
                               const std::string& extra2 = "UNUSED");
// The pronoun set and extra words the table builds an ID's text with (IDs 0 to 46).
const PronounSet& description_pronouns(int id);
std::array<std::string, 2> description_extras(int id);

// Reads the templates and fixed texts from roster/data/descriptions.json (once; start-up calls it).
void load_descriptions();
// Builds the whole table: every entry set, names from the ID table.
void reset_descriptions();
// The display name of an ID from the table ("UNKNOWN" outside it).
std::string display_name(int id);

void register_descriptions();

}  // namespace game

namespace global {

// [display name, mechanics text] by animatronic ID 0 to 69.
extern std::vector<std::array<std::string, 2>> Descriptions;

}  // namespace global
