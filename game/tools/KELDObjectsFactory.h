#pragma once
// Part of the framework's surface with nothing in it yet.
namespace game {

class KELDObjectsFactory {};

}  // namespace game
