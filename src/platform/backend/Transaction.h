#pragma once

#include "platform/backend/Database.h"

namespace backend {

// One database transaction: rolled back when it goes away uncommitted (a refused request, an exception).
class Transaction {
public:
    // A write transaction never acts on a read that another process's write has overtaken
    // (Database::Begin).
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
