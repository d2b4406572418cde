/*
 * Runs a table of device language tags and country codes through LanguageCodes and compares the
 * code, the language name and the country it reports. English, Arabic and unknown tags come back
 * whole, Chinese becomes tw or cn, and the other languages shrink to their first part, such as
 * de-AT to de.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/text/LanguageCodes.h"
#include "tests/support/World.h"

namespace {

using Brightfold::LanguageCodes;

TEST(LanguageCodesTest, MapsTheDeviceLanguage) {
    struct Case {
        const char* tag;
        const char* country;
        const char* code;
        const char* name;
    };
    // For Chinese, a script or region in the tag outranks the country: zh-Hans-CN with TW gives
    // cn, and zh-Hant with US gives tw. Only a bare zh leaves the choice to the country.
    const Case cases[] = {
        {"zh", "HK", "tw", "Chinese-Traditional"},
        {"zh", "CN", "cn", "Chinese-Simplified"},
        {"zh", "mo", "tw", "Chinese-Traditional"},
        {"zh", "TWN", "tw", "Chinese-Traditional"},
        {"zh-Hant", "US", "tw", "Chinese-Traditional"},
        {"zh-HK", "", "tw", "Chinese-Traditional"},
        {"zh-Hans-CN", "TW", "cn", "Chinese-Simplified"},
        {"zh-SG", "SG", "cn", "Chinese-Simplified"},
        {"pt-BR", "BR", "pt", "Portuguese"},
        {"pt-PT", "PT", "pt", "Portuguese"},
        {"en-US", "US", "en-US", "English"},
        {"en_GB", "GB", "en_GB", "English"},
        {"de-AT", "AT", "de", "German"},
        {"de-DE", "DE", "de", "German"},
        {"fr-CA", "CA", "fr", "French"},
        {"fr", "FR", "fr", "French"},
        {"es-MX", "MX", "es", "Spanish"},
        {"es-ES", "ES", "es", "Spanish"},
        {"ja-JP", "JP", "ja", "Japanese"},
        {"it-IT", "IT", "it", "Italian"},
        {"sv-SE", "SE", "sv", "Swedish"},
        {"ru-RU", "RU", "ru", "Russian"},
        {"tr-TR", "TR", "tr", "Turkish"},
        {"nl-NL", "NL", "nl", "Dutch"},
        {"nb-NO", "NO", "nb", "Norwegian"},
        {"ko-KR", "KR", "ko", "Korean"},
        {"ar-EG", "EG", "ar-EG", "Arabic"},
        {"xx-YY", "YY", "xx-YY", "Unknown"},
        {"", "", "", "Unknown"},
    };
    testing_support::World w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.country);
        // One world serves all rows, so an answer kept from an earlier row would fail here.
        w.engine.device().languageTag = c.tag;
        w.engine.device().countryCode = c.country;
        EXPECT_EQ(LanguageCodes::getLanguageCode(w.engine), c.code);
        EXPECT_EQ(LanguageCodes::getLanguage(w.engine), c.name);
        EXPECT_EQ(LanguageCodes::getCountryCode(w.engine), c.country);
    }
}

}  // namespace
