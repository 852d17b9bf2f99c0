// Files and the save area, on POSIX calls (the atomic write needs fsync and rename).
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace rt::files {

namespace fs = std::filesystem;

namespace {

// Resolves the folders the game uses and does its file work with errors reported through return
// values. The save and asset folders live in file-level strings, worked out on first use and kept
// from then on, so a setter has to run before the first use to affect the default. Writes go
// through write_file_atomic, and write_together builds on it with a journal that replace_and_close
// replays and then removes. finish_together feeds the same replay from a journal found on disk.
// Two one-shot test switches, also file-level, interrupt these writes on purpose.
std::string g_save_dir;
std::string g_save_folder = "game";
std::string g_asset_dir;
// One-shot: write_file_atomic clears it as it reads it.
bool g_fail_next_write = false;
// A negative count means no stop is requested; replace_and_close resets it to -1 as it reads it.
int g_stop_together_after = -1;

std::string default_save_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A variable that is set but empty counts as unset, and HOME below is treated the same way,
  // falling back to the current folder.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/" + g_save_folder;
}

std::string exe_dir() {
  char buf[4096];
  // readlink does not add a terminating zero, so one byte of the buffer is held back for the one
  // written below.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  return fs::path(buf).parent_path().string();
}

}  // namespace

// Takes effect only while g_save_dir is still empty, because save_dir() keeps the path it builds
// from this name.
void set_save_folder_name(const std::string& folder) {
  g_save_folder = folder;
}

void set_save_dir(const std::string& dir) {
  g_save_dir = dir;
}

// Creates the folder on each call, so one deleted during the run comes back. A failure to create
// it is not reported here; it shows up when a file in it is opened.
const std::string& save_dir() {
  if (g_save_dir.empty()) g_save_dir = default_save_dir();
  std::error_code ec;
  fs::create_directories(g_save_dir, ec);
  return g_save_dir;
}

void set_asset_dir(const std::string& dir) {
  g_asset_dir = dir;
}

// Tries ../assets beside the executable's folder, then assets inside that folder, then the source
// tree. The first hit is kept, and the last choice is taken without checking that it exists.
const std::string& asset_dir() {
  if (g_asset_dir.empty()) {
    std::string beside = exe_dir() + "/../assets";
    if (directory_exists(beside)) {
      g_asset_dir = fs::weakly_canonical(beside).string();
    } else if (directory_exists(exe_dir() + "/assets")) {
      g_asset_dir = exe_dir() + "/assets";
    } else {
      g_asset_dir = std::string(NG_SOURCE_DIR) + "/assets";
    }
  }
  return g_asset_dir;
}

// Checks the name twice: first as text, which needs no file to exist, then with symbolic links
// resolved. The path returned is the plain joined one, not the resolved one.
std::optional<std::string> resolve_inside(const std::string& base, const std::string& relative) {
  if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  // Normalising folds inner steps, so "a/../b" becomes "b" and passes, while "a/../../b" becomes
  // "../b" and is refused by the loop below.
  fs::path norm = rel.lexically_normal();
  if (norm.empty() || norm == ".") return std::nullopt;
  for (const auto& part : norm)
    if (part == "..") return std::nullopt;
  fs::path full = fs::path(base) / norm;
  // A symbolic link inside the folder may still point out of it.
  std::error_code ec;
  fs::path canon_base = fs::weakly_canonical(base, ec);
  fs::path canon_full = fs::weakly_canonical(full, ec);
  if (!ec) {
    auto b = canon_base.string(), f = canon_full.string();
    // A matching prefix is not enough: with base "/d/save", the path "/d/save2/x" also starts with
    // it, but the next character is "2" and not "/", so it is refused.
    if (f.compare(0, b.size(), b) != 0 || (f.size() > b.size() && f[b.size()] != '/')) return std::nullopt;
  }
  return full.string();
}

std::optional<std::string> save_path(const std::string& relative) {
  return resolve_inside(save_dir(), relative);
}

