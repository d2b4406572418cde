#pragma once
// What the farm yard's behaviour scripts and night director name: per object the animations,
// skins and sounds they play, the plain objects they look up, and the shared clips.
#include <string>
#include <vector>

#include "tests/content/ContentCheck.h"

namespace content_check {

std::vector<Need> farmYardCast();
// Template roots the scripts instantiate at run time.
std::vector<Need> farmYardTemplates();
std::vector<std::string> farmYardObjects();
// Shared clips, by full path.
std::vector<std::string> farmYardClips();
// The snores each "zzz" object may play at night, from its own sound folder.
std::vector<std::string> farmYardSnores();

}  // namespace content_check
