/*
 * Answers which build switches are on. The macros defined while this source is compiled become a
 * list of directive IDs, which current() puts into a record on its first call and IsOn searches.
 */
#include "app/services/BF_BuildVersionSetup.h"

#include <algorithm>

#include "app/services/directives/AmazonDirective.h"
#include "app/services/directives/DebugDirective.h"
#include "app/services/directives/DisableForParentsDirective.h"
#include "app/services/directives/EnableGameExitButtonDirective.h"
#include "app/services/directives/NoMoreAppsDirective.h"
#include "app/services/directives/NoRateAppDirective.h"
#include "app/services/directives/SaveStoredSettingsInstantlyDirective.h"

namespace Brightfold {

namespace {
// Only whether a macro is defined counts, not its value: -DBF_DEBUG=0 still switches that
// directive on. A new switch needs its own block here to show up in current().
std::vector<std::string> compiledSwitches() {
    std::vector<std::string> on;
#ifdef AMAZON_ENABLED
    on.emplace_back(AmazonDirective::kID);
#endif
#ifdef BF_DEBUG
    on.emplace_back(DebugDirective::kID);
#endif
#ifdef NO_RATE_APP
    on.emplace_back(NoRateAppDirective::kID);
#endif
#ifdef NO_MORE_APPS
    on.emplace_back(NoMoreAppsDirective::kID);
#endif
#ifdef NO_FOR_PARENTS
    on.emplace_back(DisableForParentsDirective::kID);
#endif
#ifdef SAVE_STORED_SETTINGS_INSTANTLY
    on.emplace_back(SaveStoredSettingsInstantlyDirective::kID);
#endif
#ifdef ENABLE_GAME_EXIT_BUTTON
    on.emplace_back(EnableGameExitButtonDirective::kID);
#endif
    return on;
}
}  // namespace

void BF_BuildVersionSetup::Init(std::string identifierSuffix,
                                const std::vector<std::string>& savedDirectives,
                                std::string additionalNotes) {
    IdentifierSuffix = std::move(identifierSuffix);
    SavedDirectives = savedDirectives;
    AdditionalNotes = std::move(additionalNotes);
}

bool BF_BuildVersionSetup::IsOn(std::string_view directiveId) const {
    // The match is exact and case-sensitive; an ID that is not in the list is simply off.
    return std::find(SavedDirectives.begin(), SavedDirectives.end(), directiveId) !=
           SavedDirectives.end();
}

const BF_BuildVersionSetup& BF_BuildVersionSetup::current() {
    // A function-local static is initialised once, even with several threads calling, so each
    // caller gets a reference to the same constant record.
    static const BF_BuildVersionSetup setup = [] {
        BF_BuildVersionSetup s;
        s.Init({}, compiledSwitches(), {});
        return s;
    }();
    return setup;
}

}  // namespace Brightfold
