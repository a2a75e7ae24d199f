#pragma once
// A switch for UI events: shows or hides the banner when told to refresh.
#include <cstdint>

#include "engine/Runtime.h"

namespace game {

enum class BannerDisplay : int32_t { Show = 0, Hiden = 1 };

class BannerDisplayManager : public engine::Component {
public:
    BannerDisplay Display = BannerDisplay::Show;
    float RefreshRate = 5;  // not read

    void RefreshBannerDisplay();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
