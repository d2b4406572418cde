/*
 * Keeps one text buffer in each engine's room and offers shortcuts that log, empty or extend
 * whichever string they are handed. Logging leaves the text in place, so a reused builder must be
 * flushed before its next message.
 */
#include "app/services/BF_StringBuilderHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brightfold {

namespace {
struct SharedBuilder {
    std::string text;
};
}  // namespace

std::string& BF_StringBuilderHelper::SB(engine::Engine& engine) {
    return engine.room<SharedBuilder>().text;
}

std::string& BF_StringBuilderHelper::Flush(std::string& sb) {
    sb.clear();
    return sb;
}

std::string& BF_StringBuilderHelper::Log(std::string& sb) {
    engine::Log::info(sb);
    return sb;
}

std::string& BF_StringBuilderHelper::LogWarning(std::string& sb) {
    engine::Log::warning(sb);
    return sb;
}

std::string& BF_StringBuilderHelper::LogError(std::string& sb) {
    engine::Log::error(sb);
    return sb;
}

// The line break is added even when s1 is empty.
std::string& BF_StringBuilderHelper::AppendStrings(std::string& sb, std::string_view s1) {
    sb.append(s1);
    sb.push_back('\n');
    return sb;
}

}  // namespace Brightfold
