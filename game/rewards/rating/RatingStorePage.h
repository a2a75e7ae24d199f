#pragma once
// The rate button's way to the app's store page.
namespace game {
void OpenAppStorePage();
}  // namespace game
