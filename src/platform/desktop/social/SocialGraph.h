#pragma once

#include <string>
#include <string_view>

#include "platform/SocialNetwork.h"
#include "platform/desktop/social/SocialDirectory.h"

namespace gb {

/// Answers a graph call that the user makes; a deletion changes the directory. Throws std::runtime_error for a path
/// that it does not know, or a thing that is not the user's.
SocialAnswer AnswerGraphCall(SocialDirectory& directory, const std::string& userId, std::string_view path,
                             GraphMethod method);

/// A successful answer with these values.
SocialAnswer AnswerWith(Json values);

}  // namespace gb
