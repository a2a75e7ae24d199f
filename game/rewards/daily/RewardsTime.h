#pragma once
// The local date and time as the rewards keep it in the preference store: ISO 8601 local time
// with its offset, written and read by this build. A text that does not parse counts as the
// earliest date, so whatever waits on it is due.
#include <string>
#include <string_view>

namespace game::rewardstime {

// Now, as stored.
std::string NowText();
// Seconds from the stored text to now; a very large number (never an overflow) when the text
// does not parse. Negative when the clock was set back.
double SecondsSince(std::string_view stored);

}  // namespace game::rewardstime
