#pragma once

#include "platform/backend/Database.h"

namespace backend {

// One SQLite transaction: rolled back when it goes away uncommitted (a refused request, an exception).
class Transaction {
public:
    // A write transaction takes the write lock at once, so two processes never both read then write.
    Transaction(Database& db, bool write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace backend
