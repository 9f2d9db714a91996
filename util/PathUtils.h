#pragma once
// Building and trimming file paths, the URL-like prefixes that load files shipped with the application,
// and an editor-time search for a file or folder below the data folder.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tapfit {

class PathUtils {
 public:
  PathUtils() = delete;

  enum class PathPatternType { File = 1, Directory = 2 };

  static constexpr std::string_view CSV_EXTENSION = "csv";
  static constexpr std::string_view PNG_EXTENSION = "png";
  static constexpr std::string_view CAF_EXTENSION = "caf";
  static constexpr char CHAR_DOT = '.';
  static constexpr std::string_view WWW_FILE_PREFIX = "file://";
  static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
  static constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
  static constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
  static constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
  static constexpr std::array<char, 2> PATH_SEPARATORS = {'/', '\\'};

  // The folder of read-only files shipped with the application (streaming assets).
  static std::string GetDataRoot();
  // The data root joined with `fileName`, then "." and `extension` when one is given.
  static std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension = {});
  static std::string GetStreamingAssetsCsv(std::string_view fileName);
  static std::string GetStreamingAssetsPng(std::string_view fileName);
  static std::string GetStreamingAssetsCaf(std::string_view fileName);

  // The platform join: a rooted component replaces `str`, otherwise exactly one separator between.
  static std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
  static std::string AppendPathExtension(std::string_view str, std::string_view pathExtension);
  // The prefix goes in front unless `str` already contains it anywhere.
  static std::string AppendWwwFilePrefix(std::string_view str);
  static std::string AppendWwwJarPrefix(std::string_view str);

  // a/b/c -> a/b, a/b/ -> a; /a and abc -> "" (a separator at the very start does not count).
  static std::string RemoveLastPathComponent(std::string_view str);
  // file.txt -> file, a.b.c -> a.b; .hidden and noext -> "".
  static std::string RemovePathExtension(std::string_view str);
  static std::string ShellString(std::string_view str);
  // Both separator kinds become the platform's, empty parts go: a//b\c/ -> a/b/c, /a -> a.
  static std::string ValidatePathSeparators(std::string_view s);

  // The one file or folder below the data folder that `pathPattern` names: its last component may hold
  // '*' and '?', the folders before it must be the match's nearest parents, by exact name. Returns the
  // full path, or "" when nothing matches; the first match wins, with a warning when there are more.
  static std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);
  // '*' stands for any run of characters, '?' for exactly one, as in file-system search patterns; the
  // rest compares exactly.
  static bool MatchesSearchPattern(std::string_view name, std::string_view pattern);
  // Whether the last components of `directoryInfo` are exactly the components of `directoriesPattern`
  // ("a/b" holds for /x/a/b, not for /x/b or /b). An empty pattern always holds.
  static bool IsDirectoryInDirectoriesPattern(const std::filesystem::path& directoryInfo,
                                              std::string_view directoriesPattern);
};

}  // namespace tapfit
