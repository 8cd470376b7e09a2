/*
 * Answers HTTP requests on a thread of its own with whatever the test has set for their path, and
 * records each one. The test's thread and the server's handlers share the two maps in Impl, and
 * one mutex guards both. The port is bound while Impl is built, so the address is known before the
 * thread listens.
 */
#include "scripted/ScriptedServer.h"

#include <httplib.h>

namespace vireo {
namespace {

const std::string kBase = "/app/";

std::string Success(const std::string& data) {
    // The data goes in as it is, so it must already be JSON; a string needs its own quotes.
    return R"({"code":0,"msg":"success","data":)" + data + "}";
}

}  // namespace

struct ScriptedServer::Impl {
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::map<std::string, std::vector<Request>> received;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        // Both maps are keyed without the query: "/app/a/b?c=1" is found under "a/b", while its
        // target stays "a/b?c=1".
        const std::string path = request.path.substr(kBase.size());
        Request seen{request.method, request.target.substr(kBase.size()), request.body, std::nullopt};
        if (request.has_header("token")) seen.token = request.get_header_value("token");
        received[path].push_back(seen);
        // Only a path without an answer gets the default here; a later Answer still replaces it.
        std::tie(response.status, response.body) = answers.try_emplace(path, 200, Success("null")).first->second;
    }
};

ScriptedServer::ScriptedServer() : m_impl(std::make_unique<Impl>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        m_impl->Serve(request, response);
    };
    // A connection that is kept open would hold up the server's end.
    m_impl->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    m_impl->thread = std::thread([this] { m_impl->server.listen_after_bind(); });
    while (!m_impl->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    m_impl->server.stop();
    m_impl->thread.join();
}

std::string ScriptedServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port);
}

void ScriptedServer::Answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->answers[path] = {status, std::move(body)};
}

void ScriptedServer::AnswerData(const std::string& path, const std::string& data) {
    Answer(path, Success(data));
}

std::vector<ScriptedServer::Request> ScriptedServer::Received(const std::string& path) const {
    const std::lock_guard lock(m_impl->mutex);
    // Gives a copy, made under the lock, and an empty list for a path that was never asked for.
    return m_impl->received[path];
}

}  // namespace vireo
