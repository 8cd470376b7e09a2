#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vireo {

/// An HTTP server on loopback that says what a test tells it to, and remembers what it was asked.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        /// The path below "/app/", with its query.
        std::string target;
        std::string body;
        std::optional<std::string> token;
    };

    ScriptedServer();
    ~ScriptedServer();

    std::string Address() const;
    /// From now on, for the path below "/app/". Any other path gets a success without data.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// The same with an envelope around `data`.
    void AnswerData(const std::string& path, const std::string& data);
    std::vector<Request> Received(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace vireo
