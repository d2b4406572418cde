#pragma once
// The outcome of one web request, handed to its callback on the main thread.
#include <string>

namespace engine {

struct WebResult {
    // HTTP status of the last response; 0 when no response arrived.
    long status = 0;
    std::string body;
    std::string contentType;
    // Empty on success. Transport failures, limits and HTTP statuses of 400 and above set it.
    std::string error;
    // The address the request ended at, after redirects.
    std::string url;

    bool ok() const { return error.empty(); }
};

}  // namespace engine
