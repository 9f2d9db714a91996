/*
 * Keeps a mutex-guarded list of scheduled notifications and logs what is scheduled or cancelled.
 * Schedule builds a record from positional arguments, logs it, then puts it in place of a kept one
 * with the same key and id, while Cancel goes by key alone. Kept returns a copy, so a caller can
 * walk it without the lock.
 */
#include "engine/java/desktop/DesktopNotifications.h"

#include <algorithm>
#include <mutex>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

struct KeptNotifications {
  std::mutex mutex;
  std::vector<DesktopNotifications::Scheduled> scheduled;
};

KeptNotifications& State() {
  static KeptNotifications state;
  return state;
}

std::string Text(const JavaValue& value) {
  return value.IsNull() ? std::string() : value.AsString();
}

// The fire time as a reader of the log wants it, or why it cannot be read: the text is in the culture
// of the sender, which on the desktop is the current one.
std::string FireTime(const std::string& text) {
  DateTime when;
  if (!DateTime::TryParse(text, Culture::Current(), when)) return "at an unreadable time \"" + text + "\"";
  return "at " + when.ToString("yyyy-MM-dd HH:mm:ss", Culture::Invariant());
}

// Zero and negative counts both mean a single firing; 1 gives "every day" and 3 gives "every 3
// days".
std::string Repeat(std::int32_t days) {
  if (days <= 0) return "once";
  return days == 1 ? "every day" : "every " + std::to_string(days) + " days";
}

}  // namespace

std::vector<DesktopNotifications::Scheduled> DesktopNotifications::Kept() {
  std::lock_guard lock(State().mutex);
  return State().scheduled;
}

void DesktopNotifications::Forget() {
  std::lock_guard lock(State().mutex);
  State().scheduled.clear();
}

void DesktopNotifications::Schedule(std::span<const JavaValue> args) {
  // Reads up to position 10, so the caller must pass at least eleven arguments; the values fill
  // Scheduled in the order its fields are declared.
  Scheduled notification{Text(args[0]), Text(args[1]), Text(args[5]),
                         Text(args[7]), Text(args[9]), args[10].AsInt()};
  Log::Info("notification \"" + notification.title + "\" (" + notification.key + "/" + notification.id +
            ") scheduled " + FireTime(notification.fireDate) + ", " + Repeat(notification.daysRepeat));
  std::lock_guard lock(State().mutex);
  std::vector<Scheduled>& scheduled = State().scheduled;
  // Erasing before appending leaves at most one entry per key and id, and moves a rescheduled
  // notification to the end of the list.
  std::erase_if(scheduled, [&](const Scheduled& kept) {
    return kept.key == notification.key && kept.id == notification.id;
  });
  scheduled.push_back(std::move(notification));
}

void DesktopNotifications::Cancel(std::span<const JavaValue> args) {
  const std::string key = Text(args[0]);
  std::size_t cancelled = 0;
  {
    std::lock_guard lock(State().mutex);
    cancelled = std::erase_if(State().scheduled, [&](const Scheduled& kept) { return kept.key == key; });
  }
  Log::Info("notifications with key \"" + key + "\" cancelled: " + std::to_string(cancelled));
}

}  // namespace engine
