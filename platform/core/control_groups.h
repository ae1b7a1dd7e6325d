// The control groups that hold this process, as /proc/self/cgroup and
// /proc/self/mountinfo name them, and the small text files of /proc and of
// the groups' folders that the memory and the processor limits are read from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::cgroup {

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
std::vector<std::string_view> Lines(std::string_view text);
// The words of a line, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line);
// A whole decimal number (a trailing newline allowed); none for anything
// else ("max", "unlimited", "-1").
std::optional<std::uint64_t> Number(std::string_view word);
std::optional<std::uint64_t> NumberFile(const std::string& path);

// A control-group hierarchy that holds a controller: where it is mounted,
// and which of its groups the process is in.
struct Hierarchy {
  bool version2 = false;
  std::string mountRoot;  // the group the mount shows at its mount point
  std::string mountPoint;
  std::string group;  // the process's group, from /proc/self/cgroup
};

// The hierarchies under root (root/proc/self/mountinfo and cgroup) that can
// hold the controller ("memory", "cpu"): the version 2 one, and the version
// 1 one the controller is mounted with, each with the process's group.
std::vector<Hierarchy> Hierarchies(const std::string& root, std::string_view controller);

// The folders of the process's group and of every group above it that the
// mount shows, the process's own first, each under root.
std::vector<std::string> GroupFolders(const std::string& root, const Hierarchy& h);

}  // namespace plat::cgroup
