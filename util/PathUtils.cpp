/*
 * Builds and takes apart path strings and searches the data folder for a file or folder by
 * pattern. The string helpers work on text alone and do not touch the disk. The search normalises
 * the pattern, splits it into folders and a last name, then walks the data folder and tests each
 * entry against both parts. It looks in the application's data path, while the StreamingAssets
 * helpers start from a different root.
 */
#include "util/PathUtils.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = '/';
constexpr std::string_view kSeparators(PathUtils::PATH_SEPARATORS.data(), PathUtils::PATH_SEPARATORS.size());

// Everything before the last `mark`, searched from the second-to-last character; "" unless the mark
// sits above position 0.
std::string BeforeLast(std::string_view str, char mark) {
  // Without this check, size() - 2 would wrap around for texts of zero or one character.
  if (str.size() <= 1) return {};
  // Starting one character before the end makes a closing mark count as part of the last
  // component: for '/', "a/b/" gives "a".
  const std::size_t found = str.rfind(mark, str.size() - 2);
  if (found == std::string_view::npos || found == 0) return {};
  return std::string(str.substr(0, found));
}

std::string WithPrefix(std::string_view str, std::string_view prefix) {
  // The prefix is looked for anywhere in the text, so adding it twice has no further effect.
  if (str.find(prefix) != std::string_view::npos) return std::string(str);
  std::string result(prefix);
  result += str;
  return result;
}

// The result points into the text it was given and must not outlive it. A text of separators alone
// gives an empty view.
std::string_view TrimSeparators(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kSeparators);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kSeparators);
  return s.substr(first, last - first + 1);
}

// "a//b" gives "a", "" and "b", and an empty text gives one empty part. The parts point into the
// given text.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

struct PatternParts {
  std::string directories;  // "" when the pattern has a single component
  std::string name;
};

PatternParts SplitAtLastSeparator(const std::string& pattern) {
  const std::size_t last = pattern.rfind(kSeparator);
  if (last == std::string::npos) return {{}, pattern};
  return {last > 0 ? pattern.substr(0, last) : std::string(), pattern.substr(last + 1)};
}

// Walks every entry below `root`, depth first in name order so that "the first match" is the same on
// every run, and asks `visit` about each; stops when `visit` returns false. Linked folders are
// reported but not entered, so a link loop cannot trap the walk.
template <class Visit>
void WalkBelow(const fs::path& root, Visit&& visit) {
  // Used as a stack: the entry at the back is the next one visited, which gives the depth-first
  // order without recursion.
  std::vector<fs::directory_entry> pending;
  auto pushChildren = [&pending](const fs::path& directory) {
    std::error_code error;
    std::vector<fs::directory_entry> children;
    // The error code forms keep an unreadable folder from throwing; the walk goes on with the
    // entries read so far.
    for (fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::directory_iterator(); it.increment(error))
      children.push_back(*it);
    // Sorted in descending order because entries are taken from the back, so the smallest name is
    // visited first.
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.path().filename() > b.path().filename(); });
    pending.insert(pending.end(), children.begin(), children.end());
  };
  pushChildren(root);
  while (!pending.empty()) {
    // Moved out before the pop, because pushing children below can reallocate the vector.
    const fs::directory_entry entry = std::move(pending.back());
    pending.pop_back();
    std::error_code error;
    // This follows links, so a linked folder is reported to the visitor as a directory; the link
    // test below is what keeps the walk out of it.
    const bool isDirectory = entry.is_directory(error);
    if (!visit(entry, isDirectory)) return;
    if (isDirectory && !entry.is_symlink(error)) pushChildren(entry.path());
  }
}

}  // namespace

std::string PathUtils::GetDataRoot() {
  return engine::Application::StreamingAssetsPath();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::string_view extension) {
  std::string path = AppendPathComponent(GetDataRoot(), fileName);
  // An empty extension means none; without the check the path would end in a bare dot.
  if (!extension.empty()) path = AppendPathExtension(path, extension);
  return path;
}

