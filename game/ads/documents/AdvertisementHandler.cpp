/*
 * Loads the ad configuration, keeps a stored copy of it and picks the network for a game moment.
 * GetInstance creates one handler per runtime and has it try the stored copy, then the file under
 * the data path; if both fail, it stores a built-in default for the next start.
 * LoadAdvertisementSettingsOffline then reads the settings' text asset over that and carries the
 * start-up on through AdInitializer's static calls. Picks draw from the parsed events in AdEvents,
 * while their skip counters live in the preferences and so last beyond the process.
 */
#include "game/ads/documents/AdvertisementHandler.h"

#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "game/ads/AdDocumentCheck.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/KELDSettings.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

namespace {

// Held in the runtime's state and not in a static variable, so a new runtime begins without a
// handler.
struct HandlerHolder {
    std::unique_ptr<AdvertisementHandler> handler;
};

constexpr const char* kFallbackFileName = "ads_configuration";

// A configuration file: a regular file of at most the documents' size, never through a link
// (a FIFO planted there would hang the start, a device would be read until memory runs out).
// Each refusal but a missing file gets its line.
bool ReadConfigurationFile(const std::string& path, std::string& out, bool followLinks) {
    std::string error;
    engine::ReadLimits limits;
    limits.maxBytes = kAdDocumentMaxBytes;
    limits.followLinks = followLinks;
    auto text = engine::ReadFileLimited(path, error, limits);
    if (!text) {
        // A missing file is normal on a first start and stays silent. The test relies on the
        // reader's message beginning with "no file"; with another wording every first start would
        // log a warning.
        if (error.rfind("no file", 0) != 0)
            engine::LogWarning("The ad configuration " + path + " is not read: " + error);
        return false;
    }
    // The caller's text is replaced only on success; after a refusal it is unchanged.
    out = std::move(*text);
    return true;
}

// A stored copy that does not parse would be met again by every start: it goes aside, kept for
// whoever looks into it, and the next start reads the shipped document instead.
void MoveAside(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    // The error_code forms of the file calls report failure without throwing, so a file that
    // cannot be moved does not end the start-up.
    std::error_code ec;
    const std::string aside = path + ".broken";
    // An earlier ".broken" file is replaced, so at most one is kept per configuration name.
    fs::rename(path, aside, ec);
    if (ec) {
        fs::remove(path, ec);
        engine::LogError("The stored ad configuration does not parse (" + why + "); removed");
    } else {
        engine::LogError("The stored ad configuration does not parse (" + why +
                         "); moved aside to " + aside);
    }
}

// Letters, digits, '_' and '.', no "..": what a package identifier is, and a safe file name.
bool IsPackageIdentifier(const std::string& s) {
    // The identifier is joined to a folder path. As the loop lets no path separator through, the
    // result names a file directly in that folder.
    if (s.empty() || s.front() == '.' || s.find("..") != std::string::npos) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.'))
            return false;
    return true;
}

}  // namespace

// The handler is put in the holder before StartupLoad runs, so a call made during the load finds
// it instead of creating a second one. Constructing a handler directly loads nothing.
AdvertisementHandler& AdvertisementHandler::GetInstance() {
    auto& holder = engine::RT().State<HandlerHolder>();
    if (!holder.handler) {
        engine::LogDebug("Creating Ads Handler Instance");
        holder.handler = std::make_unique<AdvertisementHandler>();
        engine::LogDebug("returning instance");
        holder.handler->StartupLoad();
        return *holder.handler;
    }
    engine::LogDebug("returning instance");
    return *holder.handler;
}

// Gives null until GetInstance has been called; unlike that method it neither creates a handler
// nor reads a file.
AdvertisementHandler* AdvertisementHandler::Existing() {
    return engine::RT().State<HandlerHolder>().handler.get();
}

// Worked out from the current setting on each call, so changing ANDROID_PACKAGE in memory also
// changes both paths built from it.
std::string AdvertisementHandler::ConfigurationFileName() {
    const std::string& package = KELDSettings::getANDROID_PACKAGE();
    if (IsPackageIdentifier(package)) return package + ".xml";
    engine::LogError("ANDROID_PACKAGE '" + package + "' is no package identifier; the ad " +
                     "configuration is kept as " + kFallbackFileName + ".xml");
    return std::string(kFallbackFileName) + ".xml";
}

std::string AdvertisementHandler::GetAdSettingsPersistanceSotorageLocalFilePath() const {
    return PersistanceStoragePath + "/" + ConfigurationFileName();
}

std::string AdvertisementHandler::GetAdSettingsAssetsFilePath() const {
    return engine::RT().app().dataPath + "/KELDAds/ManualXML/" + ConfigurationFileName();
}

// The stack in force before a document is read, and again when neither file could be used.
std::vector<AdvertisementType> AdvertisementHandler::DefaultFailureStack() {
    return {AdvertisementType::Vungle, AdvertisementType::UnityAd, AdvertisementType::AppLovin,
            AdvertisementType::AdColony, AdvertisementType::Admob};
}

