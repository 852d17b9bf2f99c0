// Content tables kept as data files (embedded JSON): typed, checked reads of each row, every problem
// worded as one line naming the file, the row and the field, and a registry of the records by key.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game::tables {

// The names a key may take, in ID order: a name's place in the list is its ID.
using Names = std::vector<std::string>;

// The names of an X-macro list of entries with a `name` member (anim::kIdNames, kTrophyNames, ...).
template <class Entry, size_t N>
Names names_of(const Entry (&list)[N]) {
  Names out;
  out.reserve(N);
  for (const Entry& e : list) out.emplace_back(e.name);
  return out;
}

// One row of a table. Each read checks the field's type (and range) and on a problem records it and
// gives the fallback; a field the table never reads is a problem too (a misspelt name).
class Row {
 public:
  // The row at index of a table whose key field is key_field.
  Row(int index, const nlohmann::json& data, const char* key_field);

  // The row's place in the file, from 0.
  int index() const { return index_; }
  // The row's key ("" when it has none).
  const std::string& key() const { return key_; }
  // "row 12 (WitheredVimsy)", as problems name the row.
  std::string label() const;
  // True when the row has the field (it counts as read).
  bool has(const char* field);
  // True when the field holds a text (a field that may be a number or a name).
  bool is_text(const char* field);

  // An integer from lo to hi.
  int integer(const char* field, int lo, int hi, int fallback = 0);
  // A number, whole or not.
  double number(const char* field, double fallback = 0);
  // A text.
  std::string text(const char* field, const std::string& fallback = "");
  // true or false.
  bool flag(const char* field, bool fallback = false);
  // A colour written "#rrggbb", as the game's number (red in the low byte).
  int colour(const char* field, int fallback = 0);
  // A list of numbers.
  std::vector<double> numbers(const char* field);
  // Two numbers written [x, y]; the fallback when they are not.
  std::pair<double, double> pair(const char* field, std::pair<double, double> fallback = {0, 0});
  // A list of texts.
  std::vector<std::string> texts(const char* field);
  // A list of IDs, each from 0 to count - 1.
  std::vector<int> ids(const char* field, int count);
  // A list of names, each one of the names: their places in the list (a name outside it is a problem and
  // left out).
  std::vector<int> ids_named(const char* field, const Names& names);
  // A list of any JSON values, as written (a script, read by its own interpreter).
  nlohmann::json list(const char* field);
  // A text that must be one of the names: its place in the list (the fallback on a problem).
  int one_of(const char* field, const Names& names, int fallback = -1);

  // Records a problem of the row that the typed reads cannot see.
  void problem(const std::string& field, const std::string& what);
  // True while no problem was recorded for this row.
  bool ok() const { return ok_; }
  // Records a problem for every field the row holds that no read asked for.
  void check_unread();
  // The row's problems, each a whole line but for the file's name.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  const nlohmann::json* field(const char* name);
  // The field when it is there and passes is; else null with the problem recorded.
  const nlohmann::json* typed(const char* name, bool (*is)(const nlohmann::json&), const char* expected);
  // The field when it is a list whose every entry passes is; else null with the problem recorded.
  const nlohmann::json* list_of(const char* name, bool (*is)(const nlohmann::json&), const char* expected);
  void wrong(const char* field, const std::string& expected, const nlohmann::json& got);

  int index_;
  const nlohmann::json* data_;  // inside the file's document, which outlives the rows
  std::string key_;
  std::set<std::string> read_;
  std::vector<std::string> problems_;
  bool ok_ = true;
};

// One table file: its rows and the problems found in it.
class File {
 public:
  // Parses the text of a table; path names the file in problems. The key of a row is its key_field.
  File(std::string path, const std::string& text, const char* key_field = "key");
  // The embedded file at path (relative to the source folder); a missing file is a problem.
  static File embedded(const std::string& path, const char* key_field = "key");

  // The file's path, as problems name it.
  const std::string& path() const { return path_; }
  // The field that holds a row's key.
  const char* key_field() const { return key_field_; }
  // The rows in file order.
  std::vector<Row>& rows() { return rows_; }
  // Every row must have a key, each key once.
  void keys_unique();
  // Every key must be one of the names, once, in ID order; with every_name, each name has a row. Gives
  // each row's ID (-1 for a row with a bad key).
  std::vector<int> keys_from(const Names& names, bool every_name);
  // Records a problem of the file as a whole.
  void problem(const std::string& what);
  // A table of a fixed length: another number of rows is a problem.
  void expect_rows(size_t count, const char* what = "rows");
  // Ends the reading: the rows' unread fields become problems (a problem recorded later joins the list
  // at the next call). Gives every problem, each naming the file: the file's own first, then the rows'.
  const std::vector<std::string>& finish();

