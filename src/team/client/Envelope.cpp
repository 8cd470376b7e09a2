/*
 * Parses a reply and checks its shape as it is read, turning the parser's and the reader's
 * exceptions into BadReply so that a request has one kind of error to treat as a failure.
 */
#include "team/client/Envelope.h"

namespace vireo {

Envelope::Envelope(std::string_view body) {
    try {
        m_json = Json::Parse(body, "the reply");
    } catch (const std::exception& error) {
        throw BadReply("{}", error.what());
    }
    if (!m_json.IsObject()) throw BadReply("the reply is no object");
}

bool Envelope::IsRefusal() const {
    const Json& code = m_json["code"];
    if (code.IsNull()) throw BadReply("the reply has no code");
    return code == Json(500) || code == Json("500");
}

bool Envelope::HasData() const {
    const Json& data = m_json["data"];
    return !data.IsNull() && data != Json("");
}

std::string Envelope::Message() const {
    const Json& message = m_json["msg"];
    return message.IsString() ? message.AsString() : std::string();
}

void Envelope::Read(const Json& json, Value target) {
    // Reached by Record alone, since ListOf checks for null first and returns an empty list.
    if (json.IsNull()) throw BadReply("the reply has no data");
    try {
        ReadJson(json, target, "the reply");
    } catch (const std::exception& error) {
        throw BadReply("{}", error.what());
    }
}

}  // namespace vireo
