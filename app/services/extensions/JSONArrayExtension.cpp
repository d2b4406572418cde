/*
 * Copies JSON array elements into an independent vector.
 */
#include "app/services/extensions/JSONArrayExtension.h"

namespace Brightfold {

std::vector<nlohmann::json> JSONArrayExtension::ToArray(const nlohmann::json& array) {
    // Without this test an object would yield its values, as the library iterates those too.
    if (!array.is_array()) return {};
    return std::vector<nlohmann::json>(array.begin(), array.end());
}

}  // namespace Brightfold
