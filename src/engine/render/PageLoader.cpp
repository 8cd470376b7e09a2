/*
 * Decodes PNG files in async tasks and passes the bitmaps to their receivers on the thread that
 * calls `Deliver`. Jobs queue in the order added, and tasks are started just for the front two,
 * besides any prefetched. `Deliver` waits on the front job alone, so a slow page holds back those
 * behind it.
 */
#include "engine/render/PageLoader.h"

#include "engine/base/Error.h"

namespace vireo {
namespace {

/// More would only fill memory with pages that wait for their turn to be uploaded.
constexpr size_t kDecodedAtOnce = 2;

Bitmap LoadGreyPng(const std::string& path) {
    Bitmap bitmap = Bitmap::LoadPng(path);
    TurnGrey(bitmap.pixels);
    return bitmap;
}

}  // namespace

void PageLoader::Add(std::string path, Receiver receiver, bool grey) {
    Job job{std::move(path), std::move(receiver), grey};
    // Prefetched pixels are in colour, so a grey job leaves them and decodes the file itself.
    if (const auto early = m_prefetched.find(job.path); !grey && early != m_prefetched.end()) {
        job.pixels = std::move(early->second);
        m_prefetched.erase(early);
    }
    m_jobs.push_back(std::move(job));
    StartJobs();
}

void PageLoader::Prefetch(const std::string& path) {
    if (!m_prefetched.contains(path)) m_prefetched.emplace(path, std::async(std::launch::async, Bitmap::LoadPng, path));
}

void PageLoader::Deliver(Clock::duration patience, size_t atMost) {
    // Destroying an async future blocks until its task ends, so one still decoding stays for a
    // later call.
    std::erase_if(m_prefetched, [](const auto& early) {
        return early.second.wait_for(Clock::duration()) == std::future_status::ready;
    });
    const Clock::time_point deadline = Clock::now() + patience;
    for (size_t handed = 0; handed < atMost && !m_jobs.empty(); ++handed) {
        if (m_jobs.front().pixels.wait_until(deadline) != std::future_status::ready) return;
        Guarded([&job = m_jobs.front()] { job.receiver(job.pixels.get()); });
        m_jobs.pop_front();
        StartJobs();
        if (Clock::now() >= deadline) return;
    }
}

void PageLoader::StartJobs() {
    for (size_t i = 0; i < std::min(m_jobs.size(), kDecodedAtOnce); ++i) {
        Job& job = m_jobs[i];
        // A valid future is already decoding or was prefetched.
        if (!job.pixels.valid())
            job.pixels = std::async(std::launch::async, job.grey ? LoadGreyPng : Bitmap::LoadPng, job.path);
    }
}

}  // namespace vireo
