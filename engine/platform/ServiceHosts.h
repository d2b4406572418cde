#pragma once
// Where the app's web services live: one named address per endpoint, read from the content file
// config/services.json ("hosts" and "ping_hosts"), then overridden by the environment
// (FARMBOOK_HOST_<NAME>, e.g. FARMBOOK_HOST_APP_CONFIG=http://127.0.0.1:8080) and by the command
// line (applyArgument("app_config=http://...")). Names are case-insensitive. An override is the
// user's explicit choice: pointAllAt() and clearAll(), which set a whole mode, leave it alone.
//
//   const std::string url = engine.room<ServiceHosts>().address("app_config") +
//   "/app-config/config.php";
//
// Web entries are http(s) base addresses without a trailing slash (paths are appended by their
// users); ping entries are bare host names or IPv4 addresses. An empty entry means "no service":
// requests to it fail at once and nothing leaves the device. Anything else is refused and logged.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class ServiceHosts {
public:
    enum class Kind { Web, Ping };

    // Made by the engine as its room; reads the file and the environment.
    explicit ServiceHosts(Engine& engine);

    // The entry, "" for an unknown name (logged once per name).
    std::string address(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

    // Overrides, each returning an error text ("app_config: ..."), none when the value was taken.
    std::optional<std::string> set(std::string_view name, std::string_view value);
    // "NAME=VALUE", as given to --host.
    std::optional<std::string> applyArgument(std::string_view nameEqualsValue);
    // Every web entry the maker serves gets this base, every ping entry its host part.
    // Entries that belong to others (the data-privacy page) and overrides keep their values.
    std::optional<std::string> pointAllAt(std::string_view baseUrl);
    // Empties every entry but the overrides: nothing else leaves the device.
    void clearAll();

    // Splits "NAME=VALUE"; false (with why) when there is no name or no "=".
    static bool splitArgument(std::string_view text, std::string& name, std::string& value,
                              std::string& why);
    static bool isWebBase(std::string_view value) { return !webBaseProblem(value); }
    // Why a value is not a web base address, none when it is one.
    static std::optional<std::string> webBaseProblem(std::string_view value);
    static bool isHostName(std::string_view value);
    static constexpr const char* kEnvPrefix = "FARMBOOK_HOST_";
    static constexpr const char* kConfigPath = "config/services";

private:
    struct Entry {
        Kind kind = Kind::Web;
        std::string value;
        bool maker = true;        // served by the maker (pointAllAt moves it)
        bool overridden = false;  // set by the environment or the command line
    };
    void readFile(Engine& engine);
    void readEnvironment();
    std::optional<std::string> assign(std::string_view name, std::string_view value, bool override);
    static std::string canonical(std::string_view name);
    static std::optional<std::string> valueProblem(Kind kind, std::string_view value);

    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::vector<std::string> warnedUnknown_;
};

}  // namespace engine
