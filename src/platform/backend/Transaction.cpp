#include "platform/backend/Transaction.h"

namespace backend {

Transaction::Transaction(Database& db, bool write) : db_(db) {
    db_.Begin(write);
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Rollback();
    } catch (...) {
        // The database has already rolled back after the failure that brought us here.
    }
}

void Transaction::Commit() {
    db_.Commit();
    open_ = false;
}

}  // namespace backend
