// Placeholder so the app links until the vehicle kit lands; the vehicle kit replaces this file.
#include "kits/vehicle/Autopilot.h"

namespace kits {

void Autopilot::SetTarget(engine::GameObject* target) {
    target_ = target;
    arrived_ = false;
}
void Autopilot::FixedUpdate() {}
void Autopilot::OnDisable() {}

}  // namespace kits
