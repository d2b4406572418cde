#pragma once
// Counting the characters of UTF-8 text: continuation bytes belong to the character before.
#include <string_view>

namespace engine {

inline int utf8CharacterCount(std::string_view text) {
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace engine
