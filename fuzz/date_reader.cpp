// The date reader: the stored dates of the daily rewards and the reminders, and --clock.
#include "engine/Clock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    const auto date = engine::DateTime::ParseIso8601(fuzz::Text(data, size));
    if (!date) return 0;
    // Every date it accepts writes text it reads back as the same instant and the same offset.
    const std::string text = date->ToIso8601();
    const auto again = engine::DateTime::ParseIso8601(text);
    fuzz::Require(again && again->localSeconds == date->localSeconds &&
                  again->utcOffsetMinutes == date->utcOffsetMinutes && again->ToIso8601() == text);
    return 0;
}
