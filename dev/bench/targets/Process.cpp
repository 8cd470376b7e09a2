/*
 * Starts a program from this one's folder and keeps its process id until the child has been
 * collected. An id of zero means that nothing is left to wait for: `HasEnded` and `Wait` set it,
 * and the destructor then does nothing.
 */
#include "bench/targets/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "engine/io/Files.h"

namespace vireo::bench {

Process::Process(const std::string& program, List<std::string> arguments, const std::string& outputFile)
    : m_program(Files::ExecutableFolder() + "/" + program) {
    std::vector<char*> words{m_program.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int status = posix_spawn(&m_id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) throw Error("cannot start {}", m_program);
}

Process::~Process() {
    if (m_id == 0) return;
    kill(m_id, SIGKILL);
    // SIGKILL only ends the child; without this wait it would stay a zombie.
    waitpid(m_id, nullptr, 0);
}

bool Process::HasEnded() {
    // Zero means still running. The exit status is dropped here, so a later `Wait` throws.
    if (m_id != 0 && waitpid(m_id, nullptr, WNOHANG) != 0) m_id = 0;
    return m_id == 0;
}

void Process::Wait() {
    int status = 0;
    if (m_id == 0 || waitpid(std::exchange(m_id, 0), &status, 0) < 0 || status != 0)
        throw Error("{} failed", m_program);
}

}  // namespace vireo::bench
