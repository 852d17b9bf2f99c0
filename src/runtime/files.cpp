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

std::string g_save_dir;
std::string g_asset_dir;
bool g_fail_next_write = false;

std::string default_save_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/night-guard";
}

std::string exe_dir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  return fs::path(buf).parent_path().string();
}

}  // namespace

void set_save_dir(const std::string& dir) { g_save_dir = dir; }

const std::string& save_dir() {
  if (g_save_dir.empty()) g_save_dir = default_save_dir();
  std::error_code ec;
  fs::create_directories(g_save_dir, ec);
  return g_save_dir;
}

void set_asset_dir(const std::string& dir) { g_asset_dir = dir; }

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

std::optional<std::string> resolve_inside(const std::string& base, const std::string& relative) {
  if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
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
    if (f.compare(0, b.size(), b) != 0 || (f.size() > b.size() && f[b.size()] != '/')) return std::nullopt;
  }
  return full.string();
}

std::optional<std::string> save_path(const std::string& relative) { return resolve_inside(save_dir(), relative); }

bool file_exists(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

bool directory_exists(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::optional<std::string> read_file(const std::string& path, size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<size_t>(size) > max_bytes) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string data(static_cast<size_t>(size), '\0');
  if (size > 0 && !in.read(data.data(), size)) return std::nullopt;
  return data;
}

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
  std::string tmpl = dir.string();
  tmpl += "/.";
  tmpl += target.filename().string();
  tmpl += ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
  std::string tmp(name.data());
  size_t limit = data.size();
  bool inject = g_fail_next_write;
  g_fail_next_write = false;
  if (inject) limit = data.size() / 2;
  size_t done = 0;
  while (done < limit) {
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
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(std::string("rename failed: ") + std::strerror(e));
  }
  // Make the rename itself durable.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool create_directory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return directory_exists(path);
}

std::vector<std::string> list_directories(const std::string& path) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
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

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool rename_file(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

void fail_next_write_for_test() { g_fail_next_write = true; }

}  // namespace rt::files
