/*
 * Joins the three button labels into a JSON array and writes the request as a single trace event.
 */
#include "engine/platform/RateBox.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

void RateBox::show(Engine& engine, std::string_view title, std::string_view message,
                   const Buttons& buttons) {
    std::string list = "[";
    for (std::string_view b : {buttons.rate, buttons.postpone, buttons.cancel}) {
        // A length of 1 means just the bracket is there, so the first label gets no comma.
        if (list.size() > 1) list += ",";
        Trace::appendJsonString(list, b);
    }
    list += "]";
    engine.trace()
        .event("rate_prompt")
        .str("title", title)
        .str("message", message)
        .raw("buttons", list)
        .end();
}

}  // namespace engine
