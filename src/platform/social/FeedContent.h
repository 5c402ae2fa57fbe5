#pragma once

#include <string>

namespace social {

// What a feed share posts.
struct FeedContent {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

}  // namespace social
