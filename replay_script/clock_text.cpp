/*
 * Converts between a written time of day and milliseconds after midnight, checking the form
 * strictly when reading and cutting to hundredths when writing.
 */
#include "replay_script/clock_text.h"

#include <charconv>
#include <cstdio>

namespace replay {

namespace {

bool Whole(std::string_view text, std::uint32_t& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

bool ParseTimeOfDay(std::string_view text, std::uint32_t& ms) {
  std::uint32_t hour, minute, second, hundredths = 0;
  const std::size_t colon1 = text.find(':');
  if (colon1 == text.npos) return false;
  const std::size_t colon2 = text.find(':', colon1 + 1);
  if (colon2 == text.npos) return false;
  const std::size_t dot = text.find('.', colon2);
  if (!Whole(text.substr(0, colon1), hour) ||
      !Whole(text.substr(colon1 + 1, colon2 - colon1 - 1), minute) ||
      !Whole(text.substr(colon2 + 1, dot == text.npos ? text.npos : dot - colon2 - 1), second))
    return false;
  // The dot must be followed by exactly two digits, so ".5" is refused instead of being read as
  // five hundredths.
  if (dot != text.npos && (text.size() - dot != 3 || !Whole(text.substr(dot + 1), hundredths)))
    return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  // 01:02:03.45 gives 3723 seconds, so 3723000 + 450 = 3723450.
  ms = ((hour * 60 + minute) * 60 + second) * 1000 + hundredths * 10;
  return true;
}

std::string FormatTimeOfDay(std::uint32_t ms) {
  char text[16];
  // The hours wrap at 24, so 86400000 prints as 00:00:00.00.
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", ms / 3600000 % 24, ms / 60000 % 60,
                ms / 1000 % 60, ms / 10 % 100);
  return text;
}

}  // namespace replay
