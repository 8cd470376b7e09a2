#include "standins/social/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vireo::social {
namespace {

constexpr int kBusyTimeoutMs = 1000;

Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return int64_t{sqlite3_column_int64(statement, column)};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

Record ReadRow(sqlite3_stmt* statement) {
    Record row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.fields.emplace_back(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    return row;
}

/// The file holds the hashes that tokens and logins are checked against, so it is its owner's alone. SQLite gives its
/// journal and write-ahead log the file's own permissions; those that a kill left behind are mended too.
void MakeOwnerOnly(const std::string& file) {
    const int created = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) chmod((file + suffix).c_str(), S_IRUSR | S_IWUSR);
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    if (!file.empty()) MakeOwnerOnly(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    RunScript("PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(m_connection.get(), script.text, nullptr, nullptr, nullptr));
}

void Database::Run(Sql sql, Arguments arguments) {
    All(sql, arguments);
}

Id Database::Insert(Sql sql, Arguments arguments) {
    Run(sql, arguments);
    return sqlite3_last_insert_rowid(m_connection.get());
}

Records Database::All(Sql sql, Arguments arguments) {
    sqlite3_stmt* statement = Prepare(sql);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);
    Bind(statement, arguments);
    Records rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    return rows;
}

std::optional<Record> Database::First(Sql sql, Arguments arguments) {
    Records rows = All(sql, arguments);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int64_t Database::Number(Sql sql, Arguments arguments) {
    const auto row = First(sql, arguments);
    return row ? std::get<int64_t>(row->fields.front().second) : 0;
}

void Database::RequireIntact() {
    if (Found(First("PRAGMA quick_check(1)")).Text("quick_check") != "ok")
        throw DamagedDatabase("social database: the file is damaged");
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some errors, a full disk for one, have rolled back already.
        if (!sqlite3_get_autocommit(m_connection.get())) Run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    auto& cached = m_statements[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void Database::Bind(sqlite3_stmt* statement, Arguments arguments) {
    if (std::ssize(arguments) != sqlite3_bind_parameter_count(statement))
        throw DatabaseError(std::string("wrong number of arguments for ") + sqlite3_sql(statement));
    int index = 0;
    for (const auto& argument : arguments) {
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            const char* bytes = text->empty() ? "" : text->data();  // A null pointer would bind NULL.
            Check(sqlite3_bind_text64(statement, index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, index, std::get<int64_t>(argument)));
        }
    }
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = std::string("social database: ") + sqlite3_errmsg(m_connection.get());
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw DamagedDatabase(message);
    throw DatabaseError(message);
}

}  // namespace vireo::social
