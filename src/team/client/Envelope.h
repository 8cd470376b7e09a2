#pragma once

#include "engine/io/Json.h"

namespace vireo {

/// A reply that cannot be read. Thrown from a request's success callback it turns the request into a failure, so a
/// callback reads all that it needs before it changes anything.
class BadReply : public Error {
public:
    using Error::Error;
};

/// The {"code", "msg", "data"} around every reply of the social server. Whatever does not fit throws `BadReply`.
class Envelope {
public:
    explicit Envelope(std::string_view body);

    bool IsSuccess() const { return m_json["msg"] == Json("success"); }
    /// The code is 500, as a number or as a text.
    bool IsRefusal() const;
    bool HasData() const;
    /// The "msg", such as the reason of a refusal; empty when there is none.
    std::string Message() const;

    template <class T>
    T Record() const {
        T record{};
        Read(m_json["data"], ValueOf(record));
        return record;
    }
    /// "data" is the array; without it there are none.
    template <class T>
    List<T> Records() const {
        return ListOf<T>(m_json["data"]);
    }
    /// "data" is a page, whose "list" is the array.
    template <class T>
    List<T> Page() const {
        return ListOf<T>(m_json["data"]["list"]);
    }

private:
    static void Read(const Json& json, Value target);

    template <class T>
    static List<T> ListOf(const Json& array) {
        List<T> records;
        if (!array.IsNull()) Read(array, ValueOf(records));
        return records;
    }

    Json m_json;
};

}  // namespace vireo
