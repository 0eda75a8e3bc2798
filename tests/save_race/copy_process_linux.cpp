#include "copy_process.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;

std::string this_program()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "";
}

bool start_copy(const std::string& program, const std::vector<std::string>& arguments, CopyProcess& copy)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    copy.id = pid;
    return true;
}

bool copy_ended(const CopyProcess& copy, int& status)
{
    int how = 0;
    if (waitpid(static_cast<pid_t>(copy.id), &how, WNOHANG) != static_cast<pid_t>(copy.id))
        return false;
    status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    return true;
}
