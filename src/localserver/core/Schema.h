#pragma once

namespace gb::server {

class Database;

/// Brings a new or older database up to date. Throws std::runtime_error on one made by a newer server.
void UpgradeSchema(Database& db);

}  // namespace gb::server
