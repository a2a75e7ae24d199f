#pragma once
// The row selector of the job board: the chosen row is kept only in "JobNo".
#include <vector>

#include "engine/Runtime.h"

namespace game {

class jobScript : public engine::Component {
public:
    // Row objects; each row's own image marks it as the selected one.
    std::vector<engine::Ref<engine::GameObject>> jobs;
    engine::Ref<engine::GameObject> acceptButton;

    void Start() override;
    // Bound to each row's button with the row's index.
    void jobSelected(int jobNo);

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
