#pragma once
// The hook at which the app asks the operating system for tracking consent. Only iOS has such a
// prompt; on the platforms this game ships on the request does nothing.
namespace game {

class iOSATTHandler {
public:
    static iOSATTHandler& Instance();

    bool AppTrackingTransparencyChecked = false;

    void AppTrackingTransparencyCheckiOS();
};

}  // namespace game
