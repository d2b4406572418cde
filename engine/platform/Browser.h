#pragma once
// Opening an address in the system browser (or the store app). Every address handed on is
// written to the trace as {"ev":"open_url","url":...}; the player sets the handler that really
// opens it. Only http, https and the store scheme ("market://") are handed on: anything else
// could open a local file or another program, so it is logged and refused.
//
//   engine.room<Browser>().openURL("https://example.org/help");
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class Browser {
public:
    using Handler = std::function<void(const std::string& url)>;

    explicit Browser(Engine& engine) : engine_(engine) {}

    // True when the address was handed on.
    bool openURL(std::string_view url);
    // Replaces the handler; an empty one leaves only the trace line.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    static bool isOpenable(std::string_view url);
    static constexpr std::size_t kMaxLength = 2048;

private:
    Engine& engine_;
    Handler handler_;
};

}  // namespace engine
