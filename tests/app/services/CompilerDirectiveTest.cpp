/*
 * Checks the build switches and the setup record that lists which of them are on. A switch is an
 * object known by its id string, and the setup stores ids rather than objects, so any instance
 * with the right id can be used to ask about it. The last test looks at the setup of the running
 * build itself and therefore depends on compile-time macros.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/BF_BuildVersionSetup.h"
#include "app/services/directives/AmazonDirective.h"
#include "app/services/directives/DebugDirective.h"
#include "app/services/directives/DisableForParentsDirective.h"
#include "app/services/directives/EnableGameExitButtonDirective.h"
#include "app/services/directives/NoMoreAppsDirective.h"
#include "app/services/directives/NoRateAppDirective.h"
#include "app/services/directives/SaveStoredSettingsInstantlyDirective.h"

using namespace Brightfold;

namespace {

// Shares its id with DebugDirective but shows another name, so the two can be equal only if the
// display name is ignored.
struct Named : BF_AbsCompilerDirective {
    std::string_view ID() const override { return "BF_DEBUG"; }
    std::string DisplayName() const override { return "Debug build"; }
};

TEST(CompilerDirective, EachDirectiveHasItsIdAsDisplayName) {
    std::vector<std::pair<std::shared_ptr<BF_AbsCompilerDirective>, const char*>> cases = {
        {std::make_shared<AmazonDirective>(), "AMAZON_ENABLED"},
        {std::make_shared<DebugDirective>(), "BF_DEBUG"},
        {std::make_shared<NoRateAppDirective>(), "NO_RATE_APP"},
        {std::make_shared<NoMoreAppsDirective>(), "NO_MORE_APPS"},
        {std::make_shared<DisableForParentsDirective>(), "NO_FOR_PARENTS"},
        {std::make_shared<SaveStoredSettingsInstantlyDirective>(),
         "SAVE_STORED_SETTINGS_INSTANTLY"},
        {std::make_shared<EnableGameExitButtonDirective>(), "ENABLE_GAME_EXIT_BUTTON"},
    };
    for (const auto& [d, id] : cases) {
        // ID() returns a string_view, so this compares the characters and not the pointers.
        EXPECT_EQ(d->ID(), id);
        EXPECT_EQ(d->DisplayName(), id);
    }
}

TEST(CompilerDirective, DirectivesAreEqualByIdOnly) {
    const DebugDirective debug;
    const Named named;
    const NoRateAppDirective noRate;
    EXPECT_TRUE(debug == named);
    EXPECT_EQ(named.DisplayName(), "Debug build");
    EXPECT_FALSE(debug == noRate);
    EXPECT_TRUE(debug.Equals(&named));
    // Null is an allowed argument and equals no directive.
    EXPECT_FALSE(debug.Equals(nullptr));
}

TEST(BuildVersionSetup, StartsEmptyAndInitCopiesTheList) {
    BF_BuildVersionSetup setup;
    EXPECT_TRUE(setup.IdentifierSuffix.empty());
    EXPECT_TRUE(setup.SavedDirectives.empty());
    EXPECT_TRUE(setup.AdditionalNotes.empty());

    std::vector<std::string> ids = {"BF_DEBUG", "NO_RATE_APP"};
    setup.Init(".beta", ids, "notes");
    // The caller's list grows after Init, so a setup that merely referred to it would show three
    // ids instead of two.
    ids.push_back("NO_MORE_APPS");
    EXPECT_EQ(setup.IdentifierSuffix, ".beta");
    EXPECT_EQ(setup.SavedDirectives, (std::vector<std::string>{"BF_DEBUG", "NO_RATE_APP"}));
    EXPECT_EQ(setup.AdditionalNotes, "notes");
    // A temporary is enough for the question, since only its id is looked up in the saved list.
    EXPECT_TRUE(setup.IsOn(DebugDirective()));
    EXPECT_FALSE(setup.IsOn(NoMoreAppsDirective()));
}

#if !defined(AMAZON_ENABLED) && !defined(BF_DEBUG) && !defined(NO_RATE_APP) && \
    !defined(NO_MORE_APPS) && !defined(NO_FOR_PARENTS) &&                      \
    !defined(SAVE_STORED_SETTINGS_INSTANTLY) && !defined(ENABLE_GAME_EXIT_BUTTON)
// Compiled only when none of the seven switch macros is defined, because an empty list is expected
// of that configuration alone.
TEST(BuildVersionSetup, TheDefaultBuildHasNoSwitchOn) {
    const BF_BuildVersionSetup& build = BF_BuildVersionSetup::current();
    EXPECT_TRUE(build.SavedDirectives.empty());
    EXPECT_FALSE(build.IsOn(DebugDirective()));
}
#endif

}  // namespace