 private:
  std::string path_;
  const char* key_field_;
  std::shared_ptr<nlohmann::json> doc_;
  std::vector<Row> rows_;
  std::vector<std::string> own_problems_, problems_;
  bool unread_checked_ = false;
};

// Every problem found in the shipped tables loaded so far.
const std::vector<std::string>& errors();
// Adds a shipped table's problems to errors().
void report(const std::vector<std::string>& problems);
// Writes errors() as debug lines (at start-up).
void show_errors();

// The records of one table: by index in row order, and by key.
template <class T>
class Registry {
 public:
  // Refills from the file: read(row) makes the record of each row; a row whose key comes twice keeps its
  // first record under that key. Gives the file's problems.
  template <class Read>
  const std::vector<std::string>& fill(File& file, Read read) {
    clear();
    for (Row& row : file.rows()) add(row.key(), read(row));
    return file.finish();
  }
  // The same for a table whose every row has a key of its own: a missing or repeated key is a problem.
  template <class Read>
  const std::vector<std::string>& fill_keyed(File& file, Read read) {
    file.keys_unique();
    return fill(file, read);
  }
  // Refills with one record per name (in ID order) from rows keyed by those names: read(row, id) makes
  // the record of a row (id -1 for a bad key); an ID without a good row keeps the fallback record.
  template <class Read>
  const std::vector<std::string>& fill_by_id(File& file, const Names& names, bool every_name,
                                             const T& fallback, Read read) {
    clear();
    std::vector<int> ids = file.keys_from(names, every_name);
    for (const std::string& name : names) add(name, fallback);
    for (size_t i = 0; i < ids.size(); ++i) {
      T record = read(file.rows()[i], ids[i]);
      if (ids[i] >= 0) records_[static_cast<size_t>(ids[i])] = std::move(record);
    }
    return file.finish();
  }

  // The number of records.
  int size() const { return static_cast<int>(records_.size()); }
  // The record at an index (0 to size - 1).
  const T& at(int index) const { return records_[static_cast<size_t>(index)]; }
  T& at(int index) { return records_[static_cast<size_t>(index)]; }
  // The record of a key, or null.
  const T* find(std::string_view key) const {
    int i = index_of(key);
    return i < 0 ? nullptr : &records_[static_cast<size_t>(i)];
  }
  // The index of a key, or -1.
  int index_of(std::string_view key) const {
    auto it = by_key_.find(std::string(key));
    return it == by_key_.end() ? -1 : it->second;
  }
  // The key of the record at an index ("" for a row without one).
  const std::string& key_at(int index) const { return keys_[static_cast<size_t>(index)]; }
  // Every record, in index order.
  const std::vector<T>& records() const { return records_; }

 private:
  void clear() {
    records_.clear();
    keys_.clear();
    by_key_.clear();
  }
  void add(const std::string& key, T record) {
    if (!key.empty()) by_key_.emplace(key, static_cast<int>(records_.size()));
    keys_.push_back(key);
    records_.push_back(std::move(record));
  }

  std::vector<T> records_;
  std::vector<std::string> keys_;
  std::unordered_map<std::string, int> by_key_;
};

// Reads a shipped table: the embedded file at path filled into a registry by fill(file, registry), its
// problems reported. Call it once per process (a function's static keeps the registry).
template <class T, class Fill>
Registry<T> load_shipped(const std::string& path, Fill fill, const char* key_field = "key") {
  File file = File::embedded(path, key_field);
  Registry<T> registry;
  report(fill(file, registry));
  return registry;
}

// The common forms of load_shipped: rows read in order; rows that each have a key of their own; rows keyed
// by the names of an ID list, one record per ID (see Registry::fill_by_id).
template <class T, class Read>
Registry<T> load_rows(const std::string& path, Read read) {
  return load_shipped<T>(
      path, [&](File & f, Registry<T> & r) -> const auto& { return r.fill(f, read); });
}
template <class T, class Read>
Registry<T> load_keyed(const std::string& path, Read read) {
  return load_shipped<T>(
      path, [&](File & f, Registry<T> & r) -> const auto& { return r.fill_keyed(f, read); });
}
template <class T, class Read>
Registry<T> load_by_id(const std::string& path, const Names& names, bool every_name, const T& fallback,
                       Read read) {
  return load_shipped<T>(
      path, [&](File & f, Registry<T> & r) -> const auto& {
        return r.fill_by_id(f, names, every_name, fallback, read);
      });
}

}  // namespace game::tables
