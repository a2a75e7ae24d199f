#pragma once
// Reads the ad configuration and brand documents and answers, for each game moment, which
// network should serve it now. One instance per process, made by the facade's start-up: it
// loads the configuration persisted by the previous run (or the manual copy, or writes the
// built-in default for the next start).
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ads/documents/AdvertisementEvent.h"

namespace pugi {
class xml_document;
}

namespace game {

// A document that breaks a rule of its format. The facade's start-up catches it.
class AdConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdvertisementHandler {
public:
    // The instance of the current runtime; the first call runs the start-up load, whose parse
    // error (if any) reaches the caller after the instance exists.
    static AdvertisementHandler& GetInstance();
    // The instance when the start-up has made it; nullptr before.
    static AdvertisementHandler* Existing();

    std::string PersistanceStoragePath;
    std::vector<AdvertisementEvent> AdEvents;
    std::vector<AdvertisementType> FailureStack;
    std::string ApplicationBrandNameSTR;

    // Parses the settings asset's configuration, persists it, then tells the facade.
    bool LoadAdvertisementSettingsOffline();
    // Parses `text` as a configuration document (AdConfigError when it breaks a rule), then
    // persists it.
    void ReadFileFromXMLData(const std::string& text);
    // Writes the persisted file through a temporary file and a rename; false (logged) on failure.
    bool ReplaceLocalXMLFileWithFileData(const std::string& text);
    void LoadAdsSettingsFromXMLDocument(const pugi::xml_document& document);
    // Reads the settings asset's brand document for `brandName`, then starts the ad networks.
    void GetBrandDetailOffline(const std::string& brandName);
    void LoadBrandSettingsFromXMLData(const std::string& text, const std::string& brandName);

    AdvertisementType GetAdTypeToShowAtAdEvent(AdvertisementEventType type);
    bool TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const;
    const AdvertisementEvent* GetAdvertisementEventWithType(AdvertisementEventType type) const;
    void ShowAllAds();

    // The built-in default document.
    static std::string GetFileXMLData();
    static std::vector<AdvertisementType> DefaultFailureStack();
    std::string GetAdSettingsPersistanceSotorageLocalFilePath() const;
    std::string GetAdSettingsAssetsFilePath() const;
    // The file name the package identifier gives, or a fixed one when it is no identifier.
    static std::string ConfigurationFileName();

    // Parses configuration text into this handler (no persisting); AdConfigError on a broken
    // document, including XML that does not parse.
    void ParseConfigurationText(const std::string& text);

    AdvertisementHandler() = default;

private:
    void StartupLoad();
    // What the stored file holds, as far as this run knows (read or written by it).
    std::string storedText_;
    bool storedKnown_ = false;
};

}  // namespace game
