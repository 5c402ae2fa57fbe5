/*
 * Gives each instance its own schema on a shared cluster whose address is read from a file. The
 * address handed out is set last, so an empty one means setup failed, and the destructor then has
 * nothing to drop.
 */
#include "support/TestPostgres.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace testsupport {

namespace {

std::atomic<int> schemas{0};

bool Run(const std::string& base, const std::string& sql, std::string& error) {
    PGconn* connection = PQconnectdb(base.c_str());
    bool ok = PQstatus(connection) == CONNECTION_OK;
    if (ok) {
        PGresult* result = PQexec(connection, sql.c_str());
        // Only commands that return no rows pass. With several statements in one text, PQexec
        // gives the last result, or the error that stopped them.
        ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok) error = PQresultErrorMessage(result);
        PQclear(result);
    } else {
        error = PQerrorMessage(connection);
    }
    PQfinish(connection);
    return ok;
}

}  // namespace

TestPostgres::TestPostgres() {
    const std::string file = std::string(ARENA_TEST_POSTGRES_DIR) + "/url";
    std::ifstream in(file);
    if (!(in >> base_)) {
        ADD_FAILURE()
            << "PostgreSQL is not running for the tests (no " << file
            << "). ctest starts it (the PostgresStart test, scripts/postgres-cluster); run the tests "
               "through ctest, or start one with scripts/postgres-cluster start "
            << ARENA_TEST_POSTGRES_DIR;
        base_.clear();
        return;
    }
    // Process 4242 names its first schema t4242_1: the process id keeps parallel test programs
    // apart, the counter the instances within one.
    schema_ = "t" + std::to_string(getpid()) + "_" + std::to_string(++schemas);
    std::string error;
    // Process ids come round again, so a schema left by an earlier run may bear this name.
    if (!Run(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_, error)) {
        ADD_FAILURE() << "cannot make a schema on the tests' PostgreSQL at " << base_ << ": " << error;
        return;
    }
    // %3D is an encoded equals sign, so the option sets search_path to the schema for every
    // connection made with this address.
    url_ = base_ + "?options=-csearch_path%3D" + schema_;
}

TestPostgres::~TestPostgres() {
    std::string error;
    if (!url_.empty()) Run(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE", error);
}

}  // namespace testsupport
