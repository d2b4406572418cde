/*
 * Turns the device's language tag and country code into a short language code and an English
 * language name. The tag runs through two prefix tables with a separate decision for Chinese
 * between them, and a tag that nothing matches comes back as it was. The name is looked up by the
 * tag's first subtag, except that the code decides between the two Chinese names, so the code has
 * to be worked out first. The rules keep no state; the methods that take an engine fetch the
 * device's values on each call.
 */
#include "app/text/LanguageCodes.h"

#include <cctype>

#include "app/services/CommonUtils_Android.h"

namespace Brightfold {

namespace {

struct PrefixRule {
    std::string_view prefix;
    std::string_view code;
};

// Tested in order; the first prefix that matches decides. Regional forms come before their
// language so that they win.
constexpr PrefixRule kCodeRules[] = {
    {"pt-PT", "pt"}, {"zh-Hant", "tw"}, {"zh-HK", "tw"}, {"zh-Hans", "cn"},
    {"zh-SG", "cn"}, {"de-CH", "de"},   {"de-AT", "de"}, {"fr-CA", "fr"},
    {"fr-CH", "fr"}, {"es-MX", "es"},   {"ja", "ja"},    {"sv", "sv"},
    {"de", "de"},    {"es", "es"},      {"it", "it"},    {"fr", "fr"},
};
// Tried after the Chinese test; "pt" here takes the Portuguese tags that "pt-PT" did not, such as
// "pt-BR".
constexpr PrefixRule kLateCodeRules[] = {
    {"ru", "ru"}, {"tr", "tr"}, {"pt", "pt"}, {"nl", "nl"}, {"nb", "nb"}, {"ko", "ko"},
};

struct LanguageName {
    std::string_view subtag;
    std::string_view name;
};

// Subtags are lower case because the lookup lower-cases its input. Two codes may share a name:
// "iw" and "he" both give Hebrew.
constexpr LanguageName kSystemLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"ms", "Malay"},     {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sr", "Serbian"},   {"hr", "Croatian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

std::string lowerCase(std::string_view s) {
    std::string out(s);
    // The inner cast is needed because std::tolower is undefined for a negative char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Traditional script regions of Chinese.
bool traditionalRegion(std::string_view countryCode) {
    const std::string c = lowerCase(countryCode);
    return c.starts_with("tw") || c.starts_with("hk") || c.starts_with("mo");
}

}  // namespace

std::string LanguageCodes::languageCodeFor(std::string_view tag, std::string_view countryCode) {
    for (const PrefixRule& r : kCodeRules)
        if (tag.starts_with(r.prefix)) return std::string(r.code);
    // A Chinese tag without a listed script or region is settled by the country: "zh" with "HK"
    // gives "tw", with "US" it gives "cn".
    if (tag.starts_with("zh")) return traditionalRegion(countryCode) ? "tw" : "cn";
    for (const PrefixRule& r : kLateCodeRules)
        if (tag.starts_with(r.prefix)) return std::string(r.code);
    // An unlisted language keeps its whole tag, region included: "en-US" stays "en-US".
    return std::string(tag);
}

std::string LanguageCodes::systemLanguageName(std::string_view tag) {
    const size_t end = tag.find_first_of("-_");
    // Without a separator end is npos and substr takes the whole tag; "pt_BR" is cut to "pt".
    const std::string subtag = lowerCase(tag.substr(0, end));
    for (const LanguageName& l : kSystemLanguages)
        if (subtag == l.subtag) return std::string(l.name);
    return "Unknown";
}

std::string LanguageCodes::languageNameFor(std::string_view code, std::string_view tag) {
    if (code.starts_with("tw")) return "Chinese-Traditional";
    if (code.starts_with("cn")) return "Chinese-Simplified";
    return systemLanguageName(tag);
}

std::string LanguageCodes::getLanguageCode(engine::Engine& engine) {
    return languageCodeFor(CommonUtils_Android::_getLanguageCode(engine),
                           CommonUtils_Android::_getCountryCode(engine));
}

std::string LanguageCodes::getLanguage(engine::Engine& engine) {
    return languageNameFor(getLanguageCode(engine), CommonUtils_Android::_getLanguageCode(engine));
}

std::string LanguageCodes::getCountryCode(engine::Engine& engine) {
    return CommonUtils_Android::_getCountryCode(engine);
}

}  // namespace Brightfold
