#pragma once

namespace engine {
class Transform;
}  // namespace engine
class MenuManager;

// The main menu's version label (bottom right, always) and, in developer test mode, the
// developer panel: a small button that opens a box of buttons that change the save record,
// with a log of what they did.
void BuildDeveloperTools(engine::Transform* canvas, MenuManager* menu);