std::string PathUtils::GetStreamingAssetsCsv(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsPng(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsCaf(std::string_view fileName) {
  return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string PathUtils::AppendPathComponent(std::string_view str, std::string_view pathComponent) {
  if (pathComponent.empty()) return std::string(str);
  // A component that begins with '/' replaces the whole text instead of being joined: "a" and "/b"
  // give "/b".
  if (str.empty() || pathComponent.front() == kSeparator) return std::string(pathComponent);
  std::string result(str);
  if (result.back() != kSeparator) result += kSeparator;
  result += pathComponent;
  return result;
}

// The dot is added here, so the extension comes without one: "a" and "csv" give "a.csv".
std::string PathUtils::AppendPathExtension(std::string_view str, std::string_view pathExtension) {
  std::string result(str);
  result += CHAR_DOT;
  result += pathExtension;
  return result;
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view str) {
  return WithPrefix(str, WWW_FILE_PREFIX);
}

std::string PathUtils::AppendWwwJarPrefix(std::string_view str) {
  return WithPrefix(str, WWW_JAR_PREFIX);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view str) {
  return BeforeLast(str, kSeparator);
}

std::string PathUtils::RemovePathExtension(std::string_view str) {
  return BeforeLast(str, CHAR_DOT);
}

std::string PathUtils::ShellString(std::string_view str) {
  std::string result;
  result.reserve(str.size() + 2);
  result += '"';
  result += str;
  result += '"';
  return result;
}

// Runs of separators shrink to one '/', and those at the start and end vanish, so an absolute path
// comes back without its root.
std::string PathUtils::ValidatePathSeparators(std::string_view s) {
  std::string result;
  std::size_t start = 0;
  // The bound includes the end of the text: an empty text passes through once and adds nothing,
  // and after the last part start lies beyond the end and the loop stops.
  while (start <= s.size()) {
    std::size_t end = s.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = s.size();
    if (end > start) {
      if (!result.empty()) result += kSeparator;
      result += s.substr(start, end - start);
    }
    start = end + 1;
  }
  return result;
}

std::string PathUtils::FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType) {
  // The view from TrimSeparators points into a temporary that lives until the end of this
  // statement, so it is copied into a string right here.
  const std::string pattern(TrimSeparators(ValidatePathSeparators(pathPattern)));
  if (pattern.empty()) return {};
  if (pathPatternType != PathPatternType::File && pathPatternType != PathPatternType::Directory) {
    CustomDebug::LogWarning("Unknown path pattern type!");
    return {};
  }

  const std::string& dataPath = engine::Application::DataPath();
  std::error_code error;
  if (dataPath.empty() || !fs::is_directory(dataPath, error)) {
    CustomDebug::LogWarning("Data folder not found: \"" + dataPath + "\"");
    return {};
  }

  // Both kinds match the last component by wildcard and the folders before it by exact name.
  const bool wantDirectory = pathPatternType == PathPatternType::Directory;
  const PatternParts parts = SplitAtLastSeparator(pattern);
  std::string found;
  // Returning true means keep looking. The walk does not stop at the first match, because it must
  // learn whether a second one exists.
  WalkBelow(dataPath, [&](const fs::directory_entry& entry, bool isDirectory) {
    // The tests run from cheap to costly: the kind of entry, then its name, and the climb through
    // the parent folders last.
    if (isDirectory != wantDirectory) return true;
    if (!PathUtils::MatchesSearchPattern(entry.path().filename().string(), parts.name)) return true;
    if (!IsDirectoryInDirectoriesPattern(entry.path().parent_path(), parts.directories)) return true;
    if (found.empty()) {
      found = entry.path().string();
      return true;
    }
    CustomDebug::LogWarning("Found multiple paths with pattern: " + pattern +
                            ". It may leads to inconsistent results!");
    // A second match is enough to warn, so the walk ends here. The first match is still the
    // result.
    return false;
  });
  return found;
}

bool PathUtils::IsDirectoryInDirectoriesPattern(const fs::path& directoryInfo,
                                                std::string_view directoriesPattern) {
  if (directoriesPattern.empty()) return true;
  // Names are compared on the absolute form, so a relative path still has parents to climb.
  std::error_code error;
  fs::path directory = fs::absolute(directoryInfo, error);
  if (error) directory = directoryInfo;
  // This folds "." and ".." so that each step up reaches a real folder name. A trailing separator
  // survives as an empty file name, which the next line removes.
  directory = directory.lexically_normal();
  if (!directory.has_filename()) directory = directory.parent_path();

  const std::vector<std::string_view> components = SplitKeepingEmpty(directoriesPattern, kSeparator);
  // Compared from the innermost folder outwards: for "a/b" the folder itself must be named b and
  // its parent a, whatever lies above.
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    // At the root no name is left, so a pattern deeper than the path fails. An empty component, as
    // from "a//b", matches no folder; FindPathByPattern avoids that by normalising the pattern
    // first.
    if (!directory.has_filename() || directory.filename().string() != *component) return false;
    directory = directory.parent_path();
  }
  return true;
}

// Backtracks only to the last '*', so the cost stays at name times pattern.
bool PathUtils::MatchesSearchPattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::optional<std::size_t> star;
  std::size_t starName = 0;
  while (n < name.size()) {
    // The comparison is byte by byte and case-sensitive, so '?' takes one byte, not a whole UTF-8
    // letter.
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first takes nothing; its place and the current position in the name are kept for
      // a later retry.
      star = p++;
      starName = n;
    } else if (star) {
      // On a mismatch the last star takes one more character and matching resumes right after it.
      // With "abcb" and "*b" the first b matches too early, so the star grows until it covers
      // "abc".
      p = *star + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  // Stars left at the end can match nothing, so "a" fits "a**"; other leftover characters make the
  // match fail.
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

}  // namespace tapfit
