#pragma once
// Pieces the rewards' screens share.
#include <memory>
#include <string>

#include "engine/Runtime.h"

namespace content {

struct Spot {
    float x = 0, y = 0;
};

// The picture of catalogue item `id`, drawn by the front end.
std::shared_ptr<engine::Sprite> ItemIcon(engine::Runtime& rt, int id);
// The pictures of the wallet's two currencies.
std::shared_ptr<engine::Sprite> CoinsIcon(engine::Runtime& rt);
std::shared_ptr<engine::Sprite> DiamondsIcon(engine::Runtime& rt);

// "Coins" and "Gems" counters of the wallet, following every change.
engine::GameObject* AddWalletCounter(engine::Runtime& rt, engine::GameObject* parent, Spot at);
// A button that plays a rewarded video for 1000 coins; hidden while no video is ready.
// The dialog a refused purchase opens ("ShortOfFundsDialog"): what it costs, what the player
// has, `hint` below, OK, and "Free coins", which closes it and runs the free-coins offer named
// `offerName` (made by AddFreeCoinsButton).
engine::GameObject* AddShortOfFundsNotice(engine::Runtime& rt, engine::GameObject* parent,
                                          const std::string& hint, const std::string& offerName);

engine::GameObject* AddFreeCoinsButton(engine::Runtime& rt, engine::GameObject* parent,
                                       const std::string& name, Spot at);

}  // namespace content
