/*
 * Holds the SQL that builds the database and applies the steps that a given file has not had yet.
 * SQLite's user_version, a number stored in the database file, counts the applied steps and so
 * picks the first one to run. In the tables, deleting a club also deletes its club_users rows, but
 * messages name their channel as plain text and have to be deleted separately. AUTOINCREMENT keeps
 * the sequence of a deleted row from being given out again, so an old cursor cannot come to mean a
 * newer row.
 */
#include "localserver/core/Schema.h"

#include <stdexcept>

#include "localserver/core/Database.h"

namespace gb::server {

// Step N turns version N into N + 1. Players have these on disk: add steps, never edit one.
// Times are seconds since 1970, and a `sequence` gives the order of arrival.
constexpr const char* STEPS[] = {R"sql(
CREATE TABLE users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    device_id TEXT UNIQUE,
    social_id TEXT UNIQUE,
    tracking_id TEXT NOT NULL DEFAULT '',
    cloud_snapshot TEXT NOT NULL DEFAULT '',
    tournament_id TEXT NOT NULL DEFAULT '',
    tournament_tier TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL);

CREATE TABLE storage (
    collection TEXT NOT NULL,
    owner TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    readers INTEGER NOT NULL,
    writers INTEGER NOT NULL,
    version INTEGER NOT NULL DEFAULT 1,
    updated INTEGER NOT NULL,
    PRIMARY KEY (owner, collection, key));

CREATE TABLE promo_claims (
    user TEXT NOT NULL REFERENCES users,
    code TEXT NOT NULL,
    PRIMARY KEY (user, code));

CREATE TABLE tracked_events (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    payload TEXT NOT NULL,
    created INTEGER NOT NULL);

CREATE TABLE friends (
    user TEXT NOT NULL REFERENCES users,
    other TEXT NOT NULL REFERENCES users,
    relation INTEGER NOT NULL,
    PRIMARY KEY (user, other));

CREATE TABLE notifications (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL UNIQUE,
    user TEXT NOT NULL REFERENCES users,
    sender TEXT NOT NULL,
    code INTEGER NOT NULL,
    subject TEXT NOT NULL,
    content TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE INDEX notifications_by_user ON notifications (user, sequence);

CREATE TABLE clubs (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    description TEXT NOT NULL DEFAULT '',
    avatar INTEGER NOT NULL DEFAULT 0,
    type INTEGER NOT NULL DEFAULT 0,
    region INTEGER NOT NULL DEFAULT 0,
    minimum_level INTEGER NOT NULL DEFAULT 0,
    member_limit INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL);

CREATE TABLE club_users (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    club TEXT NOT NULL REFERENCES clubs ON DELETE CASCADE,
    user TEXT NOT NULL REFERENCES users,
    role INTEGER NOT NULL,
    UNIQUE (club, user));
CREATE INDEX club_users_by_user ON club_users (user);

CREATE TABLE messages (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL,
    channel TEXT NOT NULL,
    sender TEXT NOT NULL,
    username TEXT NOT NULL,
    code INTEGER NOT NULL,
    content TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE INDEX messages_by_channel ON messages (channel, sequence);

CREATE TABLE boards (id TEXT PRIMARY KEY);

CREATE TABLE records (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    board TEXT NOT NULL REFERENCES boards,
    user TEXT NOT NULL REFERENCES users,
    username TEXT NOT NULL,
    score INTEGER NOT NULL,
    subscore INTEGER NOT NULL,
    metadata TEXT NOT NULL,
    UNIQUE (board, user));

-- Of two equal scores, the one reached first ranks higher.
CREATE VIEW ranked_records AS
    SELECT *, row_number() OVER (PARTITION BY board ORDER BY score DESC, subscore DESC, sequence) AS rank
    FROM records;

CREATE TABLE tournaments (
    id TEXT PRIMARY KEY REFERENCES boards,
    tier TEXT NOT NULL,
    category INTEGER NOT NULL,
    max_size INTEGER NOT NULL,
    starts INTEGER NOT NULL,
    ends INTEGER NOT NULL,
    finished INTEGER NOT NULL DEFAULT 0);
)sql"};

// With the one step above, a new file has version 0, runs STEPS[0] and ends at 1; at the next
// start the loop has nothing to do. It can run inside Database::Transact, because SQLite rolls
// back both table changes and user_version.
void UpgradeSchema(Database& db) {
    const auto version = db.First("PRAGMA user_version")->Number<size_t>(0);
    // A version equal to the number of steps is up to date. A higher one means tables this code
    // does not know, and is turned away before anything is written.
    if (version > std::size(STEPS)) {
        throw std::runtime_error("the server's database was made by a newer version of Gearbout: update the game");
    }
    for (size_t step = version; step < std::size(STEPS); ++step) {
        db.RunScript(STEPS[step]);
        db.RunScript("PRAGMA user_version = " + std::to_string(step + 1));
    }
}

}  // namespace gb::server
