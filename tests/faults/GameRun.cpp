#include "GameRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Storage.h"
#include "events/localStore.h"

namespace faults {

// With a null `out` the game's output goes to /dev/null; otherwise the caller owns the read end
// put in `*out` and must close it.
pid_t startGame(const GameOptions& o, int* out, const std::filesystem::path& errFile) {
    int pipeFd[2] = {-1, -1};
    // dup2 does not copy the close-on-exec flag, so the game keeps descriptor 1 but neither
    // original pipe end.
    if (out && ::pipe2(pipeFd, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> args = {o.binary.string(), "--headless", "--script", o.script.string()};
    if (o.dataDir) args.insert(args.end(), {"--data-dir", o.dataDir->string()});
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        // Opened before the user changes below, so the file needs only the parent's rights.
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(out ? pipeFd[1] : null, 1);
        ::dup2(err >= 0 ? err : null, 2);
        ::dup2(null, 0);
        for (const auto& [key, value] : o.env) {
            if (value)
                ::setenv(key.c_str(), value->c_str(), 1);
            else
                ::unsetenv(key.c_str());
        }
        // The group goes first: once setuid has given up root, setgid would be refused. 126 means
        // this step failed, 127 that execv did.
        if (o.uid && (::setgid(*o.uid) != 0 || ::setuid(*o.uid) != 0)) ::_exit(126);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // While the parent held a write end, readSome would never see the end of the output.
    if (out) {
        ::close(pipeFd[1]);
        *out = pipeFd[0];
    }
    return pid;
}

int waitGame(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A game ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

bool readSome(int fd, std::string& text) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.append(buf, static_cast<size_t>(n));
        return true;
    }
}

GameResult runGame(const GameOptions& o) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("pilko-fault-err-" + std::to_string(::getpid()) + ".txt");
    int out = -1;
    pid_t pid = startGame(o, &out, errFile);
    std::string text;
    // Drained before waiting, since a game blocked on a full pipe would never exit.
    while (readSome(out, text)) {
    }
    ::close(out);
    GameResult r;
    r.status = waitGame(pid);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') r.dumps.push_back(nlohmann::json::parse(line));
    std::ifstream err(errFile);
    r.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return r;
}

std::string firstGameScript() {
    // The family's way through the game, up to and with its first dump, at the game over.
    std::ifstream family(PILKO_SOURCE_DIR "/tests/e2e/family.pilko");
    std::string script;
    for (std::string line; std::getline(family, line);) {
        script += line + '\n';
        if (line == "dump") return script;
    }
    throw std::runtime_error("the family's script has no dump");
}

std::optional<int> storedBest(const std::filesystem::path& dataDir) {
    engine::StoreFolder folder(dataDir);
    return localStore::stored();
}

void writeBest(const std::filesystem::path& dataDir, int best) {
    std::filesystem::create_directories(dataDir);
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(dataDir / (std::string(localStore::kStoreName) + ".store"))
        << "pilko-store 1\n"
        << localStore::kKey << '=' << best << "\nend\n";
}

std::filesystem::path freshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("pilko-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // "VmRSS:   5120 kB" gives 5120: atol skips the blanks and stops at the unit. Without such a
    // line the result is -1.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace faults
