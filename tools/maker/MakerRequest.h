#pragma once
// One request the embedded maker service received, kept so tests can check what the app sent.
#include <string>
#include <utility>
#include <vector>

namespace farmbook::tools {

struct MakerRequest {
    std::string method;  // "GET" or "HEAD"
    std::string path;    // without the query
    std::string query;   // the raw text after '?', as sent
    // The query's name=value pairs in the order sent, not unescaped.
    std::vector<std::pair<std::string, std::string>> params;

    bool hasParam(const std::string& name) const {
        for (const auto& p : params)
            if (p.first == name) return true;
        return false;
    }
    std::string param(const std::string& name) const {
        for (const auto& p : params)
            if (p.first == name) return p.second;
        return {};
    }
};

}  // namespace farmbook::tools
