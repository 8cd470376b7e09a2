#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "standins/social/storage/Record.h"

namespace vireo::social {

inline constexpr std::string_view kBasePath = "/social_app";

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    UnsupportedMediaType = 415,
    TooManyRequests = 429,
    HeaderFieldsTooLarge = 431,
    InternalError = 500,
    Unavailable = 503,
};

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string token;
    std::string body;
};

struct Reply {
    Status status;
    std::string body;
};

/// Thrown to end a request and undo what it wrote.
struct Rejection : std::runtime_error {
    Rejection(Status httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}
    Status status;
};

/// A refusal that the client expects inside an HTTP 200: that of a help or a join.
inline Rejection PoliteRefusal(const std::string& reason) {
    return {Status::Ok, reason};
}

/// Which slice of a list is asked for.
struct Paging {
    int64_t number;  ///< From 1.
    int64_t size;

    int64_t Offset() const { return (number - 1) * size; }
};

struct Page {
    Paging paging;
    int64_t totalCount;
    Records list;
};

/// A reply's "data": null, a text, an object, an array or a page.
using Data = std::variant<std::monostate, std::string, Record, Records, Page>;

Reply SuccessReply(const Data& data);
Reply ErrorReply(Status status, std::string_view reason);

/// Inclusive bounds on a number, or on a text's length in characters.
struct Range {
    int64_t min;
    int64_t max;
};

/// The characters of a valid UTF-8 text.
int64_t CountCharacters(std::string_view utf8);

/// Reads a whole decimal text; rejects the request when it is anything else, or out of range.
int64_t ParseNumber(std::string_view text, Range range, std::string_view name);

/// A request's JSON object. Absent and null members read as 0 or ""; a wrong type or size rejects the request.
class Body {
public:
    explicit Body(const std::string& text);
    ~Body();

    int64_t Int(const char* name, Range range) const;
    std::string Text(const char* name, Range length) const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

}  // namespace vireo::social
