/*
 * Looks up material values by name and picks the main camera; whatever isn't found gives zero,
 * false or null instead of an error.
 */
#include "engine/Render.h"

#include "engine/Runtime.h"

namespace engine {

float Material::GetFloat(const std::string& n) const {
    auto it = floats.find(n);
    return it == floats.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& n) const {
    return floats.count(n) > 0 || textures.count(n) > 0;
}

std::shared_ptr<Sprite> Material::GetTexture(const std::string& n) const {
    auto it = textures.find(n);
    return it == textures.end() ? nullptr : it->second;
}

Camera* Camera::main() {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    // A tagged object whose camera is absent or disabled is passed over for the next one.
    for (GameObject* o : rt->FindGameObjectsWithTag("MainCamera"))
        if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
