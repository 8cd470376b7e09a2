#include "standins/social/Protocol.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace vireo::social {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSuccessCode = 0;
constexpr int kRefusedCode = 500;
constexpr int kMaxNesting = 8;

Json ToJson(std::monostate) {
    return nullptr;
}

Json ToJson(const std::string& text) {
    return text;
}

Json ToJson(const Record& record) {
    Json object = Json::object();
    for (const auto& [name, value] : record.fields)
        object[name] = std::visit([](const auto& held) { return Json(held); }, value);
    return object;
}

Json ToJson(const Records& records) {
    Json array = Json::array();
    for (const Record& record : records) array.push_back(ToJson(record));
    return array;
}

Json ToJson(const Page& page) {
    return {{"totalCount", page.totalCount},
            {"pageSize", page.paging.size},
            {"totalPage", (page.totalCount + page.paging.size - 1) / page.paging.size},
            {"currPage", page.paging.number},
            {"list", ToJson(page.list)}};
}

Reply Envelope(Status status, int code, std::string_view message, Json data) {
    const Json envelope = {{"code", code}, {"msg", message}, {"data", std::move(data)}};
    return {status, envelope.dump()};
}

Rejection Invalid(std::string_view name) {
    return {Status::BadRequest, "invalid " + std::string(name)};
}

int64_t Within(Range range, int64_t value, std::string_view name) {
    if (value < range.min || value > range.max) throw Invalid(name);
    return value;
}

bool RejectDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxNesting) throw Invalid("body");
    return true;
}

}  // namespace

int64_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

Reply SuccessReply(const Data& data) {
    return Envelope(Status::Ok, kSuccessCode, "success",
                    std::visit([](const auto& held) { return ToJson(held); }, data));
}

Reply ErrorReply(Status status, std::string_view reason) {
    return Envelope(status, status == Status::Ok ? kRefusedCode : static_cast<int>(status), reason, nullptr);
}

int64_t ParseNumber(std::string_view text, Range range, std::string_view name) {
    int64_t value = 0;
    const auto parsed = std::from_chars(text.begin(), text.end(), value);
    if (parsed.ec != std::errc() || parsed.ptr != text.end()) throw Invalid(name);
    return Within(range, value, name);
}

struct Body::Document {
    Json root;

    Json Member(const char* name) const { return root.contains(name) ? root.at(name) : Json(); }
};

Body::Body(const std::string& text) : m_document(std::make_unique<Document>()) {
    m_document->root = Json::parse(text, RejectDeepNesting, /*allow_exceptions=*/false);
    if (!m_document->root.is_object()) throw Invalid("body");
}

Body::~Body() = default;

int64_t Body::Int(const char* name, Range range) const {
    const Json member = m_document->Member(name);
    if (member.is_null()) return Within(range, 0, name);
    if (!member.is_number_integer()) throw Invalid(name);
    return Within(range, member.get<int64_t>(), name);
}

std::string Body::Text(const char* name, Range length) const {
    const Json member = m_document->Member(name);
    if (!member.is_null() && !member.is_string()) throw Invalid(name);
    std::string text = member.is_null() ? std::string() : member.get<std::string>();
    Within(length, CountCharacters(text), name);
    return text;
}

}  // namespace vireo::social
