#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/backend/Errors.h"

namespace {

// Every code of the one list reads back from its text, and no two codes share a text.
TEST(ErrorsTest, EveryCodeReadsBackFromItsTextAndOtherTextsAreUnknown) {
    std::set<std::string> texts;
#define CHECK_CODE(code, what)                                                            \
    EXPECT_EQ(backend::CodeOf(backend::errors::code), backend::ErrorCode::code) << #code; \
    EXPECT_EQ(backend::TextOf(backend::ErrorCode::code), #code);                          \
    EXPECT_TRUE(texts.insert(#code).second) << #code;
    ARENA_BACKEND_ERRORS(CHECK_CODE)
#undef CHECK_CODE
    EXPECT_EQ(backend::CodeOf("NoSuchCode"), backend::ErrorCode::Unknown);
    EXPECT_EQ(backend::CodeOf(""), backend::ErrorCode::Unknown);
}

}  // namespace
