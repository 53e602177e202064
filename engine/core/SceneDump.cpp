/*
 * Turns a scene into text by walking the object tree from its roots and appending one JSON line
 * for each object that isn't destroyed. DumpObject gathers the object's own state and its
 * components' fields, then recurses into the children with the path built so far. WriteSceneDump
 * puts the result for the active scene into a file and reports failure through its return value
 * and error string.
 */
#include "engine/core/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free, not delete. If
    // demangling fails, the mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
    // A component that lives in a source file of its own is simply called by its name.
    const std::string anonymous = "(anonymous namespace)::";
    // Erases every occurrence, including those inside template arguments: "(anonymous
    // namespace)::Door" becomes "Door".
    for (size_t at; (at = name.find(anonymous)) != std::string::npos;)
        name.erase(at, anonymous.size());
    return name;
}

namespace {

void DumpObject(const GameObject& go, const std::string& parentPath, std::string& out) {
    // Returning here leaves out the whole subtree, as the children are only reached further down.
    if (go.IsDestroyed()) return;
    const std::string path = parentPath.empty() ? go.name : parentPath + "/" + go.name;
    DumpWriter line;
    line.Field("path", path);
    line.Field("active", go.activeSelf());
    line.Field("activeInHierarchy", go.activeInHierarchy());
    line.Field("tag", go.tag);
    line.Field("layer", go.layer);
    line.Field("position", go.transform()->position());

    std::string names;
    DumpWriter fields;
    std::map<std::string, int> seen;
    for (const auto& c : go.components()) {
        if (c->IsDestroyed()) continue;
        const std::string name = ComponentTypeName(*c);
        if (!names.empty()) names += ',';
        names += DumpWriter::Quote(name);
        DumpWriter own;
        c->DumpFields(own);
        // Counted even when the component wrote nothing, so the number gives its place among live
        // components of that type: if only the second one writes fields, its key still ends in
        // "#2".
        const int n = ++seen[name];
        if (!own.empty()) fields.Raw(n == 1 ? name : name + "#" + std::to_string(n), own.Object());
    }
    line.Raw("components", "[" + names + "]");
    if (!fields.empty()) line.Raw("fields", fields.Object());
    out += line.Object();
    out += '\n';
    for (const Transform* child : go.transform()->children()) {
        DumpObject(*child->gameObject(), path, out);
    }
}

}  // namespace

std::string DumpScene(const Engine& engine, const Scene& scene) {
    std::string out;
    for (const GameObject* root : engine.RootsOf(&scene)) DumpObject(*root, {}, out);
    return out;
}

bool WriteSceneDump(Engine& engine, const std::string& path, std::string& error) {
    // Binary mode keeps '\n' as a single byte on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "can't write the dump '" + path + "'";
        return false;
    }
    file << DumpScene(engine, engine.activeScene());
    // Closing flushes the buffer, so a write error that only appears then, such as a full disk, is
    // caught by the check below.
    file.close();
    if (!file) {
        error = "couldn't finish writing the dump '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
