#pragma once
// The device language as the app uses it: a short language code (pictures, web pages, web-call
// parameters) and a language name (the localization file's name). The device side answers
// through CommonUtils_Android.
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace Brightfold {

class LanguageCodes {
public:
    LanguageCodes() = delete;

    // From the engine's device.
    static std::string getLanguageCode(engine::Engine& engine);
    static std::string getLanguage(engine::Engine& engine);
    static std::string getCountryCode(engine::Engine& engine);

    // The same rules on given values.
    static std::string languageCodeFor(std::string_view languageTag, std::string_view countryCode);
    static std::string languageNameFor(std::string_view code, std::string_view languageTag);
    // The English name of the system language of a tag ("German" for "de-AT"), "Unknown" for
    // a language the device layer does not name.
    static std::string systemLanguageName(std::string_view languageTag);
};

}  // namespace Brightfold
