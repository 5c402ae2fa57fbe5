#pragma once

#include <string>

namespace testsupport {

// A fresh schema of its own on the tests' PostgreSQL cluster (started by ctest through
// scripts/postgres-cluster), dropped when this goes away. With no cluster the test fails and says so.
class TestPostgres {
public:
    TestPostgres();
    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

    // The address that reaches only this schema; "" when there is no cluster.
    const std::string& url() const { return url_; }

private:
    std::string base_;
    std::string schema_;
    std::string url_;
};

}  // namespace testsupport
