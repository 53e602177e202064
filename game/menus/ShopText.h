#pragma once

#include <string>

// The shop's texts: an alias in the current language, and one with a number put in for its
// placeholder ("@ShopLocked" with 3: "Opens after stage 3").
namespace ShopText {

inline constexpr char kPlaceholder = '$';

std::string Of(const std::string& alias);
// Every placeholder of the translation becomes the decimal digits of `value`; a text without
// one gets the number appended.
std::string With(const std::string& alias, int value);
std::string With(const std::string& alias, const std::string& value);

}  // namespace ShopText