// The weights of each moment add up to 100 here, but the draw does not need that: it runs over
// whatever the weights sum to. Two weights of 50 give each network half of the draws.
std::string AdvertisementHandler::GetFileXMLData() {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<BreloNumbers_SERVER>
  <Advertisement Name="GameComplete">
    <SkipCount>0</SkipCount>
    <AdvertisementType Name="UnityAd"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="Admob"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameFail">
    <AdvertisementType Name="UnityAd"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="Admob"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="PlayButtonPress">
    <AdvertisementType Name="Chartboost"><Percentage>100</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameplayHome">
    <AdvertisementType Name="UnityAd"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="Admob"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
</BreloNumbers_SERVER>
)";
}

void AdvertisementHandler::StartupLoad() {
    engine::LogDebug("Advertisement Handler Constructor");
    // Must come before the path below is built. When it is empty, the stored copy is neither read
    // nor written.
    PersistanceStoragePath = engine::RT().app().persistentDataPath;
    FailureStack = DefaultFailureStack();
    const std::string persisted = GetAdSettingsPersistanceSotorageLocalFilePath();
    engine::LogDebug("Trying to Read Persistance Storage " + persisted);

    std::string text;
    bool ok = false;
    if (!PersistanceStoragePath.empty() && ReadConfigurationFile(persisted, text, false)) {
        try {
            ParseConfigurationText(text);
            ok = true;
            // Remembers what the disk holds, so that storing the same text later in the start can
            // be skipped.
            storedText_ = text;
            storedKnown_ = true;
        } catch (const AdConfigError& e) {
            // The flag stays false, so the load goes on to the file under the data path as if
            // nothing had been stored.
            MoveAside(persisted, e.what());
        }
    }
    if (ok) {
        engine::LogDebug("Read File Done");
    } else {
        engine::LogRoutineError(
            "No File Found At Persistance Storage... Trying To Save Assets File To Storage");
        const std::string manual = GetAdSettingsAssetsFilePath();
        engine::LogDebug("Trying to Read " + manual);
        if (ReadConfigurationFile(manual, text, false)) {
            try {
                ParseConfigurationText(text);
                ok = true;
            } catch (const AdConfigError& e) {
                engine::LogDebug(e.what());
            }
        }
        if (ok) {
            // Stored only after it has parsed, so the next start finds it in persistent storage
            // and does not need this file.
            ReplaceLocalXMLFileWithFileData(text);
            engine::LogDebug("Read File Done");
        } else {
            engine::LogRoutineError(
                "No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage");
            // The default is written but not parsed.
            ReplaceLocalXMLFileWithFileData(GetFileXMLData());
            text.clear();
        }
    }
    engine::LogDebug("Offline File With Data is :( Still Working");
    // Also discards whatever a failed parse may have left behind.
    if (!ok) {
        // This run keeps an empty configuration; the default takes effect at the next start.
        AdEvents.clear();
        FailureStack = DefaultFailureStack();
    }
    engine::LogDebug("Loading Of All Files Done");
}

// True means that the disk holds this text, whether written now or found unchanged; false means
// there is no storage path or the write failed.
bool AdvertisementHandler::ReplaceLocalXMLFileWithFileData(const std::string& text) {
    if (PersistanceStoragePath.empty()) return false;
    // Most starts store what the last one stored: replacing a file costs the disk a flush, so an
    // unchanged copy stays as it is.
    if (storedKnown_ && storedText_ == text) return true;
    engine::LogDebug("File write Start");
    const std::string target = GetAdSettingsPersistanceSotorageLocalFilePath();
    std::string error;
    if (!engine::WriteFileAtomic(target, text, error)) {
        engine::LogError("Cannot write the ad configuration to " + target + " (" + error +
                         "); the stored copy is kept");
        return false;
    }
    engine::LogDebug("File written.");
    // Updated only after a successful write. After a failed one the remembered text still matches
    // the disk, so a later call with the new text tries again.
    storedText_ = text;
    storedKnown_ = true;
    return true;
}

// Parsing comes first: a text that throws never replaces the stored copy, which remains for the
// next start.
void AdvertisementHandler::ReadFileFromXMLData(const std::string& text) {
    ParseConfigurationText(text);
    ReplaceLocalXMLFileWithFileData(text);
}

// Failure to parse is reported by an exception, not by the result, which is true on each normal
// return.
bool AdvertisementHandler::LoadAdvertisementSettingsOffline() {
    engine::LogDebug("Requesting For Online File");
    // Without the text asset the stored configuration (or none) serves; the networks start.
    if (auto file = KELDSettings::GetAdsOfflineFile())
        ReadFileFromXMLData(file->text);
    else
        engine::LogWarning(
            "The settings have no ad configuration text asset; the stored "
            "configuration is used");
    // Carries on even without the text asset, since this call leads to the brand, the identifiers
    // and the networks.
    AdInitializer::AdFileDidLoaded();
    return true;
}

