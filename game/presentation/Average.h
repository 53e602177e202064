#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// The mean of the last `n` values added: for floats, 2- and 3-component vectors. For any other
// element type GetAverage logs "Type {0} not supported for average!" and gives a default value.
// An empty window has no average (callers add a value first); it gives a default value too.
template <class T>
class Average {
public:
    explicit Average(int n) : _eleCount(n) {}

    void AddElement(const T& x) {
        _elements.push_back(x);
        while (static_cast<int>(_elements.size()) > _eleCount) _elements.pop_front();
    }
    void Clear() { _elements.clear(); }
    int Count() const { return static_cast<int>(_elements.size()); }

    T GetAverage() const {
        constexpr bool supported = std::is_same_v<T, float> || std::is_same_v<T, engine::Vector2> ||
                                   std::is_same_v<T, engine::Vector3>;
        if constexpr (!supported) {
            engine::Debug::LogError(std::string("Type ") + typeid(T).name() +
                                    " not supported for average!");
            return T{};
        } else {
            if (_elements.empty()) return T{};
            T sum{};
            for (const T& e : _elements) sum = sum + e;
            return sum / static_cast<float>(_elements.size());
        }
    }

private:
    std::deque<T> _elements;
    int _eleCount;
};
