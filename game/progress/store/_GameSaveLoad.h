#pragma once
// A developer's save and load of the player's position through two immediate-mode buttons,
// kept for checking the save-file format on a device.
#include <string>

#include "engine/Runtime.h"
#include "game/progress/store/UserData.h"

namespace game {

class _GameSaveLoad : public engine::Component {
public:
    engine::Rect _Save;
    engine::Rect _Load;
    engine::Rect _SaveMSG;
    engine::Rect _LoadMSG;
    bool _ShouldSave = false;
    bool _ShouldLoad = false;
    bool _SwitchSave = false;
    bool _SwitchLoad = false;
    std::string _FileLocation;
    std::string _FileName;
    engine::Ref<engine::GameObject> _Player;
    UserData myData;
    std::string _PlayerName;
    std::string _data;
    engine::Vec3 VPosition;

    void Start() override;
    void OnGUI() override;

    // The data folder and the file name joined with the platform's separator.
    std::string FilePath() const;

private:
    void LoadFromFile();
    void SaveToFile();
};

}  // namespace game
