#pragma once
// The platform's rating prompt. The app only asks; whether the prompt shows, and the store page
// behind its rate button, are the platform's own rules. This desktop stand-in shows nothing and
// writes each request to the trace as {"ev":"rate_prompt","title":..,"message":..,
// "buttons":[rate, postpone, cancel]}.
#include <string_view>

namespace engine {

class Engine;

class RateBox {
public:
    struct Buttons {
        std::string_view rate, postpone, cancel;
    };
    static void show(Engine& engine, std::string_view title, std::string_view message,
                     const Buttons& buttons);
};

}  // namespace engine
