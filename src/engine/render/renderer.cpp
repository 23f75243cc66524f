#include "engine/render/renderer.h"

namespace engine {

struct Renderer::State {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;
void Renderer::Draw() {}
Screenshot Renderer::Capture() { return {}; }
bool Screenshot::SavePng(const std::string& path) const { return false; }

}  // namespace engine
