#include "engine/render/PageLoader.h"

#include "engine/base/Error.h"

namespace vireo {
namespace {

/// More would only fill memory with pages that wait for their turn to be uploaded.
constexpr size_t kDecodedAtOnce = 2;

}  // namespace

void PageLoader::Add(std::string path, Receiver receiver) {
    m_jobs.push_back({std::move(path), std::move(receiver)});
    StartJobs();
}

void PageLoader::Deliver(Clock::duration patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (!m_jobs.empty() && m_jobs.front().pixels.wait_until(deadline) == std::future_status::ready) {
        Guarded([&job = m_jobs.front()] { job.receiver(job.pixels.get()); });
        m_jobs.pop_front();
        StartJobs();
        if (Clock::now() >= deadline) return;
    }
}

void PageLoader::StartJobs() {
    for (size_t i = 0; i < std::min(m_jobs.size(), kDecodedAtOnce); ++i) {
        Job& job = m_jobs[i];
        if (!job.pixels.valid()) job.pixels = std::async(std::launch::async, Bitmap::LoadPng, job.path);
    }
}

}  // namespace vireo
