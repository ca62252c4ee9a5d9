#pragma once
// The languages the user reads, as the system says: the desktop's locale settings (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) or the browser's languages.

#include <string>
#include <vector>

namespace engine {

// Most wanted first, each as its language code alone ("da", "en", "pt"): the region is left
// out. Empty when the system names none.
std::vector<std::string> preferredLanguages();

}  // namespace engine
