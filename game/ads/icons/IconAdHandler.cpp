/*
 * Runs the icon overlay as an endless coroutine: download a picture, show it, wait, move to the
 * next. The icon list lives in the shared AdsState and is read afresh after each wait, since it
 * may have changed meanwhile. A press uses the index of the picture on screen, not of the one
 * being loaded.
 */
#include "game/ads/icons/IconAdHandler.h"

#include "engine/PictureDownload.h"
#include "game/ads/AdsState.h"

namespace game {

void IconAdHandler::Start() {
    DelayPerAd = AdsState::Get().DelayPerIconAd;
    engine::LogDebug("Icon Ad Handler Start");
    // Alpha 0 hides the image until the first picture has arrived.
    if (auto* i = icon.get()) i->color = {1, 1, 1, 0};
    // No icons, nothing to fetch: the overlay stays empty and presses do nothing.
    if (!AdsState::Get().Icons.empty()) StartCoroutine(Rotate());
}

engine::Routine IconAdHandler::Rotate() {
    auto& rt = runtime();
    auto& downloads = rt.State<engine::PictureDownloads>();
    downloads.SetAppRoot(rt.resources().root());
    downloads.SetDecoder(rt.State<engine::PictureDecoding>().decode);
    for (;;) {
        const auto& icons = AdsState::Get().Icons;
        if (icons.empty()) co_return;
        // The list may have become shorter since the index was computed.
        if (currentindex >= static_cast<int>(icons.size())) currentindex = 0;
        // A copy, because the list may be replaced during the wait below.
        const std::string url = icons[static_cast<size_t>(currentindex)].IconURL;
        auto request = downloads.Get(url);
        // The wait holds a plain pointer: `request` keeps the download alive while it runs.
        const engine::PictureRequest* pending = request.get();
        co_await engine::WaitUntil([pending] { return pending->isDone(); });
        std::shared_ptr<engine::Sprite> sprite;
        if (request->succeeded()) sprite = request->MakeSprite(rt.app().dataPath);
        if (sprite) {
            // Set only on success, so after a failed download the old picture and its store page
            // still belong together.
            currentshowingiconindex = currentindex;
            engine::LogDebug("Done Icon From URL " + url);
            if (auto* i = icon.get()) {
                i->sprite = sprite;
                i->color = engine::Color::White();
                i->type = engine::ImageType::Simple;
                if (auto* r = i->gameObject().GetComponent<engine::RectTransform>())
                    r->sizeDelta = {static_cast<float>(sprite->width),
                                    static_cast<float>(sprite->height)};
            }
        } else {
            engine::LogDebug(request->succeeded() ? "the picture cannot be kept"
                                                  : request->error());
        }
        request.reset();
        co_await engine::WaitForSeconds(DelayPerAd);
        const int count = static_cast<int>(AdsState::Get().Icons.size());
        // With 3 icons, index 2 gives (2 + 1) % 3 = 0. The count test avoids a division by zero.
        currentindex = count > 0 ? (currentindex + 1) % count : 0;
    }
}

void IconAdHandler::IconAdDidPressed() {
    const auto& icons = AdsState::Get().Icons;
    // The index is -1 until a first picture is shown.
    if (currentshowingiconindex < 0 || currentshowingiconindex >= static_cast<int>(icons.size()))
        return;
    const std::string& url = icons[static_cast<size_t>(currentshowingiconindex)].PlayStoreURL;
    engine::LogDebug(" Opening URL  " + url);
    runtime().app().OpenURL(url);
}

const engine::OperationTable* IconAdHandler::Operations() const {
    static const auto table =
        engine::OperationTable().Add("IconAdDidPressed", &IconAdHandler::IconAdDidPressed);
    return &table;
}

}  // namespace game
