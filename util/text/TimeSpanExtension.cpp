/*
 * Formats a span's components as clock text, where the first three methods answer zero or negative
 * spans with a fixed text and the last two format whatever they get.
 */
#include "util/text/TimeSpanExtension.h"

#include "engine/format/Format.h"

namespace tapfit {

namespace {

bool IsPositive(const engine::TimeSpan& timeSpan) {
  return timeSpan.Ticks() > 0;
}

}  // namespace

std::string TimeSpanExtension::ToHHMMSS(const engine::TimeSpan& timeSpan) {
  if (!IsPositive(timeSpan)) return "00:00:00";
  return engine::Format("{0:D2}:{1:D2}:{2:D2}", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToHHMM(const engine::TimeSpan& timeSpan) {
  if (!IsPositive(timeSpan)) return "00:00";
  return engine::Format("{0:D2}:{1:D2}", timeSpan.Hours(), timeSpan.Minutes());
}

std::string TimeSpanExtension::ToMMSS(const engine::TimeSpan& timeSpan) {
  // Whole hours are lost here, so 1:02:05 gives "02:05".
  if (!IsPositive(timeSpan)) return "00:00";
  return engine::Format("{0:D2}:{1:D2}", timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToTimerString(const engine::TimeSpan& timeSpan) {
  // Folding hours into minutes keeps spans over an hour readable: 1:02:05 gives 1 * 60 + 2, so
  // "62:05".
  return engine::Format("{0:D2}:{1:D2}", timeSpan.Hours() * 60 + timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToShortTimeString(const engine::TimeSpan& timeSpan) {
  // The hours have no D2, so five minutes gives "0:05:00".
  return engine::Format("{0}:{1:D2}:{2:D2}", timeSpan.Days() * 24 + timeSpan.Hours(), timeSpan.Minutes(),
                        timeSpan.Seconds());
}

}  // namespace tapfit
