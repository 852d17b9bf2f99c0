// The content-table kit: checked reads of a table's rows and the list of problems in shipped tables.
#include "foundation/tables.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "runtime/embedded.h"
#include "runtime/log.h"

namespace game::tables {

namespace {

using nlohmann::json;

// The list is built on first use, so a table loaded while other globals are still being
// initialised can already report into it.
std::vector<std::string>& shipped_errors() {
  static std::vector<std::string> v;
  return v;
}

// A value as a problem quotes it: its JSON, cut short when long.
std::string quoted(const json& v) {
  std::string s = v.dump();
  // The result has at most 40 characters: a longer text keeps its first 37 and gets three dots.
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// A number written with a decimal point, such as 3.0, is a floating-point value to the parser and
// does not count as an integer.
bool is_integer(const json& v) {
  return v.is_number_integer() || v.is_number_unsigned();
}

// An integer value from lo to hi (a huge unsigned one is out of every range).
bool in_range(const json& v, long long lo, long long hi) {
  if (v.is_number_unsigned()) {
    const unsigned long long u = v.get<unsigned long long>();
    // The signs of hi and lo are tested before the casts, since a negative bound cast to unsigned
    // would become huge. With -1 to 255, the value 3 passes because lo <= 0 settles the lower end;
    // with hi -1 nothing passes.
    return hi >= 0 && u <= static_cast<unsigned long long>(hi) &&
           (lo <= 0 || u >= static_cast<unsigned long long>(lo));
  }
  const long long n = v.get<long long>();
  return n >= lo && n <= hi;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" as the game's colour, or -1.
int parse_colour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return -1;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    int hi = hex_digit(s[static_cast<size_t>(1 + 2 * i)]), lo = hex_digit(s[static_cast<size_t>(2 + 2 * i)]);
    if (hi < 0 || lo < 0) return -1;
    rgb[i] = hi * 16 + lo;
  }
  // Red goes in the lowest byte and blue in the third, the reverse of the written order: "#ff8000"
  // becomes 255 + 128 * 256 = 33023.
  return rgb[0] | rgb[1] << 8 | rgb[2] << 16;
}

std::string range_text(long long lo, long long hi) {
  return std::to_string(lo) + " to " + std::to_string(hi);
}

}  // namespace

// ---- Row ----

Row::Row(int index, const json& data, const char* key_field) : index_(index), data_(&data) {
  // The row keeps a pointer to its JSON, not a copy, so the document must outlive it. For a value
  // that is not an object, field returns null, so the typed reads still give their fallbacks.
  if (!data.is_object()) {
    problem("", "expected an object of fields, got " + quoted(data));
    return;
  }
  // A missing key is not reported here; keys_unique and keys_from do that. A key of the wrong type
  // is reported by text, which makes the row not ok and keeps those two from reporting it again as
  // missing.
  if (data.contains(key_field)) key_ = text(key_field);
}

std::string Row::label() const {
  std::string out = "row " + std::to_string(index_);
  if (!key_.empty()) out += " (" + key_ + ")";
  return out;
}

// Asking counts as reading: field marks the name, so check_unread accepts an optional field that
// was only tested for.
bool Row::has(const char* name) {
  return field(name) != nullptr;
}

bool Row::is_text(const char* name) {
  const json* v = field(name);
  return v && v->is_string();
}

const json* Row::field(const char* name) {
  if (!data_->is_object()) return nullptr;
  auto it = data_->find(name);
  if (it == data_->end()) return nullptr;
  // Every typed read comes through here, so this set holds the names the loader asked for and
  // found, which check_unread compares with the row's fields.
  read_.insert(name);
  return &*it;
}

// Problems are collected and reading goes on, so one load can list several faults of a row. The
// label is built at this moment, so a problem found before the key is set names only the row
// number.
void Row::problem(const std::string& name, const std::string& what) {
  ok_ = false;
  std::string line = label() + ": ";
  if (!name.empty()) line += "\"" + name + "\": ";
  problems_.push_back(line + what);
}

void Row::wrong(const char* name, const std::string& expected, const json& got) {
  problem(name, "expected " + expected + ", got " + quoted(got));
}

// Returns a value of the right type, or records one problem and returns null, so the readers below
// only have to choose their fallback.
const json* Row::typed(const char* name, bool (*is)(const json&), const char* expected) {
  const json* v = field(name);
  if (!v)
    problem(name, "missing");
  else if (!is(*v))
    wrong(name, expected, *v);
  else
    return v;
  return nullptr;
}

const json* Row::list_of(const char* name, bool (*is)(const json&), const char* expected) {
  const json* v = typed(
      name, [](const json& j) { return j.is_array(); }, expected);
  if (!v) return nullptr;
  for (const json& e : *v)
    if (!is(e)) {
      // One wrong element rejects the whole list, and the problem quotes the list rather than the
      // element. An empty list passes.
      wrong(name, expected, *v);
      return nullptr;
    }
  return v;
}

int Row::integer(const char* name, int lo, int hi, int fallback) {
  const json* v = typed(name, is_integer, "an integer");
  if (!v) return fallback;
  // The range is checked on the wide value before it is narrowed; lo and hi are ints, so whatever
  // passes fits the int returned below.
  if (!in_range(*v, lo, hi)) {
    problem(name, quoted(*v) + " is out of range " + range_text(lo, hi));
    return fallback;
  }
  return v->get<int>();
}

double Row::number(const char* name, double fallback) {
  const json* v = typed(
      name, [](const json& j) { return j.is_number(); }, "a number");
  return v ? v->get<double>() : fallback;
}

std::string Row::text(const char* name, const std::string& fallback) {
  const json* v = typed(
      name, [](const json& j) { return j.is_string(); }, "a text");
  return v ? v->get<std::string>() : fallback;
}

bool Row::flag(const char* name, bool fallback) {
  const json* v = typed(
      name, [](const json& j) { return j.is_boolean(); }, "true or false");
  return v ? v->get<bool>() : fallback;
}

int Row::colour(const char* name, int fallback) {
  // The check already parses the text, so the second parse below cannot give -1. Black is 0, a
  // valid colour, hence the test for >= 0.
  const json* v = typed(
      name, [](const json& j) { return j.is_string() && parse_colour(j.get<std::string>()) >= 0; },
      "a colour \"#rrggbb\"");
  return v ? parse_colour(v->get<std::string>()) : fallback;
}

std::vector<double> Row::numbers(const char* name) {
  const json* v = list_of(
      name, [](const json& j) { return j.is_number(); }, "a list of numbers");
  return v ? v->get<std::vector<double>>() : std::vector<double>{};
}

std::pair<double, double> Row::pair(const char* name, std::pair<double, double> fallback) {
  const json* v = list_of(
      name, [](const json& j) { return j.is_number(); }, "two numbers [x, y]");
  if (!v) return fallback;
  // The size must be exactly 2 before the elements are read, as indexing a const JSON array does
  // not check its bounds.
  if (v->size() != 2) {
    problem(name, "expected two numbers [x, y], got " + v->dump());
    return fallback;
  }
  return {(*v)[0].get<double>(), (*v)[1].get<double>()};
}

std::vector<std::string> Row::texts(const char* name) {
  const json* v = list_of(
      name, [](const json& j) { return j.is_string(); }, "a list of texts");
  return v ? v->get<std::vector<std::string>>() : std::vector<std::string>{};
}

std::vector<int> Row::ids_named(const char* name, const Names& names) {
  std::vector<int> out;
  for (const std::string& s : texts(name)) {
    auto it = std::find(names.begin(), names.end(), s);
    if (it == names.end()) {
      // An unknown name is left out and the others keep their order, so the result can be shorter
      // than the list while the row is no longer ok. Repeated names give repeated IDs.
      problem(name, "\"" + s + "\" is not one of the names");
      continue;
    }
    out.push_back(static_cast<int>(it - names.begin()));
  }
  return out;
}

// Returns a copy whose elements are unchecked; the caller must test their types.
json Row::list(const char* name) {
  const json* v = typed(
      name, [](const json& j) { return j.is_array(); }, "a list");
  return v ? *v : json::array();
}

std::vector<int> Row::ids(const char* name, int count) {
  const json* v = list_of(name, is_integer, "a list of IDs");
  if (!v) return {};
  // Unlike ids_named, one bad ID empties the whole result. A count of 5 allows 0 to 4, and a count
  // of 0 allows none.
  for (const json& e : *v)
    if (!in_range(e, 0, count - 1)) {
      problem(name, "ID " + quoted(e) + " is out of range " + range_text(0, count - 1));
      return {};
    }
  return v->get<std::vector<int>>();
}

int Row::one_of(const char* name, const Names& names, int fallback) {
  const json* v = field(name);
  if (!v) {
    problem(name, "missing");
    return fallback;
  }
  if (!v->is_string()) {
    wrong(name, "a name", *v);
    return fallback;
  }
  const std::string s = v->get<std::string>();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == s) return static_cast<int>(i);
  std::string listed;
  // At most six names are listed, so a long table of names does not flood the message; with eight,
  // the first six are followed by ", ...".
  for (size_t i = 0; i < names.size() && i < 6; ++i) listed += (i ? ", " : "") + names[i];
  if (names.size() > 6) listed += ", ...";
  problem(name, quoted(*v) + " is not one of " + listed);
  return fallback;
}

