#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "standins/social/storage/Record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vireo::social {

/// A statement's text. It can only be made at compile time, so no input can become part of it.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is not a database, or is damaged.
struct DamagedDatabase : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// One SQLite connection with its prepared statements. Not thread-safe.
class Database {
public:
    using Arguments = std::initializer_list<std::variant<int64_t, std::string_view>>;

    /// An empty `file` opens a database in memory.
    explicit Database(const std::string& file);

    /// Runs several statements that take no arguments.
    void RunScript(Sql script);
    void Run(Sql sql, Arguments arguments = {});
    /// Returns the new row's id.
    Id Insert(Sql sql, Arguments arguments);
    Records All(Sql sql, Arguments arguments = {});
    std::optional<Record> First(Sql sql, Arguments arguments = {});
    /// The first column of the first row; 0 when there is no row.
    int64_t Number(Sql sql, Arguments arguments = {});

    /// Throws `DamagedDatabase` unless every page is sound.
    void RequireIntact();
    /// Keeps what `work` wrote, unless it throws.
    void Transact(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    void Bind(sqlite3_stmt* statement, Arguments arguments);
    int Check(int result) const;

    std::unique_ptr<sqlite3, Closer> m_connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

}  // namespace vireo::social
