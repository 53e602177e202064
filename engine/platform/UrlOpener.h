#pragma once

#include <string>

namespace engine {

// Opens web addresses in the user's browser through an opener program (xdg-open). Only http
// and https addresses are opened; the address reaches the opener as its one argument, started
// directly (no shell sees it).
class UrlOpener {
public:
    // True for an http:// or https:// address with a host and no spaces or control bytes;
    // otherwise false and `reason` says why.
    static bool IsAllowed(const std::string& address, std::string* reason = nullptr);

    // Starts `program address` detached from this process. False when the address is not
    // allowed or the program could not be started; `error` says why.
    static bool Open(const std::string& program, const std::string& address,
                     std::string* error = nullptr);
};

}  // namespace engine
