/*
 * Draws a Load and a Save button and runs the matching transfer between the player's position and
 * a file in the data folder. Loading goes from file to _data to myData to the player, and saving
 * goes the other way. Start must run first, as it sets the button areas and both parts of the
 * path.
 */
#include "game/progress/store/_GameSaveLoad.h"

#include <filesystem>

#include "game/progress/store/XmlText.h"

namespace game {

// Values given to these fields earlier are overwritten, including the file name and the player
// name.
void _GameSaveLoad::Start() {
    _Save = {10, 80, 100, 20};
    _Load = {10, 100, 100, 20};
    _SaveMSG = {10, 120, 400, 40};
    _LoadMSG = {10, 140, 400, 40};
    _FileLocation = runtime().app().dataPath;
    _FileName = "SaveData.xml";
    _PlayerName = "Joe Schmoe";
    myData = UserData();
}

std::string _GameSaveLoad::FilePath() const {
    return (std::filesystem::path(_FileLocation) / _FileName).string();
}

void _GameSaveLoad::OnGUI() {
    auto& gui = runtime().gui();
    // Button is tested on each GUI pass, so the label is drawn only in a pass that reports a
    // press.
    if (gui.Button(_Load, "Load")) {
        gui.Label(_LoadMSG, "Loading from: " + _FileLocation);
        LoadFromFile();
    }
    if (gui.Button(_Save, "Save")) {
        gui.Label(_SaveMSG, "Saving to: " + _FileLocation);
        SaveToFile();
    }
}

void _GameSaveLoad::LoadFromFile() {
    if (_FileLocation.empty()) {
        // Without a data folder the name alone would point into whatever folder the game
        // was started from.
        engine::LogError("Load: no data folder");
        return;
    }
    std::string error;
    auto text = xmltext::ReadFile(FilePath(), error);
    if (!text) {
        engine::LogError("Load: " + error);
        return;
    }
    // The mark goes before the empty test below, so a file that holds nothing else counts as empty
    // and ends the load without an error.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    _data = std::move(*text);
    engine::LogDebug("File Read");
    if (_data.empty()) return;
    auto loaded = UserData::Deserialize(_data, error);
    if (!loaded) {
        engine::LogError("Load: " + FilePath() + ": " + error);
        return;
    }
    // Assigned only after the whole text has decoded, so a failed load leaves the record and the
    // player's position as they were.
    myData = std::move(*loaded);
    VPosition = {myData._iUser.x, myData._iUser.y, myData._iUser.z};
    if (auto* player = _Player.get()) player->transform().set_position(VPosition);
    engine::LogDebug(myData._iUser.name);
}

void _GameSaveLoad::SaveToFile() {
    // Without a player the coordinates keep their last values, from an earlier load or save or the
    // zeros set by Start, and those are written.
    if (auto* player = _Player.get()) {
        const engine::Vec3 p = player->transform().position();
        myData._iUser.x = p.x;
        myData._iUser.y = p.y;
        myData._iUser.z = p.z;
    }
    myData._iUser.name = _PlayerName;
    _data = myData.Serialize();
    // Tested after serializing, so _data holds the new document even when there is no folder to
    // write it to.
    if (_FileLocation.empty()) {
        engine::LogError("Save: no data folder");
        return;
    }
    std::string error;
    if (!xmltext::WriteFileReplacing(FilePath(), _data, error)) {
        engine::LogError("Save: " + error);
        return;
    }
    engine::LogDebug("File written.");
    engine::LogDebug(_data);
}

}  // namespace game
