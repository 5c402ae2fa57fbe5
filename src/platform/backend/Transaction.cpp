#include "platform/backend/Transaction.h"

namespace backend {

Transaction::Transaction(Database& db, bool write) : db_(db) {
    db_.Execute(write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Execute("ROLLBACK");
    } catch (...) {
        // SQLite has already rolled back after the failure that brought us here.
    }
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    open_ = false;
}

}  // namespace backend
