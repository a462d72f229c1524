// The pack's property lists: interface texts, lists written as JSON, and particle systems.
#pragma once

#include <json/forwards.h>

#include "assets/builder/Pack.h"

namespace drel::assets {

std::string toPropertyList(const Json::Value& root);

// Comments are allowed; a syntax error or a repeated key is reported with its line.
Json::Value readJson(const Path& path);

// "uitext.plist", from the "key = text" rows of every ".txt" in the folder.
void addTexts(Pack& pack, const Path& folder);

// "NAME.plist" for each "NAME.json" in the folder.
void addLists(Pack& pack, const Path& folder);

// One file for each "NAME.plist key=value ..." row of the folder's ".particles" tables. Their textures must be there.
void addParticles(Pack& pack, const Path& folder);

}  // namespace drel::assets
