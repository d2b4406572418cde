/*
 * Answers who the app is from the build's configuration and gives access to the engine's one
 * adapter. The identity getters differ only in the key they read and the punctuation they allow;
 * identity() does the lookup and the check. Nothing is remembered here between calls, so a bad
 * setting is logged each time it is asked for. The adapter sits in a slot in the engine's room, so
 * each engine has its own.
 */
#include "app/services/BF_Helper.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/services/BF_HelperToCommonUtilsAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/resources/Resources.h"

namespace Brightfold {

namespace {

// One text of the build's identity; "" (logged) when missing or holding characters that
// could break a link or a query.
std::string identity(engine::Engine& engine, const char* key, const char* allowedPunctuation) {
    const nlohmann::json* doc = engine.resources().json(engine::ServiceHosts::kConfigPath);
    const nlohmann::json* app = nullptr;
    // contains() comes before [] because on a const JSON object [] with an absent key is undefined
    // behaviour.
    if (doc && doc->is_object() && doc->contains("app")) app = &(*doc)["app"];
    if (!app || !app->is_object() || !app->contains(key) || !(*app)[key].is_string()) {
        engine::Log::error(std::string("BF_Helper: the build setting app.") + key +
                           " is missing in config/services.json");
        return {};
    }
    const std::string value = (*app)[key].get<std::string>();
    const bool ok = !value.empty() && value.size() <= 128 &&
                    std::all_of(value.begin(), value.end(), [&](char c) {
                        // With "._" allowed, "com.brightfold.farmbook" passes and a value with a
                        // space or '&' comes back as "". The cast is needed since isalnum is
                        // undefined for negative char values.
                        return std::isalnum(static_cast<unsigned char>(c)) ||
                               std::string_view(allowedPunctuation).find(c) != std::string::npos;
                    });
    if (!ok) {
        engine::Log::error(std::string("BF_Helper: the build setting app.") + key +
                           " holds characters it may not");
        return {};
    }
    return value;
}

}  // namespace

engine::Ref<BF_HelperToCommonUtilsAdapter>& BF_Helper::slot(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<BF_HelperToCommonUtilsAdapter>>().instance;
}

BF_HelperToCommonUtilsAdapter* BF_Helper::I(engine::Engine& engine) { return slot(engine).get(); }

std::string BF_Helper::APP_BUNDLE_ID(engine::Engine& engine) {
    return identity(engine, "bundle_id", "._");
}
std::string BF_Helper::APP_ID(engine::Engine& engine) { return APP_BUNDLE_ID(engine); }
std::string BF_Helper::STORE_APP_ID(engine::Engine& engine) {
    return identity(engine, "store_app_id", "");
}
std::string BF_Helper::TARGET_STORE(engine::Engine& engine) {
    return identity(engine, "target_store", "_-");
}

}  // namespace Brightfold