// The last line runs with or without a brand file, but an exception while reading the brand skips
// it, and no network is started.
void AdvertisementHandler::GetBrandDetailOffline(const std::string& brandName) {
    if (auto file = KELDSettings::GetBrandsOfflineFile())
        LoadBrandSettingsFromXMLData(file->text, brandName);
    else
        engine::LogWarning("The settings have no brand text asset; the brand stays as it is");
    AdInitializer::InitializeAndLoadAllAds();
}

// The first event of the type wins, and later duplicates are ignored. The pointer leads into
// AdEvents, so it must not be kept across another parse.
const AdvertisementEvent* AdvertisementHandler::GetAdvertisementEventWithType(
    AdvertisementEventType type) const {
    for (const auto& e : AdEvents)
        if (e.DefinedName == type) return &e;
    return nullptr;
}

// Weights are not looked at: an icon entry with weight 0 counts as present too.
bool AdvertisementHandler::TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const {
    const AdvertisementEvent* e = GetAdvertisementEventWithType(type);
    if (!e) return false;
    for (const auto& a : e->Advertisements)
        if (a.Type == AdvertisementType::IconAd) return true;
    return false;
}

// Asking is not free of effects: a call can advance or reset the stored skip counter and use up a
// random number. Callers should therefore ask once for each showing. NONE means that no ad is due.
AdvertisementType AdvertisementHandler::GetAdTypeToShowAtAdEvent(AdvertisementEventType type) {
    const std::string name(ToString(type));
    engine::LogDebug("Get Ad Type " + name);
    const AdvertisementEvent* e = GetAdvertisementEventWithType(type);
    if (!e) {
        engine::LogDebug("No Ad Event With Type " + name + " Added. Please Ad One(If Required)");
        return AdvertisementType::NONE;
    }
    auto& rt = engine::RT();
    // A loop where the pick as first described calls itself after drawing an icon entry.
    for (;;) {
        if (e->SkipCount != 0) {
            const std::string key = PrefKeys::SkipCount(ToString(e->DefinedName));
            const int b = rt.prefs().GetInt(key);
            // With a SkipCount of 2, two calls return NONE and move the counter to 1 and 2. The
            // third resets it to 0 and goes on to the draw.
            if (b < e->SkipCount) {
                rt.prefs().SetInt(key, b + 1);
                return AdvertisementType::NONE;
            }
            engine::LogDebug("Have To Skip Ad " + std::to_string(e->SkipCount) + " Times");
            rt.prefs().SetInt(key, 0);
        }
        // Without a positive weight there is no range to draw from.
        if (e->MaximumPercentage <= 0) return AdvertisementType::NONE;
        const int r = rt.random().Range(0, e->MaximumPercentage);
        if (e->Advertisements.size() == 1 &&
            e->Advertisements[0].Type == AdvertisementType::IconAd) {
            engine::LogDebug("Selection Screen None");
            return AdvertisementType::NONE;
        }
        // A network with weight 0 has an empty range and does not count here. Icon 100 with
        // UnityAd 0 therefore ends as NONE instead of looping forever.
        bool networkCanBeDrawn = false;
        for (const auto& a : e->Advertisements)
            if (a.Type != AdvertisementType::IconAd && a.RandomRangeEnd > a.RandomRangeStart)
                networkCanBeDrawn = true;
        if (!networkCanBeDrawn) {
            // Every draw would land on an icon entry: the pick would never end.
            engine::LogDebug("Only Icon Ads Can Be Drawn At " + name + ", No Ad");
            return AdvertisementType::NONE;
        }
        const AdvertisementInfo* chosen = nullptr;
        for (const auto& a : e->Advertisements) {
            engine::LogDebug("Advertisement " + std::string(ToString(a.Type)));
            // The start belongs to the entry and the end to the next one: with two weights of 50,
            // a draw of 49 takes the first and 50 the second.
            if (a.RandomRangeStart <= r && r < a.RandomRangeEnd) {
                chosen = &a;
                break;
            }
        }
        if (!chosen) return AdvertisementType::NONE;
        if (chosen->Type == AdvertisementType::IconAd) {
            engine::LogDebug("Was Selection Icon Ad, Looping Again");
            // Starts over from the skip check, not just from the draw. With a non-zero SkipCount
            // the counter was reset a moment ago, so the next pass raises it to 1 and returns
            // NONE.
            continue;
        }
        engine::LogDebug("Random Number Was " + std::to_string(r) + " And Generating Ad " +
                         std::string(ToString(chosen->Type)));
        return chosen->Type;
    }
}

// Makes one pick for each moment and drops the results, so no ad is shown from here, yet the skip
// counters move as in a real request. The loop relies on GameplayExitDialogue having the highest
// value.
void AdvertisementHandler::ShowAllAds() {
    for (int i = 0; i <= static_cast<int>(AdvertisementEventType::GameplayExitDialogue); ++i)
        GetAdTypeToShowAtAdEvent(static_cast<AdvertisementEventType>(i));
}

}  // namespace game
