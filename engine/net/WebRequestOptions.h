#pragma once
// Limits of one web request. The defaults suit small documents and icons; every limit ends a
// request that would otherwise hold the app waiting or fill its memory.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct WebRequestOptions {
    double connectTimeoutSeconds = 5.0;
    double totalTimeoutSeconds = 15.0;
    // Slower than this many bytes per second for lowSpeedSeconds ends the request.
    long lowSpeedBytesPerSecond = 100;
    long lowSpeedSeconds = 10;
    // A body past this size ends the request as an error.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    long maxRedirects = 3;
    // Extra request headers, "Name: value".
    std::vector<std::string> headers;
};

}  // namespace engine