// Call this only after the loader has made all its reads, since a field not yet asked for is
// reported as unknown.
void Row::check_unread() {
  if (!data_->is_object()) return;
  for (auto it = data_->begin(); it != data_->end(); ++it)
    if (!read_.count(it.key())) problem(it.key(), "not a field of this table");
}

// ---- File ----

File::File(std::string path, const std::string& text, const char* key_field)
    : path_(std::move(path)), key_field_(key_field), doc_(std::make_shared<json>()) {
  *doc_ = json::parse(text, nullptr, false);
  // The parse is told not to throw, so bad text arrives as a discarded value. The file then has no
  // rows and the row loops do nothing.
  if (doc_->is_discarded()) {
    problem("not valid JSON");
    return;
  }
  if (!doc_->is_object() || !doc_->contains("rows") || !(*doc_)["rows"].is_array()) {
    problem("expected an object with a list \"rows\"");
    return;
  }
  for (auto it = doc_->begin(); it != doc_->end(); ++it)
    if (it.key() != "rows" && it.key() != "comment")
      problem("\"" + it.key() + "\": not a field of a table file");
  const json& rows = (*doc_)["rows"];
  rows_.reserve(rows.size());
  // Each row points into the document, which is held by a shared pointer, so those pointers stay
  // valid when the File is copied or moved, as when embedded returns it.
  for (size_t i = 0; i < rows.size(); ++i) rows_.emplace_back(static_cast<int>(i), rows[i], key_field_);
}

