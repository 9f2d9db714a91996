#include "buildtools/AndroidManifestTemplate.h"

#include <optional>

namespace tapfit {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kIndent = "    ";
constexpr std::string_view kMainAction = "android.intent.action.MAIN";

// An opening tag `name` at `at`: the name is followed by white space, '>' or '/', so "<activity" does not
// take "<activity-alias".
bool IsOpeningTag(std::string_view text, std::size_t at, std::string_view name) {
  const std::size_t after = at + name.size();
  return after < text.size() && (kWhiteSpace.find(text[after]) != std::string_view::npos ||
                                 text[after] == '>' || text[after] == '/');
}

// Where the closing tag of the main activity starts: the last "<activity" before the main action, then
// the first "</activity>" after it.
std::optional<std::size_t> MainActivityClose(std::string_view manifest) {
  const std::size_t action = manifest.find(kMainAction);
  if (action == std::string_view::npos) return std::nullopt;
  std::size_t open = manifest.rfind("<activity", action);
  while (open != std::string_view::npos && !IsOpeningTag(manifest, open, "<activity"))
    open = open == 0 ? std::string_view::npos : manifest.rfind("<activity", open - 1);
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = manifest.find("</activity>", action);
  if (close == std::string_view::npos) return std::nullopt;
  return close;
}

std::optional<std::size_t> CloseOf(std::string_view manifest, AndroidManifestParent parent) {
  std::size_t close = std::string_view::npos;
  switch (parent) {
    case AndroidManifestParent::Manifest:
      close = manifest.rfind("</manifest>");
      break;
    case AndroidManifestParent::Application:
      close = manifest.find("</application>");
      break;
    case AndroidManifestParent::MainActivity:
      return MainActivityClose(manifest);
  }
  if (close == std::string_view::npos) return std::nullopt;
  return close;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

ManifestInsertResult AndroidManifestTemplate::Insert(std::string& manifest, AndroidManifestParent parent,
                                                     std::string_view entry) {
  const std::string_view text = Trimmed(entry);
  const std::optional<std::size_t> close = CloseOf(manifest, parent);
  if (!close) return ManifestInsertResult::NodeNotFound;
  if (manifest.find(text) != std::string::npos) return ManifestInsertResult::AlreadyPresent;

  // On its own line, one step deeper than the closing tag; a closing tag that shares its line with
  // other text gets the entry directly before it.
  const std::size_t newline = manifest.rfind('\n', *close);
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  const std::string_view lead = std::string_view(manifest).substr(lineStart, *close - lineStart);
  if (lead.find_first_not_of(" \t") != std::string_view::npos) {
    manifest.insert(*close, std::string(text) + "\n");
  } else {
    manifest.insert(lineStart, std::string(lead) + std::string(kIndent) + std::string(text) + "\n");
  }
  return ManifestInsertResult::Inserted;
}

}  // namespace tapfit
