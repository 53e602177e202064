#pragma once

#include <string>

namespace engine {

class Engine;
class Scene;
class Component;

// The state of a scene as text, one JSON object a line for every object (inactive ones too),
// depth first from the roots in their order, children in theirs:
//
//   {"path":"Shop/Player 1","active":true,"activeInHierarchy":true,"tag":"Player","layer":0,
//    "position":[1.5,0,2],"components":["engine::Transform","PlayerController"],
//    "fields":{"PlayerController":{"money":30}}}
//
// "path" joins the names from the root with "/"; "position" is the world position;
// "components" are the readable type names; "fields" holds what each component's DumpFields
// wrote (a second component of one type is "Name#2"), and is left out when none wrote anything.
// The same state always gives the same bytes.
std::string DumpScene(const Engine& engine, const Scene& scene);

// Writes DumpScene of the engine's active scene to `path`; false with a one-line reason.
bool WriteSceneDump(Engine& engine, const std::string& path, std::string& error);

// A component's type as people read it ("engine::Transform", "PlayerController").
std::string ComponentTypeName(const Component& component);

}  // namespace engine
