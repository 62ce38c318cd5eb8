// The addresses the game opens: the product web page ("buynow" and the start
// prompt), the maker's web site and the support address (the start windows'
// links). Each is a setting: the first line of "ProductPage.txt",
// "MakerPage.txt" or "SupportAddress.txt" in the program folder, when
// present, replaces the built-in address.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

inline constexpr std::string_view kDefaultProductPage = "https://www.marrowick.org/";
inline constexpr std::string_view kDefaultMakerWebSite = "https://www.marrowick.org/makers/";
inline constexpr std::string_view kMakerName = "The Marrowick Makers";
// Where families write when the game does not work, named in the graphics messages.
inline constexpr std::string_view kSupportAddress = "support@marrowick.org";

// Only an http or https address is taken from the setting; anything else is
// reported and the built-in address used, so the setting cannot open a local
// file or start a program.
std::string ProductWebPage();
std::string MakerWebSite();
// Only a plain mail address (one '@', no blanks, no leading '-') is taken.
std::string SupportMailAddress();

}  // namespace oppelby
