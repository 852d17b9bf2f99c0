// Room files, asset manifests and content tables compiled into the binary at build time.
#pragma once

#include <string>
#include <vector>

namespace rt {

struct EmbeddedFile {
  const char* path;  // relative to the source folder, e.g. "src/rooms/Office.json"
  std::string text;
};

const std::vector<EmbeddedFile>& embedded_files();
// Files whose path starts with the prefix, in path order.
std::vector<const EmbeddedFile*> embedded_files_under(const std::string& prefix);
const EmbeddedFile* embedded_file(const std::string& path);

}  // namespace rt