File File::embedded(const std::string& path, const char* key_field) {
  const rt::EmbeddedFile* f = rt::embedded_file(path);
  if (!f) {
    // An empty but valid table stands in for the missing file, so the constructor adds no problem
    // of its own and the caller gets a File without rows.
    File missing(path, "{\"rows\": []}", key_field);
    missing.problem("no such file in the game");
    return missing;
  }
  return File(path, f->text, key_field);
}

void File::problem(const std::string& what) {
  own_problems_.push_back(what);
}

void File::expect_rows(size_t count, const char* what) {
  if (rows_.size() != count)
    problem("expected " + std::to_string(count) + " " + what + ", got " + std::to_string(rows_.size()));
}

void File::keys_unique() {
  std::map<std::string, int> seen;
  for (Row& row : rows_) {
    if (row.key().empty()) {
      if (row.ok()) row.problem(key_field_, "missing");
      continue;
    }
    // emplace keeps the first row of a key, so each later duplicate is reported against that first
    // row.
    auto [it, fresh] = seen.emplace(row.key(), row.index());
    if (!fresh)
      row.problem(key_field_, "\"" + row.key() + "\" is also the key of row " + std::to_string(it->second));
  }
}

// The result has one ID for each row, in row order, with -1 for a row whose key is empty, unknown
// or repeated. With names a, b, c, the rows b, a give {1, 0} and an order problem on the second
// row.
std::vector<int> File::keys_from(const Names& names, bool every_name) {
  std::vector<int> ids(rows_.size(), -1);
  std::map<std::string, int> by_name;
  for (size_t i = 0; i < names.size(); ++i) by_name.emplace(names[i], static_cast<int>(i));
  std::vector<int> row_of(names.size(), -1);
  int last = -1;
  for (size_t r = 0; r < rows_.size(); ++r) {
    Row& row = rows_[r];
    if (row.key().empty()) {
      if (row.ok()) row.problem(key_field_, "missing");
      continue;
    }
    auto it = by_name.find(row.key());
    if (it == by_name.end()) {
      row.problem(key_field_, "no ID is named \"" + row.key() + "\"");
      continue;
    }
    const int id = it->second;
    // This is a reference into row_of, so setting it below records which row claimed the ID, for
    // the duplicate test and the final search for names without a row.
    int& first = row_of[static_cast<size_t>(id)];
    if (first >= 0) {
      row.problem(key_field_, "\"" + row.key() + "\" is also the key of row " + std::to_string(first));
      continue;
    }
    first = static_cast<int>(r);
    if (id < last)
      row.problem(key_field_, "\"" + row.key() + "\" is ID " + std::to_string(id) +
                                  " and must come before \"" + names[static_cast<size_t>(last)] + "\" (ID " +
                                  std::to_string(last) + ")");
    // Keeping the highest ID so far reports every row that comes too late: for IDs 0, 3, 1, 2 both
    // 1 and 2 are reported against 3. Such rows still get their ID.
    last = std::max(last, id);
    ids[r] = id;
  }
  if (every_name)
    for (size_t i = 0; i < names.size(); ++i)
      if (row_of[i] < 0) problem("no row for ID " + std::to_string(i) + " (" + names[i] + ")");
  return ids;
}

const std::vector<std::string>& File::finish() {
  // The unread check appends problems to the rows, so it runs once even when finish is called
  // again. The combined list is rebuilt each time and so takes in problems added since, the file's
  // own before those of the rows.
  if (!unread_checked_)
    for (Row& row : rows_) row.check_unread();
  unread_checked_ = true;
  problems_.clear();
  for (const std::string& p : own_problems_) problems_.push_back(path_ + ": " + p);
  for (const Row& row : rows_)
    for (const std::string& p : row.problems()) problems_.push_back(path_ + ": " + p);
  return problems_;
}

// ---- shipped tables ----

const std::vector<std::string>& errors() {
  return shipped_errors();
}

void report(const std::vector<std::string>& problems) {
  shipped_errors().insert(shipped_errors().end(), problems.begin(), problems.end());
}

void show_errors() {
  for (const std::string& e : errors()) rt::show_debug_message("content table: " + e);
}

}  // namespace game::tables
