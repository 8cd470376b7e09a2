#include "standins/social/storage/Database.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

/// Opens or makes `file` without following a link and makes it its owner's alone; throws when it is not a plain file of
/// this account. The file holds the hashes that tokens and logins are checked against, so a file that another account
/// put in a folder that others may write (or a link that it put there) would let that account read and forge them. The
/// owner is read from the open descriptor, so that nothing can be swapped in between the check and the open.
void ClaimFile(const std::string& file) {
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = open(file.c_str(), flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw DatabaseError(errno == ELOOP ? fmt::format("refused {}: it is a link", file)
                                           : fmt::format("cannot open {}: {}", file, std::strerror(errno)));
    }
    struct stat status {};
    const char* fault = fstat(descriptor, &status) != 0 ? "its owner cannot be read"
                        : status.st_uid != geteuid()    ? "it belongs to another account"
                        : !S_ISREG(status.st_mode)      ? "it is not a plain file"
                                                        : nullptr;
    if (!fault && fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) fault = "it cannot be made its owner's alone";
    close(descriptor);
    if (fault) throw DatabaseError(fmt::format("refused {}: {}", file, fault));
}

/// The file and the names of SQLite's rollback journal, write-ahead log and shared index beside it, each made here when
/// it is missing. In a folder that others may write but where only a file's owner may remove or rename it (a sticky
/// one), nobody else can then put a file of its own under one of these names: a journal there would be played back
/// into the database, and a log of another account's would stop the next start. All four stay between runs too, the
/// journal and the log empty (`KeepNamesWhenClosed`).
void ClaimFiles(const std::string& file) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ClaimFile(file + suffix);
}

/// SQLite removes the write-ahead log and the shared index as the last connection closes, which would leave their
/// names free between runs. Kept, the log is emptied instead once all that it holds is in the file, so that nothing in
/// it is taken for data at the next open; the index is rebuilt then by whoever opens the file first.
void KeepNamesWhenClosed(sqlite3* connection, const std::string& file) {
    int keep = 1;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &keep) != SQLITE_OK)
        throw DatabaseError(fmt::format("cannot keep the write-ahead log of {}", file));
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    if (!file.empty()) ClaimFiles(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    if (!file.empty()) {
        // The write-ahead log stays open from here until the connection closes, and no transaction reads or leaves a
        // rollback journal any more. Leaving a rollback journal's mode removes its file, whose name is taken again
        // before anything reads the database.
        if (Found(First("PRAGMA journal_mode = WAL")).Text("journal_mode") != "wal")
            throw DatabaseError(fmt::format("cannot keep a write-ahead log for {}", file));
        ClaimFiles(file);
        KeepNamesWhenClosed(connection, file);
        // A limit of nothing empties the log as the connection closes, and each time that it starts over.
        RunScript("PRAGMA journal_size_limit = 0");
    }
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