bool file_exists(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

bool directory_exists(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

PathKind path_kind(const std::string& path) {
  struct stat s;
  if (::stat(path.c_str(), &s) != 0) return PathKind::Missing;
  if (S_ISREG(s.st_mode)) return PathKind::File;
  if (S_ISDIR(s.st_mode)) return PathKind::Directory;
  return PathKind::Other;
}

std::string kind_text(const std::string& path) {
  struct stat s;
  if (::stat(path.c_str(), &s) != 0) return "missing";
  if (S_ISREG(s.st_mode)) return "a file";
  if (S_ISDIR(s.st_mode)) return "a folder";
  if (S_ISFIFO(s.st_mode)) return "a FIFO";
  if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode)) return "a device node";
  if (S_ISSOCK(s.st_mode)) return "a socket";
  return "not a regular file";
}

// Returns the contents, or nullopt with the reason in err when err is given. The file is checked
// by path before the open and again by descriptor after it, since the path may come to name
// something else in between.
std::optional<std::string> read_file(const std::string& path, size_t max_bytes, std::string* err) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (err) *err = why;
    return std::nullopt;
  };
  auto too_big = [&](unsigned long long size) {
    return fail("larger than " + std::to_string(max_bytes) + " bytes (" + std::to_string(size) + ")");
  };
  // Looked at before it is opened: opening a FIFO waits for a writer, and a device may act on an open.
  if (path_kind(path) != PathKind::File) return fail(kind_text(path) + ", not a regular file");
  // O_NONBLOCK keeps the open from waiting if a FIFO has taken the file's place since the check
  // above.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat s;
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<unsigned long long>(s.st_size) > max_bytes) {
    ::close(fd);
    return too_big(static_cast<unsigned long long>(s.st_size));
  }
  std::string data(static_cast<size_t>(s.st_size), '\0');
  size_t done = 0;
  // A file that grows while it is read is read up to the cap and one byte more, to tell.
  for (;;) {
    // The buffer is full, but only a read of 0 bytes proves the end of the file. A 100-byte file
    // fills its buffer, grows it to 4096, reads 0 and is cut back to 100 after the loop.
    if (done == data.size()) {
      if (data.size() > max_bytes) break;
      // The spare byte shows that the cap was passed; the test keeps the addition from wrapping
      // when the cap is SIZE_MAX.
      const size_t limit = max_bytes < SIZE_MAX ? max_bytes + 1 : max_bytes;
      data.resize(std::min(limit, std::max<size_t>(data.size() * 2, 4096)));
    }
    ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may change errno.
      int e = errno;
      ::close(fd);
      return fail(std::strerror(e));
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done > max_bytes) return too_big(done);
  data.resize(done);
  return data;
}

// Order matters: write the temporary file, flush it, rename it over the target, then flush the
// folder. Renaming before the flush could leave the target's name on contents that a power loss
// takes away.
bool write_file_atomic(const std::string& path, const std::string& data, std::string* err) {
  auto fail = [&](const std::string& what) {
    if (err) *err = what + " (" + path + ")";
    return false;
  };
  fs::path target(path);
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  std::string tmpl = dir.string();
  tmpl += "/.";
  tmpl += target.filename().string();
  tmpl += ".XXXXXX";
  // mkstemp writes the chosen name into its argument, so it needs a writable, zero-terminated
  // buffer.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
  std::string tmp(name.data());
  size_t limit = data.size();
  bool inject = g_fail_next_write;
  // Cleared before the write, so just this one call fails.
  g_fail_next_write = false;
  if (inject) limit = data.size() / 2;
  size_t done = 0;
  while (done < limit) {
    // write may accept fewer bytes than asked, so the loop goes on from done until the limit is
    // reached.
    ssize_t n = ::write(fd, data.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += static_cast<size_t>(n);
  }
  bool ok = !inject && done == data.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(inject ? "write failed (injected)" : std::string("write failed: ") + std::strerror(errno));
  }
  ::chmod(tmp.c_str(), 0644);
  // rename swaps the file in one step: a reader opening the path gets either the old file or the
  // new one.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(std::string("rename failed: ") + std::strerror(e));
  }
  // Make the rename itself durable.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  // Best effort: the new contents are already in place, so a failure here does not turn the result
  // into false.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool create_directory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories also returns false for a folder that already exists, so the result comes
  // from looking at the path.
  return directory_exists(path);
}

