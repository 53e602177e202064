#pragma once

namespace Tarnwick::Platform {

// The publisher a build is for, from the company name the build carries.
enum class Company {
    UNKNOWN = 0,
    KELVARO = 1,
    OMBRIX = 2,
};

const char* CompanyName(Company company);

}  // namespace Tarnwick::Platform
