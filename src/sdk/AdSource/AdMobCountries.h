#pragma once
// The two-letter country codes of the Chinese country names that Google campaign names carry.
// Several codes are the campaigns' own, not ISO 3166 ("BL" for Palestine, "KT" for Côte
// d'Ivoire), and the first row of a name wins ("捷克" is "CS").

#include <string>

namespace admobcountries {

// The code of the first row whose name is exactly the text; empty when none.
std::string codeForName(const std::string& name);

} // namespace admobcountries
