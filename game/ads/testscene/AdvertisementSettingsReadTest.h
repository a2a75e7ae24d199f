#pragma once
// Shows which network the configuration picks for a chosen game moment.
#include <string>

#include "engine/Runtime.h"
#include "game/ads/documents/AdvertisementHandler.h"

namespace game {

class AdvertisementSettingsReadTest : public engine::Component {
public:
    AdvertisementHandler* Handler = nullptr;
    AdvertisementEventType AtEvent = AdvertisementEventType::Default;
    AdvertisementType AdShowingThisTime = AdvertisementType::NONE;
    std::string url;
    std::string FileData;

    void Start() override;
    void TestAdToShowAtSelectedEvent();
    // Builds the download routine and drops it: no download takes place.
    void GetOnlineFileDataButtonClick();
    void ShowAllAds() {}

    const engine::OperationTable* Operations() const override;

private:
    engine::Routine GetFileData();
};

}  // namespace game