std::vector<std::string> list_directories(const std::string& path) {
  std::vector<std::string> out;
  std::error_code ec;
  // A missing or unreadable folder sets ec and gives an empty list; an error part way ends the
  // listing with the names found so far.
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    // A separate error code, so that one entry that cannot be examined is skipped without ending
    // the loop.
    if (it->is_directory(ec2)) out.push_back(it->path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> list_files(const std::string& path) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2)) out.push_back(it->path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool remove_file(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// ---- files written together ----

namespace {

const char kJournalHead[] = "night-guard files written together\n";

// The newline is refused because journal_text puts the name on a line of its own; the slash, "."
// and ".." are refused so that the name stays directly inside the folder.
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\n') == std::string::npos && name.find('\0') == std::string::npos;
}

// The journal: its head line, then for each file its name, its size and its bytes, each on a line.
std::string journal_text(const std::vector<NamedFile>& files) {
  std::string out = kJournalHead;
  for (const auto& [name, data] : files) {
    // The size lets contents hold newlines of their own. A file "a.json" holding "{}" becomes the
    // lines "a.json", "2" and "{}".
    out += name + "\n" + std::to_string(data.size()) + "\n";
    out += data;
    out += "\n";
  }
  return out;
}

// All or nothing: one malformed entry rejects the whole journal, so a damaged one is not replayed
// in part. A head line with nothing after it gives an empty list.
std::optional<std::vector<NamedFile>> parse_journal(const std::string& text) {
  const std::string head = kJournalHead;
  if (text.compare(0, head.size(), head) != 0) return std::nullopt;
  std::vector<NamedFile> files;
  size_t at = head.size();
  auto line = [&](std::string& out) {
    size_t nl = text.find('\n', at);
    if (nl == std::string::npos) return false;
    out = text.substr(at, nl - at);
    at = nl + 1;
    return true;
  };
  while (at < text.size()) {
    std::string name, size_text;
    // The limit of 12 digits keeps stoull below from overflowing and throwing.
    if (!line(name) || !plain_name(name) || !line(size_text) || size_text.empty() || size_text.size() > 12 ||
        size_text.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    size_t size = std::stoull(size_text);
    // The size is compared with what is left before it is subtracted, so the unsigned arithmetic
    // cannot wrap. With 3 bytes left and a size of 2, one byte remains, and it must be the closing
    // newline.
    if (size > text.size() - at || text.size() - at - size < 1 || text[at + size] != '\n')
      return std::nullopt;
    files.emplace_back(name, text.substr(at, size));
    at += size + 1;
  }
  return files;
}

std::string joined(const std::string& dir, const std::string& name) {
  return dir + "/" + name;
}

void sync_directory(const std::string& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Steps 2 and 3: every file from the journal's contents, then the journal goes.
bool replace_and_close(const std::string& dir, const std::vector<NamedFile>& files, std::string* err,
                       std::vector<std::string>* written) {
  const int stop_after = g_stop_together_after;
  g_stop_together_after = -1;
  int replaced = 0;
  // Compares the files replaced so far with the requested stop; the -1 of a normal run matches no
  // count.
  auto stopped = [&] {
    if (replaced != stop_after) return false;
    if (err)
      *err = "stopped after " + std::to_string(replaced) + " of " + std::to_string(files.size()) +
             " files (injected)";
    return true;
  };
  for (const auto& [name, data] : files) {
    if (stopped()) return false;
    const std::string path = joined(dir, name);
    // Something that is not a file stays where it is; the game said so when it found it.
    if (PathKind k = path_kind(path); k != PathKind::Missing && k != PathKind::File) continue;
    // Returning here leaves the journal in place, so the remaining files can still be finished
    // later.
    if (!write_file_atomic(path, data, err)) return false;
    if (written) written->push_back(name);
    ++replaced;
  }
  // Checked again after the loop, so that a stop after the last file still leaves the journal
  // behind.
  if (stopped()) return false;
  ::unlink(joined(dir, kTogetherJournal).c_str());
  sync_directory(dir);
  return true;
}

}  // namespace

// The names are checked before anything is written, so a bad one changes nothing on disk. After
// that the journal is written, and replace_and_close does the rest.
bool write_together(const std::string& dir, const std::vector<NamedFile>& files, std::string* err) {
  for (const auto& f : files) {
    if (!plain_name(f.first) || f.first == kTogetherJournal) {
      if (err) *err = "not a plain file name: \"" + f.first + "\"";
      return false;
    }
  }
  const std::string journal = joined(dir, kTogetherJournal);
  // The new contents go in first and win over pending ones of the same name: with a and b pending
  // and b and c written now, the journal gets the new b and c, then the old a.
  std::vector<NamedFile> all = files;
  // A journal still pending from a write that failed holds changes to keep: those of files not written now.
  if (path_kind(journal) == PathKind::File) {
    if (auto text = read_file(journal, 64u << 20))
      if (auto pending = parse_journal(*text))
        for (const auto& p : *pending)
          if (std::none_of(all.begin(), all.end(), [&](const NamedFile& f) { return f.first == p.first; }))
            all.push_back(p);
  } else if (files.size() == 1 && g_stop_together_after < 0) {
    // The shortcut is passed over while a test stop is set, because that stop needs a journal to
    // leave behind.
    return write_file_atomic(joined(dir, files[0].first), files[0].second, err);
  }
  if (!write_file_atomic(journal, journal_text(all), err)) return false;
  return replace_and_close(dir, all, err, nullptr);
}

// No journal is the normal case and returns an empty list without touching err. If the replay
// fails part way, the names already written are returned and the journal stays for another try.
std::vector<std::string> finish_together(const std::string& dir, std::string* err) {
  std::vector<std::string> written;
  const std::string journal = joined(dir, kTogetherJournal);
  if (path_kind(journal) != PathKind::File) return written;
  std::string why;
  auto text = read_file(journal, 64u << 20, &why);
  auto files = text ? parse_journal(*text) : std::nullopt;
  if (!files) {
    ::unlink(journal.c_str());
    // why is filled only when reading failed, so a journal that was read but did not parse gets no
    // bracketed reason.
    if (err) *err = "removed a journal that does not read back" + (why.empty() ? "" : " (" + why + ")");
    return written;
  }
  replace_and_close(dir, *files, err, &written);
  return written;
}

std::vector<std::string> remove_leftover_temporaries(const std::string& dir,
                                                     const std::function<bool(const std::string&)>& ours) {
  std::vector<std::string> removed;
  for (const std::string& name : list_files(dir)) {
    // "." + target + "." + the six characters mkstemp puts in place of XXXXXX.
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') continue;
    const std::string tail = name.substr(name.size() - 6);
    auto mkstemp_char = [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    if (!std::all_of(tail.begin(), tail.end(), mkstemp_char)) continue;
    // The form adds 8 characters around the target: ".a.json.Ab12Cd" has 14, and the 6 from
    // position 1 are "a.json".
    const std::string target = name.substr(1, name.size() - 8);
    if (target.empty() || !ours(target)) continue;
    if (::unlink(joined(dir, name).c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

// For write_together with a journal, the next atomic write is the journal itself, so none of its
// files is changed.
void fail_next_write_for_test() {
  g_fail_next_write = true;
}

// A count of 0 stops before the first file. The replay in finish_together uses up the request as
// well.
void stop_next_together_after_for_test(int files_replaced) {
  g_stop_together_after = files_replaced;
}

}  // namespace rt::files
