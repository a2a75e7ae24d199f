#pragma once
// Lets a UI button reach the tracking-consent hook.
#include "engine/Runtime.h"

namespace game {

class iOSATTUIHandler : public engine::Component {
public:
    void AppTrackingTransparencyCheckiOS();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
