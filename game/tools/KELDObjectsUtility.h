#pragma once
// Part of the framework's surface with nothing in it yet.
namespace game {

class KELDObjectsUtility {};

}  // namespace game
