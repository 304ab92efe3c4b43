#pragma once

namespace external {

class Database;

// The schema version this build writes.
int currentSchemaVersion();

// Brings the database to currentSchemaVersion(), one migration per version, each in its own
// transaction. A database from a newer build is refused rather than damaged.
void migrate(Database& db);

} // namespace external
