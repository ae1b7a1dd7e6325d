/*
 * Finds the control group of the running process for one controller and lists the folders where
 * its files can be read. Hierarchies matches the group paths in /proc/self/cgroup with the mounts
 * in /proc/self/mountinfo, and GroupFolders turns each match into folders from the group up to the
 * mount point. Lines and Words return views into the caller's text, which must outlive them.
 */
#include "platform/core/control_groups.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace plat::cgroup {

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file is not an error: it gives an empty string, while a failed open or read gives
  // nullopt.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // A final line break adds no empty line: "a\nb\n" gives two lines, "a\n\nb" three.
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<std::uint64_t> Number(std::string_view word) {
  while (!word.empty() && (word.back() == '\n' || word.back() == ' ')) word.remove_suffix(1);
  std::uint64_t v = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be a decimal number that fits 64 bits; "max", "12a" and an overflowing
  // value give nullopt.
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> NumberFile(const std::string& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  return Number(*text);
}

namespace {

// mountinfo writes a space, tab, newline or backslash of a path as \ooo.
std::string Unescape(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // Three octal digits make one byte: \040 is 0 * 64 + 4 * 8 + 0 = 32, a space.
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

bool HasWord(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Compares whole entries, so "cpu" is not found in "cpuset,cpuacct".
    if (list.substr(0, comma) == word) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

std::vector<Hierarchy> Hierarchies(const std::string& root, std::string_view controller) {
  std::vector<Hierarchy> found;
  const std::optional<std::string> mounts = ReadTextFile(root + "/proc/self/mountinfo");
  const std::optional<std::string> groups = ReadTextFile(root + "/proc/self/cgroup");
  if (!mounts || !groups) return found;
  std::optional<std::string> group2, group1;
  for (std::string_view line : Lines(*groups)) {
    // "id:controllers:path"; version 2 is "0::path".
    const size_t a = line.find(':');
    // Splits at the first two colons alone, so a colon inside the path stays part of it.
    const size_t b = a == std::string_view::npos ? a : line.find(':', a + 1);
    if (b == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(a + 1, b - a - 1);
    const std::string path(line.substr(b + 1));
    if (line.substr(0, a) == "0" && controllers.empty())
      group2 = path;
    else if (HasWord(controllers, controller))
      group1 = path;
  }
  bool have1 = false, have2 = false;
  for (std::string_view line : Lines(*mounts)) {
    const std::vector<std::string_view> words = Words(line);
    // The number of optional fields before the "-" varies, so the file system type and the super
    // options are counted from the dash.
    const auto dash = std::find(words.begin(), words.end(), std::string_view("-"));
    if (words.size() < 5 || dash == words.end() || words.end() - dash < 4) continue;
    const std::string_view type = dash[1];
    const std::string_view options = dash[3];
    Hierarchy h;
    h.mountRoot = Unescape(words[3]);
    h.mountPoint = Unescape(words[4]);
    // The first fitting mount of each version wins, so the result holds at most two hierarchies,
    // in mount order.
    if (type == "cgroup2" && group2 && !have2) {
      h.version2 = true;
      h.group = *group2;
      have2 = true;
    } else if (type == "cgroup" && HasWord(options, controller) && group1 && !have1) {
      h.group = *group1;
      have1 = true;
    } else {
      continue;
    }
    found.push_back(h);
  }
  return found;
}

std::vector<std::string> GroupFolders(const std::string& root, const Hierarchy& h) {
  const std::string top = root + h.mountPoint;
  // The group as a folder under the mount point; a group outside what the
  // mount shows (another namespace's path) is read at the mount point.
  std::string rel;
  const std::string base = h.mountRoot == "/" ? std::string() : h.mountRoot;
  // The character after the base must be a slash, or "/a" would count as a parent of "/ab". With
  // base "/a" the group "/a/job" leaves "/job".
  if (h.group.compare(0, base.size(), base) == 0 && (h.group.size() == base.size() || h.group[base.size()] == '/'))
    rel = h.group.substr(base.size());
  while (!rel.empty() && rel.back() == '/') rel.pop_back();
  std::vector<std::string> folders;
  for (;;) {
    folders.push_back(top + rel);
    if (rel.empty()) break;
    // A non-empty rel starts with a slash, so rfind finds one and the loop ends: "/a/b" yields the
    // folders for "/a/b", "/a" and the mount point itself.
    rel.erase(rel.rfind('/'));
  }
  return folders;
}

}  // namespace plat::cgroup
