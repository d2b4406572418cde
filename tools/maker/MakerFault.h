#pragma once
// The ways the embedded maker service can misbehave on request, so the app's handling of a
// broken service is tested against real responses.
#include <string_view>

namespace farmbook::tools {

enum class MakerFault {
    None,
    Refuse,         // the connection is closed without an answer
    Stall,          // the answer is held back (until the stall time passes or the server stops)
    Status500,      // 500 with a short text body
    EmptyBody,      // 200 with no body
    ErrorBody,      // 200 with a body wrapping an <Error> element
    MalformedJson,  // 200 with JSON that does not parse
    Truncated,      // Content-Length promises more than is sent, then the connection closes
    Huge,           // a 10 MB body
};

const char* toString(MakerFault fault);
// Reads the names printed by toString ("stall", "status500", ...); false when unknown.
bool parseMakerFault(std::string_view name, MakerFault& fault);

}  // namespace farmbook::tools
