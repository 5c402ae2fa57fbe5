/*
 * Feeds a LineReader through a pipe in pieces and checks which lines it gives at each point and
 * when it reports the end.
 */
#include "app/arena/LineReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Drain(arena::LineReader& reader) {
    std::vector<std::string> lines;
    while (auto line = reader.Next()) lines.push_back(*line);
    return lines;
}

TEST(LineReaderTest, GivesWholeLinesAsTheyArriveAndTheLastOneAtTheEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    arena::LineReader reader(fds[0]);
    // Nothing is written yet and the pipe is open, so Next must return without waiting.
    EXPECT_EQ(Drain(reader), std::vector<std::string>{});

    // The carriage return is dropped, and "wai" is held back until the next write completes it as
    // "wait 1".
    ASSERT_EQ(write(fds[1], "tap 1\r\nwai", 10), 10);
    EXPECT_EQ(Drain(reader), std::vector<std::string>{"tap 1"});
    EXPECT_FALSE(reader.ended());

    ASSERT_EQ(write(fds[1], "t 1\n\nquit", 9), 9);
    // Closing the writing end marks the end of input, which releases "quit" without a line break.
    close(fds[1]);
    EXPECT_EQ(Drain(reader), (std::vector<std::string>{"wait 1", "", "quit"}));
    EXPECT_TRUE(reader.ended());
    close(fds[0]);
}

}  // namespace
