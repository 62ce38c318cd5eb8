// The product web page the game opens ("buynow" and the start prompt). It is
// a setting: the first line of "ProductPage.txt" in the program folder, when
// present, replaces the built-in address.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

inline constexpr std::string_view kDefaultProductPage = "https://www.marrowick.org/";
// Where families write when the game does not work, named in the graphics messages.
inline constexpr std::string_view kSupportAddress = "support@marrowick.org";

// Only an http or https address is taken from the setting; anything else is
// reported and the built-in address used, so the setting cannot open a local
// file or start a program.
std::string ProductWebPage();

}  // namespace oppelby
