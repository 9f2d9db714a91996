/*
 * Answers questions about the device from two optional members, filled the first time they are
 * asked for. The static calls find the running engine's module and forward to its instance
 * methods. The id is read from the data folder if a valid one is kept there; otherwise a new Guid
 * is made and written back.
 */
#include "engine/device/SystemInfo.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/time/Guid.h"

namespace engine {
namespace {

// An id is 32 lower-case hexadecimal digits; anything else in the file is not one of ours.
bool IsId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    // isxdigit also accepts A to F, hence the second test. The casts matter because a negative
    // char is undefined input for both functions.
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

std::optional<std::string> ReadId(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::string text;
  // Drops the '\n' that WriteId adds. A '\r' left by an editor would make 33 characters, and IsId
  // would refuse the file.
  std::getline(in, text);
  if (IsId(text)) return text;
  Log::Warning("device id: " + file.string() + " holds no device id; making a new one");
  return std::nullopt;
}

// Written to a side file and renamed over the real one, so a crash leaves the old file or the new one.
bool WriteId(const std::filesystem::path& file, const std::string& id) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path side = file.string() + ".new";
  {
    std::ofstream out(side, std::ios::trunc);
    out << id << '\n';
    // Pushes buffered bytes out now, so a failed write shows in the stream state tested next. The
    // scope then closes the file before the rename.
    out.flush();
    if (!out) return false;
  }
  std::filesystem::rename(side, file, error);
  if (error) std::filesystem::remove(side, error);
  return !error;
}

}  // namespace

SystemInfo::SystemInfo(Engine& engine) : engine_(engine) {}

const std::string& SystemInfo::DeviceUniqueIdentifier() {
  return Engine::Current().Module<SystemInfo>().UniqueIdentifier();
}

int SystemInfo::ProcessorFrequency() {
  return Engine::Current().Module<SystemInfo>().Facts().processorFrequencyMHz;
}

int SystemInfo::SystemMemorySize() {
  return Engine::Current().Module<SystemInfo>().Facts().systemMemorySizeMB;
}

int SystemInfo::ProcessorCount() {
  return Engine::Current().Module<SystemInfo>().Facts().processorCount;
}

const std::string& SystemInfo::UniqueIdentifier() {
  if (id_) return *id_;
  const std::string& folder = engine_.GetApplication().PersistentDataPath();
  if (folder.empty()) {
    id_ = Guid::NewGuid().ToString("N");
    Log::Warning("device id: no data folder; the id lasts for this run only");
    return *id_;
  }
  const std::filesystem::path file = std::filesystem::path(folder) / kIdFileName;
  // Dereferences the member just assigned, not the local, so the returned reference outlives this
  // call.
  if (auto kept = ReadId(file)) return *(id_ = std::move(kept));
  // Stored before the write, so later calls return this same id even if the file cannot be
  // written.
  id_ = Guid::NewGuid().ToString("N");
  if (!WriteId(file, *id_))
    Log::Warning("device id: could not write " + file.string() + "; the id lasts for this run only");
  return *id_;
}

const DeviceFacts& SystemInfo::Facts() {
  if (!facts_) facts_ = DeviceFacts::Read();
  return *facts_;
}

}  // namespace engine
