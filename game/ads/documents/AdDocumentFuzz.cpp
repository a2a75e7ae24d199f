#include "game/ads/documents/AdDocumentFuzz.h"

#include <string>

#include "engine/Runtime.h"
#include "game/ads/documents/AdvertisementHandler.h"

namespace game {

namespace {

template <class Read>
int InFreshProcess(const uint8_t* data, size_t size, Read read) {
    engine::Runtime rt;
    const std::string text(reinterpret_cast<const char*>(data), size);
    AdvertisementHandler handler;
    try {
        read(handler, text);
    } catch (const AdConfigError&) {
        // A broken document is an answer, not a fault.
    }
    return 0;
}

}  // namespace

int FuzzAdConfigurationDocument(const uint8_t* data, size_t size) {
    return InFreshProcess(data, size, [](AdvertisementHandler& h, const std::string& text) {
        h.ParseConfigurationText(text);
        // Every event the document gave must answer a pick without looping.
        for (int i = 0; i <= static_cast<int>(AdvertisementEventType::GameplayExitDialogue); ++i)
            h.GetAdTypeToShowAtAdEvent(static_cast<AdvertisementEventType>(i));
    });
}

int FuzzAdBrandDocument(const uint8_t* data, size_t size) {
    return InFreshProcess(data, size, [](AdvertisementHandler& h, const std::string& text) {
        h.LoadBrandSettingsFromXMLData(text, "Haulroad Games");
    });
}

}  // namespace game
