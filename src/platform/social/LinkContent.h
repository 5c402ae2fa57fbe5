#pragma once

#include <string>

namespace social {

// What a link share posts.
struct LinkContent {
    std::string contentURL;
    std::string contentTitle;
    std::string contentDescription;
    std::string photoURL;
};

}  // namespace social
