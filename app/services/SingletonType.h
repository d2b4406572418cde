#pragma once
// Whether a singleton belongs to its scene or to the whole run (kept across scene loads).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Brightfold {

enum class SingletonType { SceneSingleton = 0, GameSingleton = 1 };

// Scene field reader, found by the component registry through argument-dependent lookup:
// accepts 0/1 or "SceneSingleton"/"GameSingleton". Returns an error text, empty when read.
std::string readField(const nlohmann::json& v, SingletonType& out);

}  // namespace Brightfold
