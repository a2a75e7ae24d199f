/*
 * Asks AdvertisementHandler which ad type it picks for the event in AtEvent, keeps the answer in
 * AdShowingThisTime and logs both by name; no ad is shown. Start supplies the handler, and the
 * query fetches it itself if it runs first.
 */
#include "game/ads/testscene/AdvertisementSettingsReadTest.h"

#include "engine/PictureDownload.h"

namespace game {

void AdvertisementSettingsReadTest::Start() {
    Handler = &AdvertisementHandler::GetInstance();
    // Replaces any event set before Start, so AtEvent must be changed afterwards to ask about
    // another moment.
    AtEvent = AdvertisementEventType::GameComplete;
}

void AdvertisementSettingsReadTest::TestAdToShowAtSelectedEvent() {
    if (!Handler) Handler = &AdvertisementHandler::GetInstance();
    AdShowingThisTime = Handler->GetAdTypeToShowAtAdEvent(AtEvent);
    engine::LogDebug("Ad At " + std::string(ToString(AtEvent)) + " Is " +
                     std::string(ToString(AdShowingThisTime)));
}

void AdvertisementSettingsReadTest::GetOnlineFileDataButtonClick() {
    engine::LogDebug("Get File");
    // A coroutine starts suspended: made and destroyed here, it never runs.
    engine::Routine unused = GetFileData();
}

engine::Routine AdvertisementSettingsReadTest::GetFileData() {
    engine::LogDebug("File Data 1");
    // The request lives in the coroutine's frame, which keeps the plain pointer in the wait below
    // valid.
    auto request = runtime().State<engine::PictureDownloads>().Get(url);
    const engine::PictureRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->isDone(); });
    engine::LogDebug("File Data 2");
}

const engine::OperationTable* AdvertisementSettingsReadTest::Operations() const {
    using T = AdvertisementSettingsReadTest;
    static const auto table =
        engine::OperationTable()
            .Add("TestAdToShowAtSelectedEvent", &T::TestAdToShowAtSelectedEvent)
            .Add("GetOnlineFileDataButtonClick", &T::GetOnlineFileDataButtonClick)
            .Add("ShowAllAds", &T::ShowAllAds);
    return &table;
}

}  // namespace game
