#pragma once
// The nodes of a JSON array as a vector, in order.
#include <nlohmann/json.hpp>
#include <vector>

namespace Brightfold {

class JSONArrayExtension {
public:
    JSONArrayExtension() = delete;

    // Anything but an array yields no nodes.
    static std::vector<nlohmann::json> ToArray(const nlohmann::json& array);
};

}  // namespace Brightfold
