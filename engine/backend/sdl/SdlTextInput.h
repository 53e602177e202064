#pragma once

#include <memory>

namespace engine {

class SdlHost;
class TextInput;

// Feeds the engine's TextInput from SDL's text events and starts or stops the system's text
// entry as fields gain and lose the focus.
class SdlTextInput {
public:
    SdlTextInput(SdlHost& host, TextInput& target);
    ~SdlTextInput();
    SdlTextInput(const SdlTextInput&) = delete;
    SdlTextInput& operator=(const SdlTextInput&) = delete;

private:
    SdlHost& host_;
    TextInput* target_;
    std::weak_ptr<const int> alive_;
    int handler_ = 0;
};

}  // namespace engine
