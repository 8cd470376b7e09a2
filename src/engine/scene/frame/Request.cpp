/*
 * Wraps an HTTP request in a scheduled task: the network callback only stores the reply, and the
 * task's next step hands it to the caller.
 */
#include "engine/scene/frame/Request.h"

#include <optional>

#include "engine/io/Settings.h"

namespace vireo {
namespace {

class RequestTask : public Task {
public:
    RequestTask(Owner owner, const HttpRequest& request, std::function<void(const HttpReply&)> onReply)
        : Task(std::move(owner)), m_onReply(std::move(onReply)) {
        // A slow network, for tests; it counts in game time so that runs without a window stay reproducible.
        m_sleepUntil = Time::Now() + Settings::GetFloat("network.delay", 0);
        m_request = Http::Send(request, [this](const HttpReply& reply) { m_reply = reply; });
    }
    // The network callback writes through a bare pointer to this task, so the request must not
    // outlive it.
    ~RequestTask() override { m_request.Cancel(); }

private:
    void Step() override {
        if (!m_reply) return;
        // Stopped first, so that a callback that throws leaves no task to deliver the reply again.
        Stop();
        m_onReply(*m_reply);
    }

    HttpHandle m_request;
    std::optional<HttpReply> m_reply;
    std::function<void(const HttpReply&)> m_onReply;
};

}  // namespace

Timer SendRequest(Owner owner, HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    const auto task = std::make_shared<RequestTask>(std::move(owner), request, std::move(onReply));
    Schedule(task);
    return Timer(task);
}

}  // namespace vireo
