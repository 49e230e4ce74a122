/*
 * Builds the time of day from one clock reading, so that seconds and milliseconds describe the
 * same instant.
 */
#include "platform/local_time.h"

#include <chrono>
#include <ctime>

namespace platform {

std::uint32_t LocalTimeOfDayMs() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch())
                      .count() % 1000;
  // 01:02:03.004 gives 3723 seconds, so 3723004.
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) *
                                        1000 + ms);
}

}  // namespace platform
