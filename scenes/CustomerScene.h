#pragma once

namespace engine {
class Scene;
}

// The shop floor with its customers and enemies and a player, for looking at the visitors of a
// day without the rest of the round: "--scene Customers --stage N".
inline constexpr const char* kCustomerScene = "Customers";
void BuildCustomerScene(engine::Scene& scene);
