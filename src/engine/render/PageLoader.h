#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>

#include "engine/render/Texture.h"

namespace vireo {

/// Decodes picture files on other threads, and hands them over on the caller's, in the order asked for.
class PageLoader {
public:
    using Clock = std::chrono::steady_clock;
    /// Takes the page, which it may keep.
    using Receiver = std::function<void(Bitmap)>;

    /// `grey` hands the page over turned grey.
    void Add(std::string path, Receiver receiver, bool grey = false);
    /// Starts decoding a file that is about to be added, before there is anyone to hand it to. What is not added by
    /// the next `Deliver` is dropped once it is decoded.
    void Prefetch(const std::string& path);
    /// Hands over what is decoded within `patience`, but no more than `atMost` pages; a page that is ready already goes
    /// even with no patience. A page that fails is logged and left out, and counts.
    void Deliver(Clock::duration patience, size_t atMost = SIZE_MAX);
    bool IsIdle() const { return m_jobs.empty(); }

private:
    struct Job {
        std::string path;
        Receiver receiver;
        bool grey = false;
        std::future<Bitmap> pixels;
    };

    void StartJobs();

    std::deque<Job> m_jobs;
    std::map<std::string, std::future<Bitmap>> m_prefetched;
};

}  // namespace vireo
